#include "game/manager/GameManager.h"

#include "engine/platform/Device.h"
#include "game/data/Pool.h"
#include "game/effects/Effects.h"
#include "game/profiles/StoredValues.h"

namespace {
constexpr int kFramesPerSecond = 60;
} // namespace

GameManager::GameManager() : Pool(std::make_unique<::Pool>()), ShopData(ContentNode::Load("tables/shop.json")) {}

GameManager::~GameManager() = default;

void GameManager::Init() {
    FillEffectTemplates(*Pool);
    PlayerProfile = std::make_unique<::PlayerProfile>(ShopData);
    Device::SetTargetFrameRate(kFramesPerSecond);
    Device::SetVerticalSync(false);
}

void GameManager::SetLevelToiletWar(int level) {
    PlayerProfile->ToiletWarProfile.currentLevel = level;
    PlayerProfile->Save();
}

int GameManager::GetRank() { return StoredInt{kRankKey, kUnranked, 1}.Read(); }

void GameManager::OnAppFocus(bool hasFocus) {
    if (!hasFocus && PlayerProfile) PlayerProfile->Save();
}

void GameManager::OnAppQuit() { PlayerProfile->Save(); }
