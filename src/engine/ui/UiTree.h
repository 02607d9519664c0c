// The private side of the interface: what is shown at one moment, flattened for drawing and touching.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Rect.h"

class Painter;

/// For transforms that keep to the plane.
Vec2 ApplyFlat(const Mat4& transform, Vec2 point);
Vec2 UndoFlat(const Mat4& transform, Vec2 point);
Box2 BoundsOf(const Mat4& transform, const Box2& box);

/// It holds plain pointers: make a new one after any callback has run.
class UiTree {
public:
    /// Only drawing sees the squash of pressed buttons.
    enum class Purpose { Touching, Drawing };

    /// A rectangle with a graphic or a control.
    struct Node {
        Rect* rect = nullptr;
        Graphic* graphic = nullptr;
        Control* control = nullptr;
        Box2 box;
        Mat4 transform;
        std::optional<Box2> clip;
        float alpha = 1;
        int order = 0;
        bool takesTouches = true;
        bool interactable = true;
        bool greyed = false;

        /// The bounds of what masks leave of it.
        Box2 SeenBounds() const;
    };

    UiTree(std::span<Canvas* const> roots, Purpose purpose);

    /// From the back to the front.
    const std::vector<Node>& Nodes() const { return nodes; }
    /// The topmost node that stops a touch at that point, or null.
    const Node* Hit(Vec2 pixels) const;
    /// The object whose handlers a press at that point reaches, or null.
    SceneObject* Receiver(Vec2 pixels) const;
    /// A point of the screen, as near the middle as may be, at which a press reaches that control.
    std::optional<Vec2> Reach(const Node& node) const;
    const Node* Find(const Control& control) const;

    /// `placement` takes the nodes' space to the painter's, where one unit covers `pixelsPerUnit`.
    void Paint(Painter& painter, const Mat4& placement, float pixelsPerUnit) const;

private:
    void Visit(Rect& rect, Rect::Frame frame, Node state);
    void VisitChildren(const SceneObject& object, const Rect::Frame& frame, const Node& state);

    Purpose purpose;
    std::vector<Node> nodes;
};
