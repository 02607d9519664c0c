// A player's fingers. All they do goes in through Input, so it meets the same hit test as a real touch.
// What cannot be done throws CommandError.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Input.h"

class FloatingJoystick;
class Playtest;

class Hands {
public:
    /// How the id of the area that turns the camera begins.
    static constexpr std::string_view kCameraAreaId = "TouchField";

    explicit Hands(Playtest& game) : game(game) {}

    /// Whether a finger can reach the control, if need be after scrolling the list that it is in.
    static bool CanTap(const std::string& id);

    // These run frames until the game has felt them. A control in a list is first scrolled into view.
    void Tap(const std::string& id);
    void Press(const std::string& id);
    void Release(const std::string& id);
    void TapAt(Vec2 pixels) { TapTogether({pixels}); }
    /// A finger on each point, all in the same frame.
    void TapTogether(const std::vector<Vec2>& points);
    void TapKey(Key key);
    /// Swipes the camera area by that many pixels, right and up.
    void Drag(Vec2 pixels);
    /// Ends at rest, so that a list does not glide on.
    void Swipe(Vec2 from, Vec2 to);

    /// Holds the joystick there from the next frame on; zero lets go. It runs no frame, so a pilot can call it
    /// before each one. False if there is no joystick to touch.
    bool Stick(Vec2 direction);
    /// Lifts every finger; the next frame feels it.
    void LetGo();

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    Finger PutDown(Vec2 pixels);
    static void Lift(const Finger& finger);
    Vec2 Reach(const std::string& id);
    void LetGoOfStick();

    Playtest& game;
    int nextFingerId = 0;
    /// By the id of the control that each is on.
    std::map<std::string, Finger> pressing;
    Ref<FloatingJoystick> joystick;
    /// Where it landed, which is the stick's centre.
    std::optional<Finger> thumb;
};
