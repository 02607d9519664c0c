#pragma once

#include "engine/scene/Component.h"

/// Keeps its object facing the way the main camera looks.
class FowrdCamera final : public Component {
    void OnStart() override;
    void OnLateUpdate() override;
    Ref<SceneObject> mainCamera;
};
