#include "engine/platform/Device.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"
#include "services/local/LocalServices.h"

namespace {

void SetAds(Playtest&, const Arguments& arguments, Json&) { LocalServices::Get().ads = arguments.Named<AdOutcome>(0); }

void SetNetwork(Playtest& game, const Arguments& arguments, Json&) {
    Device::SetNetwork(arguments.IsOn(0) ? Reachability::LocalNetwork : Reachability::None);
    game.Frame();
}

void SetFocus(Playtest& game, const Arguments& arguments, Json&) {
    Device::SetFocus(arguments.IsOn(0));
    game.Frame();
}

void Resize(Playtest& game, const Arguments& arguments, Json&) {
    const std::optional<ScreenSize> size = ScreenSize::Parse(arguments.Text(0));
    if (!size) throw CommandError("\"" + arguments.Text(0) + "\" is not a size such as 1280x720");
    Screen::SetSize(*size);
    game.Frame();
}

} // namespace

std::vector<Command> DeviceCommands() {
    return {
        {"ads OUTCOME", "What becomes of full-screen ads: watch, skip, none, fail or manual", SetAds},
        {"network on|off", "Whether the device reports a network", SetNetwork},
        {"focus on|off", "Whether the game has the focus", SetFocus},
        {"resize WxH", "Give the screen another size", Resize},
    };
}
