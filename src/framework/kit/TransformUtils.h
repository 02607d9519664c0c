// Setting one coordinate of an object's pose. Each raises ArgumentError for a missing object
// instead of changing anything, and gives the object back.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Quoril::Core::Runtime::TransformUtils {

/// A missing argument: `what()` says why, `argument` names it.
struct ArgumentError : std::invalid_argument {
    ArgumentError(const std::string& message, std::string argument)
        : std::invalid_argument(message), argument(std::move(argument)) {}
    std::string argument;
};

/// One coordinate of the position below the parent (`local`) or in the world.
SceneObject& SetX(SceneObject* transform, float value, bool local = true);
SceneObject& SetY(SceneObject* transform, float value, bool local = true);
SceneObject& SetZ(SceneObject* transform, float value, bool local = true);

/// One component of the scale below the parent.
SceneObject& ScaleX(SceneObject* transform, float value);
SceneObject& ScaleY(SceneObject* transform, float value);
SceneObject& ScaleZ(SceneObject* transform, float value);

/// One Euler angle in degrees, below the parent or in the world; the other two are kept.
SceneObject& RotateX(SceneObject* transform, float value, bool local = true);
SceneObject& RotateY(SceneObject* transform, float value, bool local = true);
SceneObject& RotateZ(SceneObject* transform, float value, bool local = true);

} // namespace Quoril::Core::Runtime::TransformUtils

namespace TransformUtils = Quoril::Core::Runtime::TransformUtils;
