// Fifty stretches between 51 checkpoints, in five lands that grow harder: a seaside of ramps and bends, a
// timber yard of planks and twin rails, a canyon of gaps, a factory of sweeping bars and ferries, and a
// crystal peak that mixes them all. The sea under all of it is a kill floor.
#include "modes/bike_master/scenes/BikeCourse.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/SceneIndex.h"
#include "game/manager/Game.h"
#include "game/player/CharacterModel.h"
#include "game/scenery/Pieces.h"
#include "modes/bike_master/BikeMasterController.h"
#include "modes/bike_master/CheckPointBike.h"
#include "modes/bike_master/scenes/TrackKit.h"

namespace {

constexpr float kSeaLevel = -8;
constexpr float kSideways = 3;

/// Right, then left, then right again: every bend asks for the stick.
float Side(int stretch) { return stretch % 2 == 0 ? kSideways : -kSideways; }

void Seaside(Track& track, int k) {
    // 0 to 9: wide roads, ramps and bends.
    const float rise = 0.6f + 0.12f * float(k);
    track.Road(6).Bend(Side(k), 10 + float(k % 3) * 2).Road(4);
    track.Slope(6, rise).Road(3).Slope(6, -rise);
    if (k >= 5) track.Bend(-Side(k), 9);
    track.Road(5);
    track.Beside("bm_buoy", {-7, kSeaLevel - track.Cursor().y, -6}).Beside("cloud", {14, 6, 0}, float(k) * 40, 1.4f);
    if (k % 2 == 0) track.Island("tree", {9, -3, -8}, 1.3f);
}

void TimberYard(Track& track, int k) {
    // 10 to 19: planks that narrow, and twin rails after checkpoints 11 and 17.
    if (k == 11 || k == 17) {
        track.Road(4).TwinRails(k == 11 ? 20 : 26).Road(4);
        return;
    }
    const float width = 2.2f - 0.1f * float(k - 10);
    track.Road(4).Plank(8, width).Bend(Side(k) * 0.7f, 8, width).Plank(6, width);
    if (k >= 15) track.Gap(1.6f + 0.1f * float(k - 15), 5, 0, width + 0.6f);
    track.Road(4);
    track.Island("pine", {-8, -3, -4}, 1.6f).Island("pine", {8, -2, -12}, 1.4f);
}

void Canyon(Track& track, int k) {
    // 20 to 29: gaps to hop, that widen and climb, and glowing strips that kill.
    const float gap = 2.4f + 0.22f * float(k - 20);
    track.Road(6).Gap(gap, 6).Road(2);
    track.Gap(gap * 0.8f, 6, 0.4f + 0.05f * float(k - 20));
    if (k % 2 == 1) track.Lava(8, 1.6f + 0.1f * float(k - 20));
    track.Bend(Side(k), 8).Road(4);
    track.Island("bm_cactus", {-8, -4, -6}).Island("rock", {9, -3.5f, -3}, 2);
}

void Factory(Track& track, int k) {
    // 30 to 39: sweeping bars, ferries over gaps, and bends between them.
    const float seconds = 2 - 0.08f * float(k - 30);
    track.Road(4).Sweeper(10, seconds).Road(7);
    if (k % 2 == 0) {
        track.FerryGap(9 + 0.3f * float(k - 30), 2.6f);
    } else {
        track.Bend(Side(k), 9).Gap(3, 5);
    }
    if (k >= 35) track.Road(3).Sweeper(8, seconds);
    track.Road(4);
    track.Beside("bm_gear", {-9, 2, -4}).Island("bm_chimney", {10, -6, -8});
}

void CrystalPeak(Track& track, int k) {
    // 40 to 49: all of it, narrower and faster.
    const float width = 1.8f - 0.04f * float(k - 40);
    track.Road(4).Plank(6, width).Gap(3.2f + 0.08f * float(k - 40), 5, 0.3f, 3);
    track.Road(4, 3).Sweeper(9, 1.6f).Bend(Side(k), 8, 3);
    if (k % 3 == 0) track.Road(7, 3).FerryGap(9, 2.2f);
    if (k % 3 == 1) track.Lava(8, 2);
    track.Slope(5, 0.8f, 3).Road(3);
    track.Island("bm_crystal", {-8, -3, -4}, 1.6f).Island("bm_crystal", {8, -2, -9}, 1.2f);
}

constexpr TrackTheme kSeaside{Color::Hex(0xF6DFA4), Color::Hex(0xFF9E5E), Color::Hex(0xC98A4B), kWhite};
constexpr TrackTheme kTimberYard{Color::Hex(0xB98A5E), Color::Hex(0x6CC24A), Color::Hex(0xD9A066),
                                 Color::Hex(0xB9C3D3)};
constexpr TrackTheme kCanyon{Color::Hex(0xE8A66A), Color::Hex(0xFF8A3D), Color::Hex(0xC98A4B), kWhite};
constexpr TrackTheme kFactory{Color::Hex(0xB5B5C4), Color::Hex(0xFFC93A), Color::Hex(0x8E8E9E), Color::Hex(0xC9D2E0)};
constexpr TrackTheme kCrystalPeak{Color::Hex(0xCFC4F5), Color::Hex(0x9B7BFF), Color::Hex(0xB8A6F2), kWhite};

void BuildCourse(SceneObject& root) {
    SceneObject& game = root.AddChild("BikeMaster");
    auto& course = game.Add<BikeMasterController>();
    course.bikeTemplate = Game::Pool().Bike;
    auto& checkPoints = game.Add<CheckPointControllerBike>();
    auto& route = game.Add<BikeRoute>();

    Track track(root, checkPoints, route);
    track.seaLevel = kSeaLevel;
    struct Land {
        const TrackTheme& theme;
        void (*stretch)(Track&, int);
        std::string_view landmark;
    };
    const Land lands[] = {{kSeaside, Seaside, "bm_lighthouse"},
                          {kTimberYard, TimberYard, "bm_watertower"},
                          {kCanyon, Canyon, "bm_arch"},
                          {kFactory, Factory, "bm_factory"},
                          {kCrystalPeak, CrystalPeak, "bm_peak"}};
    for (int k = 0; k < 50; ++k) {
        const Land& land = lands[k / 10];
        track.SetTheme(land.theme);
        // Each land's landmark stands in the sea where it begins, to be seen from its first checkpoint.
        if (k % 10 == 0) track.Island(land.landmark, {k % 20 == 0 ? 15.0f : -15.0f, -4, 70}, 1.4f);
        track.Checkpoint();
        land.stretch(track, k);
    }
    track.Finish();
    checkPoints.Validate();

    // The sea, and under all of it a kill floor.
    const float length = track.Cursor().z + 80;
    Ground(root, {.at = {0, kSeaLevel, length / 2 - 40}, .size = {160, 1, length}, .color = Color::Hex(0x3FA7D6)});
    SceneObject& floor = root.AddChild("KillFloor", {0, kSeaLevel + 0.5f, length / 2 - 40});
    floor.Add<BoxCollider>(Vec3{400, 2, length + 200}, Vec3{0, 0, 0}).SetTrigger();
    floor.Add<DiePointBike>();
}

} // namespace

void RegisterBikeCourse() { Scenes::Register({SceneIndex::BikeMaster, "BikeMaster", BuildCourse}); }

TexturePtr BikeCardPicture() {
    const auto build = [](SceneObject& stage) {
        BuildCourse(stage);
        SceneObject& bike = AddModel(stage, "bike", {0, 0, 9});
        bike.SetLocalEuler({0, -20, 0});
        CharacterModel& rider = AddCharacter(bike, CharacterRole::Extra);
        rider.Object().SetLocalPosition({0, 0.1f, -0.16f});
        rider.animator->Pose("pedal", 0.3f);
    };
    const LightingData& lighting = Game::Config().lightingDataCollection.lightingData.at(GameType::BikeMaster);
    return PictureOf(build, PictureSettings::Scenic(192, 166, {-4.5f, 3.2f, 3}, {0.5f, 0.8f, 14}, lighting));
}
