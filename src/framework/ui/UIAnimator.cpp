/*
 * Moves an element between its own look, recorded at construction, and the values of an Anim. Play
 * turns each enabled part into a function of one number, and PlayPart applies it at once or hands
 * it to a tween. The running tweens are kept in a list, so that Stop can end them before the next
 * Play or Restore writes to the same object.
 */
#include "framework/ui/UIAnimator.h"

#include "engine/ui/Canvas.h"

namespace Quoril::UI {

// Whatever pose and alpha the element has now become its resting look, so construct this before
// anything has moved or faded it.
UIAnimator::UIAnimator(Rect& rect, CanvasGroup& group)
    : startPosition(rect.Object().LocalPosition()), startRotation(rect.Object().LocalEuler()),
      startScale(rect.Object().LocalScale()), startAlpha(group.alpha), rect(rect), group(group) {}

Vec3 UIAnimator::TargetPosition(const Move& move) const {
    // Half the screen plus the pivot's share of the element: a root 1000 wide and an element 200
    // wide with pivot 0.5 give 600, which puts its near side exactly on the border at 500.
    const Vec2 edge = rect->Root().Size() / 2.0f + rect->Size() * rect->pivot;
    const Vec3 start = startPosition;
    switch (move.moveDirection) {
    case MoveDirection::Left: return {-edge.x, start.y, start.z};
    case MoveDirection::Right: return {edge.x, start.y, start.z};
    case MoveDirection::Top: return {start.x, edge.y, start.z};
    case MoveDirection::Bottom: return {start.x, -edge.y, start.z};
    case MoveDirection::CustomPosition: return move.customPosition;
    default:
        // The rest are three rows of three, from the top left.
        const int cell = int(move.moveDirection) - int(MoveDirection::TopLeft);
        // Relies on the enum's order. MiddleRight is cell 5: column 5 % 3 - 1 = 1, row 1 - 5 / 3 =
        // 0, so x is the right edge and y is 0.
        return {edge * Vec2{cell % 3 - 1, 1 - cell / 3}, start.z};
    }
}

void UIAnimator::Play(const Anim& anim, bool instant) {
    Stop();
    // A pointer, because the tweens' functions outlive this call and capture by value; capturing a
    // reference that way would copy the object.
    SceneObject* object = &rect->Object();
    const AnimationType type = anim.animationType;
    const bool isState = type == AnimationType::State;
    const auto away = [&](Vec3 own, Vec3 value) { return isState ? own + value : value; };

    // For State the custom position is an offset from the element's own, and the direction is
    // ignored.
    const Vec3 position = isState ? startPosition + anim.move.customPosition : TargetPosition(anim.move);
    PlayPart(anim.move, type, instant,
             [=, own = startPosition](float t) { object->SetLocalPosition(LerpUnclamped(own, position, t)); });

    // Kept as a difference, so that a turn of 720 from rest spins twice unless the mode is
    // Shortest.
    Vec3 turn = away(startRotation, anim.rotate.rotation) - startRotation;
    if (anim.rotate.rotateMode == RotateMode::Shortest) {
        turn = {SignedAngle(turn.x), SignedAngle(turn.y), SignedAngle(turn.z)};
    }
    PlayPart(anim.rotate, type, instant, [=, own = startRotation](float t) { object->SetLocalEuler(own + turn * t); });

    // Unclamped below, so an overshooting ease can pass the resting scale: from 0.7 to 1, t = -0.1
    // gives 1.03.
    const Vec3 scale = away(startScale, anim.scale.scale);
    PlayPart(anim.scale, type, instant,
             [=, own = startScale](float t) { object->SetLocalScale(LerpUnclamped(own, scale, t)); });

    const float alpha = isState ? anim.fade.alpha : 0;
    PlayPart(anim.fade, type, instant,
             [alpha, faded = group, own = startAlpha](float t) { faded->alpha = Lerp(own, alpha, t); });
    // Set as the fade is started, not when it ends, so an element on its way out stops taking
    // touches at once.
    if (anim.fade.enabled && !isState) group->interactable = group->blocksTouches = type == AnimationType::In;
}

void UIAnimator::PlayPart(const AnimPart& part, AnimationType type, bool instant, std::function<void(float)> apply) {
    if (!part.enabled) return;
    const float from = type == AnimationType::In ? 1 : 0;
    // Applied before any delay; otherwise an element coming in would show its resting look until
    // the tween began. It must also precede the move of `apply` into the tween.
    apply(instant ? 1 - from : from);
    if (instant) return;
    Tween tween = rect->Tweens().Value(from, 1 - from, part.duration, std::move(apply));
    tween.SetClock(Clock::Real).SetDelay(part.startDelay).SetEase(part.ease);
    if (part.easeType == EaseType::AnimationCurve) tween.SetEase(part.animationCurve);
    playing.push_back(tween);
}

// Leaves the element wherever the tweens had brought it.
void UIAnimator::Stop() {
    for (Tween& tween : playing) tween.Kill();
    playing.clear();
}

void UIAnimator::Restore() {
    // Comes first, or a running tween would overwrite the restored values.
    Stop();
    rect->Object().SetLocalPosition(startPosition).SetLocalEuler(startRotation).SetLocalScale(startScale);
    group->alpha = startAlpha;
    group->interactable = group->blocksTouches = true;
}

} // namespace Quoril::UI
