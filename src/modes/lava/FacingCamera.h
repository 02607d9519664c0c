#pragma once

#include "engine/scene/Component.h"

namespace LavaMode {

/// Keeps a name label facing the screen.
class FacingCamera final : public Component {
    void OnStart() override;
    void OnLateUpdate() override;

    /// The main camera's object.
    Ref<SceneObject> _mainCamera;
};

} // namespace LavaMode
