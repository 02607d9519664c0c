/*
 * Changes one axis of a position, scale or rotation by reading the whole vector, replacing one
 * component and writing the vector back. The public functions only choose the axis, 0 to 2 for x
 * to z, and pass on to three helpers. Each helper goes through Checked before it touches the
 * object.
 */
#include "framework/kit/TransformUtils.h"

namespace Quoril::Core::Runtime::TransformUtils {

namespace {

// Turns the pointer into a reference once, so the helpers need no further null test.
SceneObject& Checked(SceneObject* transform) {
    if (!transform) throw ArgumentError("transform is null", "transform");
    return *transform;
}

SceneObject& SetPositionAxis(SceneObject* transform, int axis, float value, bool local) {
    SceneObject& object = Checked(transform);
    // Read and write must use the same space. A local position of (1, 2, 3) with axis 1 set to 5
    // becomes (1, 5, 3).
    Vec3 position = local ? object.LocalPosition() : object.Position();
    position[axis] = value;
    return local ? object.SetLocalPosition(position) : object.SetPosition(position);
}

SceneObject& SetScaleAxis(SceneObject* transform, int axis, float value) {
    SceneObject& object = Checked(transform);
    Vec3 scale = object.LocalScale();
    scale[axis] = value;
    return object.SetLocalScale(scale);
}

SceneObject& SetAngle(SceneObject* transform, int axis, float value, bool local) {
    SceneObject& object = Checked(transform);
    Vec3 angles = local ? object.LocalEuler() : object.EulerAngles();
    // Replaces the angle and does not add to it: asking twice for 90 leaves 90, not 180.
    angles[axis] = value;
    return local ? object.SetLocalEuler(angles) : object.SetEuler(angles);
}

} // namespace

SceneObject& SetX(SceneObject* transform, float value, bool local) {
    return SetPositionAxis(transform, 0, value, local);
}
SceneObject& SetY(SceneObject* transform, float value, bool local) {
    return SetPositionAxis(transform, 1, value, local);
}
SceneObject& SetZ(SceneObject* transform, float value, bool local) {
    return SetPositionAxis(transform, 2, value, local);
}

// There is no choice of space here, because SetScaleAxis works on the local scale alone.
SceneObject& ScaleX(SceneObject* transform, float value) { return SetScaleAxis(transform, 0, value); }
SceneObject& ScaleY(SceneObject* transform, float value) { return SetScaleAxis(transform, 1, value); }
SceneObject& ScaleZ(SceneObject* transform, float value) { return SetScaleAxis(transform, 2, value); }

SceneObject& RotateX(SceneObject* transform, float value, bool local) { return SetAngle(transform, 0, value, local); }
SceneObject& RotateY(SceneObject* transform, float value, bool local) { return SetAngle(transform, 1, value, local); }
SceneObject& RotateZ(SceneObject* transform, float value, bool local) { return SetAngle(transform, 2, value, local); }

} // namespace Quoril::Core::Runtime::TransformUtils
