#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Control.h"

class ScrollView;
class UiTree;

/// The scroll view that a drag or the wheel at that point would move, or null.
ScrollView* ScrollViewAt(const UiTree& tree, Vec2 pixels);

/// Takes each frame's pointers, keys and wheel to the handlers, and remembers who holds what.
class PressRouter {
public:
    void Route();

private:
    struct Press {
        PointerEventData event;
        /// Set if a key, not a pointer, holds it.
        std::optional<Key> key;
        Ref<SceneObject> target;
        std::vector<Ref<PointerHandler>> handlers;
        /// The list that takes the press over once it has moved far enough from `start`.
        Ref<ScrollView> list;
        Vec2 start;
        /// Where the target was pressed, in its own units.
        Vec2 spot;
        /// What was let go when it was hidden, and is pressed again once it is shown.
        Ref<SceneObject> hidden;
    };

    void PointerDown(int id, Vec2 position);
    void PointerMove(Press& press, Vec2 position);
    void RouteKeys();
    void LetGoOfHidden();
    void TakeBackShown();
    /// Whether a finger lifted there clicks what it pressed.
    static bool IsLiftedOnTarget(const Press& press, Vec2 pixels);
    /// Presses `target`, unless something else holds it.
    void Grab(Press& press, SceneObject* target);
    void LetGo(Press& press, bool isClick);

    std::vector<Press> presses;
};
