/*
 * Turns script lines such as `tap ID` into calls on Playtest and its Hands. Each handler reads its
 * arguments by position, and the table at the end pairs it with its usage and its help text. A
 * handler gives nothing back: what it has to tell goes into the answer, and failure is thrown as a
 * CommandError.
 */
#include <fmt/core.h>

#include "playtest/Command.h"
#include "playtest/Monkey.h"
#include "playtest/Playtest.h"

namespace {

Vec2 Pair(const Arguments& arguments) { return {arguments.Number(0), arguments.Number(1)}; }

void RunFor(Playtest& game, const Arguments& arguments, Json&) { game.Wait(arguments.Seconds(0)); }

// The condition is tested before the first frame, so a control that can already be tapped costs no
// time, and 0 seconds means a single look.
void RunUntilTappable(Playtest& game, const Arguments& arguments, Json&) {
    const std::string& id = arguments.Text(0);
    if (!game.WaitUntil([&] { return Hands::CanTap(id); }, arguments.Seconds(1))) {
        // The second argument goes in as text, so the message repeats the number as it was typed.
        throw CommandError(fmt::format("{} cannot be tapped after {} seconds", id, arguments.Text(1)));
    }
}

void Tap(Playtest& game, const Arguments& arguments, Json&) { game.Hands().Tap(arguments.Text(0)); }
void Press(Playtest& game, const Arguments& arguments, Json&) { game.Hands().Press(arguments.Text(0)); }
void Release(Playtest& game, const Arguments& arguments, Json&) { game.Hands().Release(arguments.Text(0)); }
void Drag(Playtest& game, const Arguments& arguments, Json&) { game.Hands().Drag(Pair(arguments)); }
void TapKey(Playtest& game, const Arguments& arguments, Json&) { game.Hands().TapKey(arguments.Named<Key>(0)); }
void Monkey(Playtest& game, const Arguments& arguments, Json& answer) {
    Json modes = Json::List();
    // They come from a set, so each mode is listed once, in the order of the enum and not of play.
    for (const GameType mode : RunMonkey(game, arguments.Seconds(0))) modes.Add(EnumName(mode));
    answer.Set("modes", modes);
}

// Stick runs no frame of its own, so one is run here for the game to feel it. The stick stays held
// during the commands that follow, until it is let go.
void Stick(Playtest& game, const Arguments& arguments, Json&) {
    if (!game.Hands().Stick(Pair(arguments))) throw CommandError("there is no joystick to hold");
    game.Frame();
}

} // namespace

std::vector<Command> InputCommands() {
    return {
        {"wait S", "Run S seconds", RunFor},
        {"until ID S", "Run until the control can be tapped; fail after S seconds", RunUntilTappable},
        {"tap ID", "Tap a control, scrolling to it if it is in a list", Tap},
        {"press ID", "Put a finger on a control", Press},
        {"release ID", "Lift that finger", Release},
        {"stick X Y", "Hold the joystick there; 0 0 lets go", Stick},
        {"drag DX DY", "Swipe the camera area, in pixels to the right and up", Drag},
        {"key NAME", "Press and release a key", TapKey},
        {"monkey S", "Play at random for S seconds", Monkey},
    };
}
