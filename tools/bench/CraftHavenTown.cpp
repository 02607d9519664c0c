/*
 * Writes a grid of furniture records and their key list to Prefs, replaces the profile's
 * CraftHavenProfiler, and only then enters the mode and waits.
 */
#include "bench/CraftHavenTown.h"

#include <fmt/format.h>

#include "engine/base/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "game/manager/Game.h"

namespace {
constexpr int kPieces = 1000;
constexpr int kRow = 32;
constexpr float kSpacing = 1.5f;
constexpr int kKinds = 66;
} // namespace

void EnterFurnishedTown(Playtest& game) {
    std::string keys;
    for (int i = 0; i < kPieces; ++i) {
        // Column 0 lies at (0 - 16) * 1.5 = -24 and column 31 at 22.5; z moves on one row after 32
        // pieces, by integer division.
        const float x = (float(i % kRow) - kRow / 2.0f) * kSpacing;
        const float z = (float(i / kRow) - kRow / 2.0f) * kSpacing;
        const auto kind = Interior(1 + i % kKinds);
        Prefs::SetString(fmt::format("CH{}", i),
                         fmt::format("{},{},{}:0.15:{},0:{}:0,1:1:1", i, EnumName(kind), x, z, (i * 90) % 360));
        keys += (i ? "," : "") + std::to_string(i);
    }
    Prefs::SetString("CHKey", keys);
    Game::Profile().CraftHavenProfiler = CraftHavenProfiler();
    game.Run("enter CraftHaven");
    game.Run("wait 26");
}
