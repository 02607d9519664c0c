#pragma once

#include "engine/scene/Component.h"

/// Keeps a banner or a medium rectangle off a popup: it moves the popup aside by the least that clears
/// the ad, and shrinks it when no side has room. It goes back to its place when the ad goes.
class AdClearance final : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Vec2 restPosition;
    Vec3 restScale;
};
