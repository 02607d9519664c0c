/*
 * Flattens the rectangles under the root canvases into one list of nodes, ordered from back to
 * front. Visit walks down the hierarchy, handing each branch its own copy of the inherited state:
 * clip, alpha, order and touch flags. Paint runs through the list forwards and Hit backwards, so
 * what is drawn last is touched first. Receiver builds on Hit, and Reach on Receiver, so they
 * agree about what covers what.
 */
#include "engine/ui/UiTree.h"

#include <ranges>

#include "engine/base/Faults.h"
#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace {

// A transform that shrinks both sides to less than a ten-thousandth counts as vanished, which
// keeps UndoFlat from inverting a matrix that has no inverse.
constexpr float kLeastArea = 1e-8f;

/// What the transform makes of a unit square's area.
float AreaScale(const Mat4& m) { return std::abs(m[0].x * m[1].y - m[0].y * m[1].x); }

bool HasLiveHandler(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<PointerHandler*>(component.get());
    });
}

} // namespace

Vec2 ApplyFlat(const Mat4& transform, Vec2 point) { return Vec2{transform * Vec4{point, 0, 1}}; }

Vec2 UndoFlat(const Mat4& transform, Vec2 point) {
    if (AreaScale(transform) < kLeastArea) return {};
    return glm::inverse(glm::mat2{transform}) * (point - Vec2{transform[3]});
}

Box2 BoundsOf(const Mat4& transform, const Box2& box) {
    // Adds up how far each side reaches along the axes: a box of 100 by 20 turned by 90 degrees
    // has bounds of 20 by 100.
    const Vec2 size = glm::abs(Vec2{transform[0]}) * box.Size().x + glm::abs(Vec2{transform[1]}) * box.Size().y;
    return Box2::Around(ApplyFlat(transform, box.Center()), size);
}

Box2 UiTree::Node::SeenBounds() const {
    const Box2 bounds = BoundsOf(transform, box);
    return clip ? bounds.Within(*clip) : bounds;
}

UiTree::UiTree(std::span<Canvas* const> roots, Purpose purpose) : purpose(purpose) {
    for (const Canvas* root : roots) Visit(root->GetRect(), root->GetRect().RootFrame(), {});
    // The order counts across all roots. The sort must be stable, as nodes of equal order rely on
    // the sequence of the walk.
    if (!std::ranges::is_sorted(nodes, {}, &Node::order)) std::ranges::stable_sort(nodes, {}, &Node::order);
}

void UiTree::Visit(Rect& rect, Rect::Frame frame, Node state) {
    if (rect.HidesBranch() || AreaScale(frame.transform) < kLeastArea) return;
    if (const Canvas* canvas = rect.canvas.Get()) {
        // An order of 0 means that the canvas keeps the order of the one around it.
        if (canvas->sortingOrder != 0) state.order = canvas->sortingOrder;
        // The flags are only ever narrowed: nothing further down can turn touches back on.
        state.takesTouches &= canvas->takesTouches;
    }
    if (const CanvasGroup* group = rect.group.Get(); group && group->IsEnabled()) {
        state.alpha *= group->alpha;
        state.interactable &= group->interactable;
        state.takesTouches &= group->blocksTouches;
    }
    state.rect = &rect;
    state.graphic = rect.graphic && rect.graphic->IsLive() ? rect.graphic.Get() : nullptr;
    state.control = rect.control && rect.control->IsLive() ? rect.control.Get() : nullptr;
    if (state.control) {
        state.interactable &= state.control->interactable;
        // Only a control greys its branch; a group that is not interactable blocks it without
        // greying.
        state.greyed |= !state.control->interactable;
        if (const float scale = purpose == Purpose::Drawing ? state.control->DrawnScale() : 1; scale != 1) {
            // The shift keeps the middle in place: with a centre at 50 and a scale of 0.9, 5 + 45
            // is 50 again. Children inherit the changed frame and shrink along.
            frame.transform *= Compose({frame.box.Center() * (1 - scale), 0}, Quat{}, Vec3{scale});
        }
    }
    state.box = frame.box;
    state.transform = frame.transform;
    if (state.graphic || state.control) nodes.push_back(state);
    // Set after the node is stored, so a mask clips its children but not itself. SeenBounds
    // already includes the outer clip, so nested masks intersect.
    if (rect.mask && rect.mask->IsEnabled()) state.clip = state.SeenBounds();
    VisitChildren(rect.Object(), frame, state);
}

void UiTree::VisitChildren(const SceneObject& object, const Rect::Frame& frame, const Node& state) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        Rect* rect = child->Find<Rect>();
        if (!rect) {
            // An object without a Rect is transparent to layout: its children are placed in the
            // nearest frame above.
            VisitChildren(*child, frame, state);
        } else if (!rect->HidesBranch()) {
            Visit(*rect, rect->FrameWithin(frame), state);
        }
    }
}

const UiTree::Node* UiTree::Hit(Vec2 pixels) const {
    for (const Node& node : nodes | std::views::reverse) {
        // A node without a control has a graphic, since Visit stores no others.
        if (!node.takesTouches || !(node.control || node.graphic->takesTouches)) continue;
        if (node.clip && !node.clip->Contains(pixels)) continue;
        if (node.box.Contains(UndoFlat(node.transform, pixels))) return &node;
    }
    return nullptr;
}

SceneObject* UiTree::Receiver(Vec2 pixels) const {
    const Node* hit = Hit(pixels);
    // A hit that is not interactable swallows the press; nothing beneath or above it in the
    // hierarchy gets it.
    if (!hit || !hit->interactable) return nullptr;
    // Climbs to the nearest live handler, so a press on a button's label reaches the button.
    SceneObject* object = &hit->rect->Object();
    while (object && !HasLiveHandler(*object)) object = object->Parent();
    return object;
}

std::optional<Vec2> UiTree::Reach(const Node& node) const {
    const Box2 seen = node.SeenBounds().Within({{}, Screen::Size()});
    if (!node.control || !node.interactable || !node.takesTouches || seen.IsEmpty()) return std::nullopt;
    // The middle comes first, then the rest of the middle row, then the other rows: 25 points at
    // most.
    constexpr std::array kShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            // A child with its own handler, or anything lying on top, would take the press
            // instead, so such a point does not count.
            if (Receiver(seen.At({x, y})) == &node.rect->Object()) return seen.At({x, y});
        }
    }
    return std::nullopt;
}

const UiTree::Node* UiTree::Find(const Control& control) const {
    const auto found = std::ranges::find(nodes, &control, &Node::control);
    return found == nodes.end() ? nullptr : &*found;
}

void UiTree::Paint(Painter& painter, const Mat4& placement, float pixelsPerUnit) const {
    for (const Node& node : nodes) {
        if (!node.graphic || (node.clip && node.SeenBounds().IsEmpty())) continue;
        // The root of the area scale is the mean scale of a side: doubling both sides gives an
        // area of 4 and a factor of 2.
        const float pixels = pixelsPerUnit * std::sqrt(AreaScale(node.transform));
        painter.pen = {placement * node.transform, pixels, node.alpha, node.greyed};
        // The clip is already in the nodes' shared space, so only `placement` applies to it.
        if (node.clip) painter.pen.clip = BoundsOf(placement, *node.clip);
        Guard(*node.graphic, [&] { node.graphic->Paint(painter, node.box); });
    }
}
