#pragma once

#include "engine/scene/Component.h"

/// Turns its object to face the way that the view does, as a name tag must.
class RotateForwardCamera final : public Component {
public:
    Ref<SceneObject> main;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
};
