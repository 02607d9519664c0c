/*
 * Loads and saves the progress of the game modes as integers in the preference store. Each value
 * has one constant, used by both the constructor and Save, so reading and writing cannot drift
 * apart in key or limits. Changes stay in memory until Save is called. The resets change memory
 * and then raise an event, and Spend saves by itself.
 */
#include "game/profiles/ModeProfiles.h"

#include <utility>

#include "engine/storage/Prefs.h"
#include "game/events/GameEvents.h"
#include "game/profiles/StoredValues.h"

namespace {
using ToiletWarKeys = ToiletWarProfile::ToiletWarProfileParamater;

// These constants name the stored keys, so changing a key cuts existing progress off from its
// profile.
constexpr StoredInt kLavaMap{LavaMode::Profile::Level, 1, 1, LavaMode::LMProfile::kMapCount};
constexpr StoredInt kSkyvaultLevel{SkyvaultProfile::SkyvaultProfileParams::Level, 0, 0, kMostProgress};
constexpr StoredInt kPrisonCheckpoint{PlayerPrefParamater::check_point, 0, 0, kMostProgress};
constexpr StoredInt kPrisonWeapon{PlayerPrefParamater::weapon, int(WeaponType::None), 0, int(WeaponType::Pickaxe)};
constexpr StoredInt kPrisonPlayTime{PlayerPrefParamater::playTime, 1, 0, kMostProgress};
constexpr StoredInt kToiletWarLevel{ToiletWarKeys::CurrentLevel, 1, 1, kMostProgress};
constexpr StoredInt kCameramanFree{ToiletWarKeys::CameramanFree, 1};
constexpr StoredInt kFruitHealthFree{ToiletWarKeys::FruitHealthFree, 1};
constexpr StoredInt kColorRunLevel{ColorRunProfiler::k_Level, 0, 0, kMostProgress};
constexpr StoredInt kBikeCheckpoint{BikeMasterProfile::PlayerPrefParamater::check_point, 0, 0, kMostProgress};
} // namespace

LavaMode::LMProfile::LMProfile() : Level(kLavaMap.Read()) {}
void LavaMode::LMProfile::Save() const { kLavaMap.Write(Level); }

SkyvaultProfile::SkyvaultProfile() : Level(kSkyvaultLevel.Read()) {}
void SkyvaultProfile::Save() const { kSkyvaultLevel.Write(Level); }

// Until this mode has a checkpoint key of its own, it starts from the one stored for
// BikeMasterProfile. Save writes its own key, which is read from then on.
IronwardProfile::IronwardProfile()
    : checkPoint((Prefs::HasKey(kPrisonCheckpoint.key) ? kPrisonCheckpoint : kBikeCheckpoint).Read()),
      weapon(kPrisonWeapon.Read()), playTime(kPrisonPlayTime.Read()) {}

void IronwardProfile::Save() const {
    kPrisonCheckpoint.Write(checkPoint);
    kPrisonWeapon.Write(weapon);
    kPrisonPlayTime.Write(playTime);
}

void IronwardProfile::Reset() {
    checkPoint = 0;
    weapon = int(WeaponType::None);
    // Raised after the fields are cleared, so listeners see checkpoint 0 and no weapon. The play
    // time is kept, and nothing is saved here.
    onReset();
    EventManager::Instance().Raise(CheckPointCompleteEvent(0));
}

ToiletWarProfile::ToiletWarProfile()
    : currentLevel(kToiletWarLevel.Read()), CameramanFree(kCameramanFree.Read() == 1),
      FruitHealthFree(kFruitHealthFree.Read() == 1) {}

void ToiletWarProfile::Save() const {
    kToiletWarLevel.Write(currentLevel);
    // A bool is written as 1 or 0, which matches the constructor's comparison with 1.
    kCameramanFree.Write(CameramanFree);
    kFruitHealthFree.Write(FruitHealthFree);
}

bool ToiletWarProfile::Spend(bool& isFree) {
    // Takes the free use and clears the flag in one step: the first call returns true and saves,
    // the next returns false and writes nothing. The flag must be a member of this profile, or
    // Save would not store it.
    if (!std::exchange(isFree, false)) return false;
    Save();
    return true;
}

ColorRunProfiler::ColorRunProfiler() : Level(kColorRunLevel.Read()) {}
void ColorRunProfiler::Save() const { kColorRunLevel.Write(Level); }

// The same stored value is what IronwardProfile falls back on, so a change to its key or range
// affects both modes.
BikeMasterProfile::BikeMasterProfile() : checkPoint(kBikeCheckpoint.Read()) {}
void BikeMasterProfile::Save() const { kBikeCheckpoint.Write(checkPoint); }

void BikeMasterProfile::Reset() {
    checkPoint = 0;
    // The checkpoint is already 0 when listeners hear of it; storing that is left to Save.
    EventManager::Instance().Raise(CheckPointCompleteBikeEvent(0));
}
