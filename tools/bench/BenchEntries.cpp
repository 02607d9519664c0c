#include "bench/BenchEntry.h"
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
        // A few seconds after the go sign, when every boss and bot is out and the first fights are on.
        {.name = "ToiletWar",
         .enter =
             [](Playtest& game) {
                 game.Run("enter ToiletWar");
                 game.Run("wait 6");
             }},
    };
}
