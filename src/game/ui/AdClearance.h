#pragma once

#include <vector>

#include "engine/base/Box2.h"
#include "engine/scene/Component.h"

class Canvas;
class Rect;

/// Keeps a banner or a medium rectangle off a popup, and the counters that stand over every screen: it
/// moves the popup aside by the least that clears them, and shrinks it when no side has room. It goes back
/// to its place when they go.
class AdClearance final : public Component {
public:
    /// Something drawn over the popups, which they must leave clear while it is drawn.
    static void KeepOff(Rect& rect);

    /// Moves `companion`, which stands beside the popup, along with it whenever it is shown.
    void KeepWith(SceneObject& companion);
    /// A child that stands out of the popup, such as its title ribbon: it moves with the popup, and must
    /// clear the ad as well.
    void Include(SceneObject& overhang);

private:
    struct Part {
        Ref<Rect> rect;
        Vec2 position;
        Vec3 scale;
        /// The one that draws it.
        Ref<Canvas> canvas;
    };

    void OnCreate() override;
    void OnLateUpdate() override;
    static Part RestOf(SceneObject& object);
    static bool IsDrawn(const Part& part);

    /// The popup first.
    std::vector<Part> parts;
    std::vector<Ref<Rect>> overhangs;
};
