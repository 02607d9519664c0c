/*
 * Computes an object's world pose on demand and caches it. Setters change the local pose and call
 * MarkMoved, which flags the branch as stale; the next read refreshes it through the chain of
 * parents. Setters for world values work out the matching local ones and end in the local setters.
 */
#include <glm/matrix.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

void SceneObject::RefreshPose() const {
    pose.matrix = Compose(localPosition, localRotation, localScale);
    pose.rotation = localRotation;
    if (parent) {
        const WorldPose& above = parent->Pose();
        pose.matrix = above.matrix * pose.matrix;
        pose.rotation = above.rotation * pose.rotation;
        // The place still comes from the scaled parent, the size does not: at local x 3 below a
        // root of scale 2 at the origin, a child of scale 1 stands at x 6 with size 1.
        if (!inheritsScale) pose.matrix = Compose(Vec3{pose.matrix[3]}, pose.rotation, localScale);
    }
    ++pose.version;
    poseStale = false;
}

// Everything below a stale pose is stale already, so moving a large branch twice costs nothing more.
void SceneObject::MarkMoved() {
    if (poseStale) return;
    poseStale = true;
    for (SceneObject* child : children) child->MarkMoved();
    if (!watched) return;
    for (const auto& component : components) {
        if (component->watchesMoves) component->OnMoved();
    }
}

SceneObject& SceneObject::SetLocalPosition(Vec3 value) {
    if (value == localPosition) return *this;
    localPosition = value;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat value) {
    if (value == localRotation) return *this;
    localRotation = glm::normalize(value);
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 value) {
    if (value == localScale) return *this;
    localScale = value;
    MarkMoved();
    return *this;
}

void SceneObject::SetInheritsScale(bool value) {
    if (value == inheritsScale) return;
    const Vec3 scale = WorldScale();
    inheritsScale = value;
    // Must precede SetWorldScale: if the local scale is 1 already, its first step changes nothing
    // and would leave the old matrix in the cache.
    MarkMoved();
    SetWorldScale(scale);
}

void SceneObject::SetWorldScale(Vec3 scale) {
    SetLocalScale(1);
    const Vec3 inherited = WorldScale();
    // With a local scale of 1, WorldScale has reported what the parent passes on. For a wanted 6
    // and an inherited 2 the result is 3; an axis that inherits 0 takes the wanted value, not the
    // quotient.
    SetLocalScale(glm::mix(scale, scale / inherited, glm::greaterThan(inherited, Vec3{0})));
}

SceneObject& SceneObject::SetPosition(Vec3 value) {
    return SetLocalPosition(parent ? parent->ToLocalPoint(value) : value);
}

SceneObject& SceneObject::SetRotation(Quat value) {
    return SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vec3 SceneObject::WorldScale() const {
    if (!parent || !inheritsScale) return localScale;
    const Mat4& matrix = WorldMatrix();
    return {Length(Vec3{matrix[0]}), Length(Vec3{matrix[1]}), Length(Vec3{matrix[2]})};
}

void SceneObject::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction));
}

Vec3 SceneObject::ToLocalPoint(Vec3 world) const {
    const glm::mat3 axes{WorldMatrix()};
    // An object scaled to nothing has only its origin.
    if (std::abs(glm::determinant(axes)) < 1e-20f) return {};
    return glm::inverse(axes) * (world - Position());
}
