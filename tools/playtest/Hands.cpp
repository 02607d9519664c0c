/*
 * Plays the game through its input, by sending pointer and key events and running frames so that
 * the game sees them. Reach turns a control's id into a point, swiping it into view if need be,
 * and Tap and Press build on that. Fingers held down are remembered in `pressing` by id, and the
 * one on the joystick in `thumb`; LetGo lifts them all.
 */
#include "playtest/Hands.h"

#include <utility>

#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Ui.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace {

constexpr int kSwipeFrames = 8;
constexpr float kSwipeRestSeconds = 0.25f;
/// Enough for the longest list; it ends the search in one that will not move.
constexpr int kMostSwipes = 60;

std::optional<Ui::Tappable> FindTappableIf(const std::function<bool(const Ui::Tappable&)>& matches) {
    const std::vector<Ui::Tappable> all = Ui::TappableControls();
    const auto found = std::ranges::find_if(all, matches);
    return found == all.end() ? std::nullopt : std::optional(*found);
}

// Null for other controls, so it also serves as the test that finds a joystick.
FloatingJoystick* AsJoystick(const Ui::Tappable& tappable) {
    return dynamic_cast<FloatingJoystick*>(tappable.control.Get());
}

} // namespace

bool Hands::CanTap(const std::string& id) { return Ui::FindTappable(id) || Ui::SwipeToReveal(id); }

Hands::Finger Hands::PutDown(Vec2 pixels) {
    Input::SendPointer(PointerPhase::Down, nextFingerId, pixels);
    // Each touch gets a new id. No frame is run here, so the caller can put down several fingers
    // first.
    return {nextFingerId++, pixels};
}

void Hands::Lift(const Finger& finger) { Input::SendPointer(PointerPhase::Up, finger.id, finger.position); }

Vec2 Hands::Reach(const std::string& id) {
    const auto held = pressing.find(id);
    // If Input no longer knows the finger, the old press does not count, and Press may replace it.
    if (held != pressing.end() && Input::FindPointer(held->second.id)) throw CommandError(id + " is already pressed");
    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        // Looked up anew after each swipe, as the control may have moved.
        if (const std::optional<Ui::Tappable> tappable = Ui::FindTappable(id)) return tappable->point;
        const std::optional<Ui::Swipe> swipe = Ui::SwipeToReveal(id);
        if (!swipe) break;
        Swipe(swipe->from, swipe->to);
    }
    throw CommandError(id + " cannot be tapped");
}

void Hands::Tap(const std::string& id) { TapAt(Reach(id)); }

void Hands::Press(const std::string& id) {
    pressing.insert_or_assign(id, PutDown(Reach(id)));
    game.Frame();
}

void Hands::Release(const std::string& id) {
    const auto held = pressing.extract(id);
    if (!held) throw CommandError(id + " is not pressed");
    Lift(held.mapped());
    game.Frame();
}

void Hands::TapTogether(const std::vector<Vec2>& points) {
    std::vector<Finger> fingers;
    for (const Vec2& point : points) fingers.push_back(PutDown(point));
    // All fingers are down before this frame, so the game sees them together.
    game.Frame();
    for (const Finger& finger : fingers) Lift(finger);
    game.Frame();
}

void Hands::TapKey(Key key) {
    // Down and up get a frame each, so the game sees the key held in between.
    for (const bool down : {true, false}) {
        Input::SendKey(key, down);
        game.Frame();
    }
}

void Hands::Drag(Vec2 pixels) {
    const auto area = FindTappableIf([](const Ui::Tappable& one) { return one.id.starts_with(kCameraAreaId); });
    if (!area) throw CommandError("there is no camera area to drag");
    Swipe(area->point, area->point + pixels);
}

void Hands::Swipe(Vec2 from, Vec2 to) {
    Finger finger = PutDown(from);
    game.Frame();
    for (int step = 1; step <= kSwipeFrames; ++step) {
        // Even steps: the second of 8 is a quarter of the way, and the last lands on `to`.
        finger.position = Lerp(from, to, float(step) / kSwipeFrames);
        Input::SendPointer(PointerPhase::Move, finger.id, finger.position);
        game.Frame();
    }
    // The finger rests at the end, so it is lifted from a standstill.
    game.Wait(kSwipeRestSeconds);
    Lift(finger);
    game.Frame();
}

bool Hands::Stick(Vec2 direction) {
    // The game takes the stick from the thumb when it hides it, or loses focus.
    if (direction == Vec2{} || !joystick || !joystick->IsPressed()) LetGoOfStick();
    if (direction == Vec2{}) return true;
    if (!thumb) {
        const std::optional<Ui::Tappable> found = FindTappableIf(AsJoystick);
        // False tells the caller that no joystick can be touched now; a zero direction counts as
        // done.
        if (!found) return false;
        joystick = AsJoystick(*found);
        thumb = PutDown(found->point);
    }
    const Rect& rect = joystick->GetRect();
    // Subtracting the mapped origin leaves the offset alone, without the place of the rectangle. A
    // direction of length 0.5 pushes half the radius.
    const Vec2 push = rect.ToPixels(direction * joystick->radius) - rect.ToPixels({});
    // `thumb->position` stays where the thumb came down, so pushes do not add up from call to
    // call. The caller runs the frame.
    Input::SendPointer(PointerPhase::Move, thumb->id, thumb->position + push);
    return true;
}

void Hands::LetGoOfStick() {
    if (thumb) Lift(*thumb);
    thumb.reset();
}

void Hands::LetGo() {
    LetGoOfStick();
    // The map is emptied before the fingers are lifted, so a second call finds nothing to lift.
    for (const auto& [id, finger] : std::exchange(pressing, {})) Lift(finger);
}
