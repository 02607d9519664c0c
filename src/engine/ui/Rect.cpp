/*
 * Computes where a rectangle lies from its anchors, pivot, `size` and the object's local
 * transform. Size and CurrentFrame climb through the parents to the root on each call; nothing is
 * cached, so results follow a change at once but cost more with depth. FrameWithin places a
 * rectangle in its parent's frame, RootFrame starts the chain, and the pixel conversions apply the
 * result or undo it.
 */
#include "engine/ui/Rect.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

Rect& Rect::Create(SceneObject& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Rect>(); }

Rect& Rect::Place(Vec2 anchor, Vec2 offset, Vec2 fixedSize) {
    anchorMin = anchorMax = anchor;
    size = fixedSize;
    // The position is the pivot's, not the centre's: with a pivot at the top and a height of 40,
    // it lies 20 above the wanted centre.
    SetAnchoredPosition(offset + (pivot - 0.5f) * size);
    return *this;
}

Rect& Rect::Fill(Margins margins, Vec2 from, Vec2 to) {
    anchorMin = from;
    anchorMax = to;
    // Negative, because it shrinks the span. Margins of 10 left and 30 right give -40, and with a
    // central pivot the position is 10 - 20 = -10; in a parent 400 wide the rectangle then runs
    // from 10 to 370.
    size = -Vec2{margins.left + margins.right, margins.bottom + margins.top};
    SetAnchoredPosition(Vec2{margins.left, margins.bottom} + size * pivot);
    return *this;
}

Rect* Rect::Parent() const {
    const SceneObject* above = Object().Parent();
    return above ? above->FindInParents<Rect>() : nullptr;
}

const Rect& Rect::Root() const {
    const Rect* parent = Parent();
    return parent ? parent->Root() : *this;
}

Vec2 Rect::Size() const {
    if (const Rect* parent = Parent()) {
        // A fixed size needs no look at the parent. Otherwise anchors at 0.25 and 0.75 in a parent
        // 400 wide, with a `size` of -20, give 180.
        return anchorMin == anchorMax ? size : RoomWithin(parent->LocalBox()).Size() * (anchorMax - anchorMin) + size;
    }
    // The canvas may still be asleep.
    const Canvas* root = Object().Find<Canvas>();
    return root && root->space == Canvas::Space::Screen ? Screen::Size() / Canvas::PixelsPerUnit() : size;
}

Box2 Rect::RoomWithin(const Box2& parentBox) const {
    if (!insideSafeArea) return parentBox;
    const ScreenArea safe = Screen::SafeArea();
    const float pixels = Canvas::PixelsPerUnit();
    // The safe area is in pixels from the screen's lower left corner, so this holds only if the
    // parent's box covers the screen. At 2 pixels to a unit, a strip of 100 pixels on the left
    // takes 50 units.
    return {parentBox.min + safe.min / pixels, parentBox.max - (Screen::Size() - safe.max) / pixels};
}

Rect::Frame Rect::FrameWithin(const Frame& parent) const {
    const Box2 room = RoomWithin(parent.box);
    const Box2 span{room.At(anchorMin), room.At(anchorMax)};
    const Vec3 origin{span.At(pivot) + AnchoredPosition(), 0};
    Mat4 local = Compose(origin, Object().LocalRotation(), Object().LocalScale());
    // Keeps the interface flat: a rectangle turned about x or y looks narrower, but its points and
    // its children's stay at depth 0.
    local[0].z = local[1].z = 0;
    return {BoxOfSize(span.Size() + size), parent.transform * local};
}

Rect::Frame Rect::RootFrame() const {
    const Box2 box = LocalBox();
    if (canvas && canvas->space == Canvas::Space::World) return {box, Mat4{1}};
    const float pixels = Canvas::PixelsPerUnit();
    // The box lies around the pivot, so its lower left corner is moved to pixel 0: 1280 units wide
    // with a central pivot at 2 pixels each, it shifts by 1280.
    return {box, Compose({-box.min * pixels, 0}, Quat{}, {pixels, pixels, 1})};
}

Rect::Frame Rect::CurrentFrame() const {
    const Rect* parent = Parent();
    return parent ? FrameWithin(parent->CurrentFrame()) : RootFrame();
}

bool Rect::HidesBranch() const {
    return (canvas && !canvas->IsEnabled()) || (group && group->IsEnabled() && group->alpha <= 0);
}

bool Rect::IsShown() const {
    if (!Object().IsActive() || HidesBranch()) return false;
    const Rect* parent = Parent();
    // The outermost rectangle must have a canvas, or nothing below it counts as shown.
    return parent ? parent->IsShown() : bool(canvas);
}

Vec2 Rect::ToPixels(Vec2 local) const { return ApplyFlat(CurrentFrame().transform, local); }
Vec2 Rect::FromPixels(Vec2 pixels) const { return UndoFlat(CurrentFrame().transform, pixels); }

Box2 Rect::PixelBounds() const {
    const Frame frame = CurrentFrame();
    return BoundsOf(frame.transform, frame.box);
}

void Rect::MoveToPixels(Vec2 pixels) {
    if (const Rect* parent = Parent()) {
        // Both points are taken into the parent's units, where positions are measured. The local
        // origin is the pivot, so their difference is the way it has to go.
        SetAnchoredPosition(AnchoredPosition() + parent->FromPixels(pixels) - parent->FromPixels(ToPixels({})));
    }
}
