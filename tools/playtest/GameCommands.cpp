#include "game/manager/DebugOptions.h"
#include "playtest/Command.h"
#include "playtest/Playtest.h"

namespace {

void RunDebugEntry(Playtest& game, const Arguments& arguments, Json&) {
    const DebugOptions& options = DebugOptions::Current();
    std::vector<std::string_view> names;
    for (const DebugOptions::Entry& entry : options.Entries()) names.push_back(entry.name);
    options.Run(names[arguments.OneOf(0, names)]);
    game.Frame();
}

} // namespace

std::vector<Command> GameCommands() {
    return {
        {"debug ENTRY", "Run an entry of the debug console", RunDebugEntry},
    };
}
