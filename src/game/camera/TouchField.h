#pragma once

#include "engine/ui/Control.h"

/// The area of the screen in which a drag turns the camera.
class TouchField final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override { Pressed = false; }
    /// For a button that throws the basketball.
    void Shoot() const { onShoot(); }

    /// This frame's drag, right and down, in units of the interface, so that it is the same on every screen.
    Vec2 TouchDist;
    bool Pressed = false;
    Signal<> onShoot;

private:
    // Ahead of those who read the drag.
    int ExecutionOrder() const override { return -1; }
    void OnUpdate() override;
    void OnDisable() override { TouchDist = {}; }

    Vec2 PointerOld;
    int PointerId = 0;
};
