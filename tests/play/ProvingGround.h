// A park that tries the player's every move, played as a mode of its own: `enter Skyvault` reaches it from
// the home screen through the real card, and its pilot wins by following the route that the park lists.
#pragma once

#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/scenery/Pieces.h"
#include "playtest/Pilot.h"
#include "support/PlayTest.h"

class SceneObject;

namespace ProvingGround {
/// The card that leads to it. The park's own tests put its flow, scene and pilot in place of that mode's;
/// every other test, which starts the game afresh, plays the real mode.
inline constexpr GameType kMode = GameType::Skyvault;

// Its spots, away from the course, where a test can put the player.
inline const Vec3 kSpawn{0, 0, 0};
/// A lava pool, 6 by 6, with its top at ground level, and a second one that touches it.
inline const Vec3 kLava{-14, 0, 8};
inline const Vec3 kLavaBeside{-14, 0, 14};
/// A kerb 0.3 high, its front edge here, facing +z.
inline const Vec3 kKerb{-14, 0, -8};
/// A slope that rises 2 m over 4 m along +z, from its foot here.
inline const Vec3 kSlope{-14, 0, 24};
/// A wall with a ladder 4 high, its foot here, facing +z.
inline const Vec3 kLadderFoot{14, 0, -8};
inline constexpr float kLadderHeight = 4;
/// A trap pad, a pad that drops the player through the floor, and open sky for flying.
inline const Vec3 kTrap{14, 0, 8};
inline const Vec3 kGroundDie{24, 0, 8};
inline const Vec3 kOpenSky{-24, 0, -20};
/// Props in a row along +x from `kPropRow`, `kPropSpacing` apart, and how far what is seen of each reaches
/// towards -z from its middle.
struct PropSpot {
    const char* model;
    float seen;
};
inline constexpr PropSpot kProps[] = {
    {"tree", 0.225f}, {"ch_lamp", 0.075f}, {"prison_bunk", 1.04f}, {"ch_table_1", 0.45f}};
inline const Vec3 kPropRow{16, 0, -50};
inline constexpr float kPropSpacing = 6;

void Build(SceneObject& root);
/// Starts the game with the park in place of the mode.
void Start();
} // namespace ProvingGround

/// The game with the park, whose pilot stands in for the mode's while the test runs.
class ProvingGroundTest : public PlayTest {
protected:
    ProvingGroundTest();
    ~ProvingGroundTest() override;

    /// Through the home screen and the card, with the player standing on the spawn point.
    Player& EnterPark();

private:
    Pilots::Maker replacedPilot;
};
