// The interface is laid out in units, of which the screen shows at least 1280 x 720, with y up.
// "Pixels" are the screen's, from its lower left corner.
#pragma once

#include "engine/base/Box2.h"
#include "engine/scene/Component.h"

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Mask;

/// Places within a rectangle, for anchors, pivots and alignment.
namespace Anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// An object's rectangle within its parent's; a new one fills it. The object's local position is the
/// way from the anchors to the pivot, and its local scale and rotation apply around the pivot, so the
/// ordinary local tweens move it. Objects without a Rect pass their parent's on to their children.
class Rect final : public Component {
public:
    /// Shares of the parent's rectangle. Where the two differ, the rectangle stretches with it.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    /// Added to the span between the anchors: with both in one place, this is the size.
    Vec2 size;
    /// Keeps clear of notches. For a rectangle whose parent covers the screen.
    bool insideSafeArea = false;

    /// A new child of `parent` that fills it.
    static Rect& Create(SceneObject& parent, std::string name);

    /// Gives it a fixed size, with its centre `offset` away from that place in the parent.
    Rect& Place(Vec2 anchor, Vec2 offset, Vec2 fixedSize);
    /// Stretches it over the parent, or over the part between two anchors.
    Rect& Fill(Margins margins = {}, Vec2 from = {0, 0}, Vec2 to = {1, 1});

    Vec2 AnchoredPosition() const { return Vec2{Object().LocalPosition()}; }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition({position, 0}); }
    /// The size as laid out, before scaling.
    Vec2 Size() const;
    /// Changes `size` so that Size gives this.
    void SetSize(Vec2 wanted) { size += wanted - Size(); }
    /// The rectangle in its own units, around the pivot.
    Box2 LocalBox() const { return BoxOfSize(Size()); }

    /// The nearest rectangle above, or null.
    Rect* Parent() const;
    /// The outermost rectangle, which is that of the root canvas.
    const Rect& Root() const;
    /// Whether it is active, on a canvas, and neither switched off nor faded out by anything above.
    bool IsShown() const;

    // For rectangles on the screen.
    Vec2 ToPixels(Vec2 local) const;
    Vec2 FromPixels(Vec2 pixels) const;
    Box2 PixelBounds() const;
    /// Moves the pivot to that point of the screen.
    void MoveToPixels(Vec2 pixels);

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Control;
    friend class Graphic;
    friend class Mask;
    friend class UiTree;

    /// A rectangle and the way from its units to pixels or, on a canvas in the world, to that canvas's units.
    struct Frame {
        Box2 box;
        Mat4 transform;
    };
    Box2 BoxOfSize(Vec2 extent) const { return {-pivot * extent, (1.0f - pivot) * extent}; }
    Box2 RoomWithin(const Box2& parentBox) const;
    Frame FrameWithin(const Frame& parent) const;
    Frame RootFrame() const;
    Frame CurrentFrame() const;
    bool HidesBranch() const;

    // The object's other parts, which enter themselves here to spare every frame the search.
    Ref<Canvas> canvas;
    Ref<CanvasGroup> group;
    Ref<Control> control;
    Ref<Graphic> graphic;
    Ref<Mask> mask;
};

/// A component that works on its object's Rect, and adds one if there is none.
class UiComponent : public Component {
public:
    Rect& GetRect() const { return Object().GetOrAdd<Rect>(); }
};
