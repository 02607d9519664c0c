/*
 * Turns a held finger or the keys into a direction at most 1 long. Both go through Push, which
 * also moves the knob; Take starts a finger's hold, and Release ends either kind. `touched` is set
 * only for a finger, and while it is, Steer ignores the keys.
 */
#include "engine/ui/FloatingJoystick.h"

#include <utility>

#include "engine/ui/UiSystem.h"

namespace {
constexpr float kDeadZone = 0.05f;
}

void FloatingJoystick::OnCreate() {
    Control::OnCreate();
    isTakenBackWhenShown = true;
    UiSystem::Get().Add(*this);
}

void FloatingJoystick::OnDisable() {
    if (IsPressed()) Release();
}

void FloatingJoystick::Push(Vec2 value) {
    const float length = Length(value);
    // With a radius of 80, a finger 160 units above the origin arrives as (0, 2) and is cut to (0,
    // 1); one less than 4 units away counts as centred.
    direction = length < kDeadZone ? Vec2{} : value / std::max(length, 1.0f);
    if (handle) handle->SetAnchoredPosition(direction * radius);
}

void FloatingJoystick::Release() {
    // Keys never move the base, so it goes back only after a finger.
    if (std::exchange(touched, false) && base) base->SetAnchoredPosition(restingPlace);
    Push({});
    Control::OnPointerUp({});
}

void FloatingJoystick::OnPointerDown(const PointerEventData& event) { Take(event); }

void FloatingJoystick::Take(const PointerEventData& event) {
    touched = true;
    origin = GetRect().FromPixels(event.pressPosition);
    if (base) {
        // Read before the move, since Release puts the base back here.
        restingPlace = base->AnchoredPosition();
        base->MoveToPixels(event.pressPosition);
    }
    Push((GetRect().FromPixels(event.position) - origin) / radius);
    Control::OnPointerDown(event);
}

void FloatingJoystick::OnPointerDrag(const PointerEventData& event) {
    // Only the finger that holds it drags it; one that the game let go of takes it up again.
    if (!touched) Take(event);
    Push((GetRect().FromPixels(event.position) - origin) / radius);
}

void FloatingJoystick::OnPointerUp(const PointerEventData&) {
    // If the game has already called Release, lifting the finger must not raise onRelease again.
    if (touched) Release();
}

void FloatingJoystick::Steer(Vec2 keys) {
    if (touched) return;
    if (keys != Vec2{}) {
        Push(keys);
        if (!IsPressed()) Control::OnPointerDown({.pointerId = PointerEventData::kKeyPointer});
    } else if (IsPressed()) {
        Release();
    }
}
