#include "bench/BenchEntry.h"
#include "bench/CraftHavenTown.h"
#include "bench/Yard.h"

// Each mode adds its row here.
std::vector<BenchEntry> BenchEntries() {
    return {
        {.name = "yard", .start = StartYard, .frameBudget = 16.5},
        // On the first stretch, with a runner out and the whole course in view.
        {.name = "Skyvault",
         .enter =
             [](Playtest& game) {
                 game.Run("enter Skyvault");
                 game.Run("wait 4");
             }},
        // The lava rising, with every bot out and running.
        {.name = "LavaMode",
         .enter =
             [](Playtest& game) {
                 game.Run("enter LavaMode");
                 game.Run("wait 14");
             }},
        // A town furnished with a thousand stored pieces, with nearly all of its traffic out.
        {.name = "CraftHaven", .enter = EnterFurnishedTown},
        // A few seconds after the go sign, when every boss and bot is out and the first fights are on.
        {.name = "ToiletWar",
         .enter =
             [](Playtest& game) {
                 game.Run("enter ToiletWar");
                 game.Run("wait 6");
             }},
        // In the first countdown, when every bot is out and running for a tile.
        {.name = "ColorRun",
         .enter =
             [](Playtest& game) {
                 game.Run("enter ColorRun");
                 game.Run("wait 6.5");
             }},
        // When the doors have opened and the seekers are out hunting among the disguised hiders.
        {.name = "HideAndSeek",
         .enter =
             [](Playtest& game) {
                 game.Run("enter HideAndSeek");
                 game.Run("wait 33");
             }},
    };
}
