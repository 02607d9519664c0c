#pragma once

#include "engine/ui/Control.h"

/// A window onto a larger `content`, moved by dragging or the wheel. Its own rectangle is the viewport.
/// Disabling it stops the player's scrolling; the content stays masked and can still be moved by code.
class ScrollView final : public Control {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis) : axis(axis) {}
    /// Makes `object` a scroll view, with a mask and an empty content.
    static ScrollView& Build(SceneObject& object, Axis axis);

    const Axis axis;
    /// Hangs from the viewport's top or left edge: its anchored y is how far the list has scrolled down.
    Ref<Rect> content;
    /// Whether the player may scroll it.
    bool draggable = true;

    /// 0 at the left or the bottom, 1 at the right or the top.
    float NormalizedPosition() const;
    /// Held to 0..1; ends any gliding.
    void SetNormalizedPosition(float position);

    /// Whether the player can move it now.
    bool CanScroll() const { return IsLive() && draggable && interactable && Range() > 0; }
    /// The direction on the screen, as a unit vector, in which dragging leads further down or right.
    Vec2 Forward() const { return axis == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0}; }
    /// Moves that many units further down or right, as far as the content goes.
    void ScrollBy(float units);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;

private:
    friend class UiSystem;

    void OnCreate() override;
    /// Glides on after a drag, and springs back from beyond the ends.
    void Glide(float seconds);
    int Along() const { return axis == Axis::Vertical ? 1 : 0; }
    float Range() const;
    float Offset() const { return glm::dot(content->AnchoredPosition(), Forward()); }
    void SetOffset(float offset);
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, Range()); }

    float velocity = 0;
    float draggedThisFrame = 0;
};
