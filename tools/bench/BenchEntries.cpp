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
        // In the guards' hall, with both guards on their rounds and the rooms round it shown.
        {.name = "Ironward",
         .enter =
             [](Playtest& game) {
                 game.Run("enter Ironward");
                 for (int i = 0; i < 4; ++i) game.Run("debug NextCheckPointIronward");
                 game.Run("wait 1");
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
        // The factory: a bar sweeping across the way ahead, and the bike riding at it.
        {.name = "BikeMaster",
         .enter =
             [](Playtest& game) {
                 game.Run("ads none");
                 game.Run("enter BikeMaster");
                 for (int checkpoint = 0; checkpoint < 31; ++checkpoint) game.Run("debug NextCheckpointBike");
                 game.Run("until RatingPanel.btRate:false 3");
                 game.Run("tap RatingPanel.btRate:false");
                 game.Run("wait 3");
                 game.Run("stick 0 0.5");
                 game.Run("wait 0.5");
             }},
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
