#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Rect.h"

class Painter;

/// Something drawn in a rectangle, under its children and later siblings. An object has at most one.
class Graphic : public UiComponent {
public:
    Color color;
    /// Stops touches, as a popup's body or a dimming sheet must. They go to the nearest PointerHandler
    /// on or above this object.
    bool takesTouches = false;

    /// Draws into `box`, which is in the rectangle's own units.
    virtual void Paint(Painter& painter, const Box2& box) const = 0;

protected:
    void OnCreate() override { GetRect().graphic = this; }
};
