/*
 * Lays out cells rightwards and downwards, then turns each place into an anchored position with y
 * up. Arrange gathers the active children, has InLine or InGrid make one cell for each in the same
 * order, then aligns the block of cells in the rectangle and each child in its cell. It moves the
 * children but never writes their `size`.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiSystem.h"

namespace {

/// The children's cells, measured rightwards and downwards from the upper left corner of them all.
struct Cells {
    std::vector<Box2> boxes;
    Vec2 extent;

    void Add(Vec2 corner, Vec2 size) {
        boxes.push_back({corner, corner + size});
        extent = glm::max(extent, corner + size);
    }
};

Vec2 Largest(const std::vector<Rect*>& children) {
    Vec2 largest;
    for (const Rect* child : children) largest = glm::max(largest, child->Size());
    return largest;
}

// Widths of 100 and 50 with spacing 10 give corners at 0 and 110 and an extent of 160: no spacing
// follows the last child.
Cells InLine(const std::vector<Rect*>& children, int axis, float spacing) {
    Cells cells;
    Vec2 corner, size = Largest(children);
    for (const Rect* child : children) {
        size[axis] = child->Size()[axis];
        cells.Add(corner, size);
        corner[axis] += size[axis] + spacing;
    }
    return cells;
}

Cells InGrid(const std::vector<Rect*>& children, int columns, float width, float spacing) {
    const Vec2 size = Largest(children), pitch = size + spacing;
    // The last column needs no spacing, so one is added to the width: 320 with cells of 100 and
    // spacing 10 gives 330 / 110 = 3. The 0.01 keeps rounding from losing a column that just fits.
    if (columns <= 0) columns = std::max(1, int((width + spacing + 0.01f) / std::max(pitch.x, 1.0f)));
    Cells cells;
    for (int i = 0; i < int(children.size()); ++i) cells.Add(Vec2(i % columns, i / columns) * pitch, size);
    return cells;
}

} // namespace

void LayoutGroup::OnCreate() { UiSystem::Get().Add(*this); }

void LayoutGroup::Arrange() {
    std::vector<Rect*> children;
    for (const SceneObject* child : Object().Children()) {
        if (Rect* rect = child->IsActiveSelf() ? child->Find<Rect>() : nullptr) children.push_back(rect);
    }
    Rect& own = GetRect();
    const Vec2 border{padding.left + padding.right, padding.top + padding.bottom};
    const int axis = flow == Flow::Row ? 0 : 1;
    const Cells cells = flow == Flow::Grid ? InGrid(children, columns, own.Size().x - border.x, spacing)
                                           : InLine(children, axis, spacing);
    // `size` is only what is added to the span between the anchors, so it changes by the
    // difference between the wanted and the present size.
    if (fitsContent) own.size[axis] += cells.extent[axis] + border[axis] - own.Size()[axis];

    const Vec2 size = own.Size(), downAlignment{alignment.x, 1 - alignment.y};
    const Vec2 start = Vec2{padding.left, padding.top} + (size - border - cells.extent) * downAlignment;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Rect& child = *children[i];
        const Vec2 childSize = child.Size();
        const Vec2 corner = start + cells.boxes[i].min + (cells.boxes[i].Size() - childSize) * downAlignment;
        const Vec2 lowerLeft{corner.x, size.y - corner.y - childSize.y};
        // The point that the anchored position counts from, worked out as Rect::FrameWithin does.
        const Vec2 anchor = size * glm::mix(child.anchorMin, child.anchorMax, child.pivot);
        child.SetAnchoredPosition(lowerLeft + childSize * child.pivot - anchor);
    }
}
