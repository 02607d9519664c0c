/*
 * Coins and cups follow one path: the field takes the saturating sum, an event carries the amount
 * asked for, and Save comes last. Every such change therefore writes all the modes' progress and
 * both counters, not just the one that moved.
 */
#include "game/profiles/PlayerProfile.h"

#include "engine/base/Log.h"
#include "game/events/GameEvents.h"
#include "game/profiles/StoredValues.h"

namespace {
// Its lowest value is 0, so a negative amount in the store reads as 0; kCups has no such floor.
constexpr StoredInt kGold{PlayerProfile::PlayerProfileParamater::Gold, 0, 0};
constexpr StoredInt kCups{PlayerProfile::PlayerProfileParamater::Cup};
} // namespace

PlayerProfile::PlayerProfile(const ShopData& shopData)
    : Gold(kGold.Read()), CupPoint(kCups.Read()), ShopProfile(shopData) {}

// With 50 gold, -50 leaves 0 and passes, while -60 leaves -10 and is refused. Saturation keeps a
// huge gain from wrapping round to a negative sum and being refused.
bool PlayerProfile::CheckGold(int amount) const { return SaturatingAdd(Gold, amount) >= 0; }

void PlayerProfile::AddGold(int amount, SceneObject* source) {
    if (!CheckGold(amount)) return Log::Info("Not enough gold");
    Gold = SaturatingAdd(Gold, amount);
    EventManager::Instance().Raise(AddGoldEvent{.gold = amount, .source = source});
    Save();
}

void PlayerProfile::AddCupPoint(int amount, SceneObject* source) {
    Log::Info("Before AddCupPoint: CupPoint = {0}, Amount = {1}", CupPoint, amount);
    // Nothing is refused here: a negative amount may take the cups below zero, and kCups reads
    // such a value back.
    CupPoint = SaturatingAdd(CupPoint, amount);
    Log::Info("After AddCupPoint: CupPoint = {0}", CupPoint);
    EventManager::Instance().Raise(AddCupEvent{.cup = amount, .source = source});
    Save();
}

int PlayerProfile::GetLevel(GameType type) const {
    switch (type) {
    case GameType::Skyvault: return SkyvaultProfile.Level;
    case GameType::LavaMode: return LavaModeProfile.Level;
    case GameType::Ironward: return IronwardProfile.checkPoint;
    case GameType::ToiletWar: return ToiletWarProfile.currentLevel;
    case GameType::ColorRun: return ColorRunProfiler.Level;
    case GameType::BikeMaster: return BikeMasterProfile.checkPoint;
    default: return 0;
    }
}

void PlayerProfile::Save() const {
    LavaModeProfile.Save();
    SkyvaultProfile.Save();
    IronwardProfile.Save();
    ToiletWarProfile.Save();
    ColorRunProfiler.Save();
    BikeMasterProfile.Save();
    kGold.Write(Gold);
    kCups.Write(CupPoint);
}
