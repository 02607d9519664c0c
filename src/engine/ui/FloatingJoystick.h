#pragma once

#include "engine/ui/Control.h"

/// A stick that appears wherever a finger lands in its rectangle. W, A, S, D and the arrows push it too,
/// as long as a finger could. A thumb that rests on it keeps it: let go by the game, or hidden for a while,
/// the stick answers that thumb again as soon as it moves or the stick is shown, from where it first landed.
class FloatingJoystick final : public Control {
public:
    /// A child that rests where it was built and jumps under the finger, and the knob in the middle of it.
    Ref<Rect> base;
    Ref<Rect> handle;
    /// The units from the centre at which it is pushed all the way.
    float radius = 80;

    /// Right and up, at most 1 long; zero while nothing holds it.
    Vec2 Direction() const { return direction; }
    /// Lets go as if the finger were lifted. Like every other letting go, it raises onRelease.
    void Release();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    friend class UiSystem;

    void OnCreate() override;
    void OnDisable() override;
    /// What the keys ask for in this frame. A finger comes first.
    void Steer(Vec2 keys);
    void Push(Vec2 value);
    /// Stands under the finger's first landing and follows it.
    void Take(const PointerEventData& event);

    Vec2 direction;
    Vec2 origin;
    Vec2 restingPlace;
    bool touched = false;
};
