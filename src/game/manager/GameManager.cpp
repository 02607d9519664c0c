/*
 * Reads the tables and sets up the object templates in the constructor; Init then makes the
 * profile and has every registered mode load into this manager. Gold and cups that fly in are
 * added by the callback handed to RewardFlyController, not when the flight is requested. The
 * profile is saved when the app loses focus or quits, and when a Toilet War level is set. Paid ad
 * events are passed on to the attribution service.
 */
#include "game/manager/GameManager.h"

#include "engine/platform/Device.h"
#include "engine/scene/Engine.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/FlagDataCollection.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/effects/Effects.h"
#include "game/events/GameEvents.h"
#include "game/hub/RewardFlyController.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/ModeFlow.h"
#include "game/manager/UIManager.h"
#include "game/player/PlayerTemplate.h"
#include "game/profiles/StoredValues.h"
#include "services/Services.h"
#include "services/ads/AdsService.h"
#include "services/tracking/AnalyticsService.h"

namespace {
constexpr int kIosOutfit = 16;
}

GameManager::GameManager()
    : Pool(std::make_unique<::Pool>()), GameConfig(std::make_unique<::GameConfig>()),
      ShopData(ContentNode::Load("tables/shop.json")),
      FlagDataCollection(std::make_unique<::FlagDataCollection>(ContentNode::Load("tables/flags.json"))) {
    for (const std::string& name : GameConfig->playerNames) rawNameAI.nameAiCollections.push_back({name});
    // Neither object is built yet. The templates only hold the build functions, and
    // GameController::LoadGame instantiates them when it finds no player or no camera rig.
    Pool->player = {"Player", BuildPlayer};
    Pool->followPlayer = {"FollowPlayer", FollowPlayer::Build};
    FillEffectTemplates(*Pool);
}

// Defined here because the header only declares FlagDataCollection, and a unique_ptr needs the
// complete type to delete it.
GameManager::~GameManager() = default;

void GameManager::Init() {
    // Made before the modes load, since each of them receives this manager and may reach for the
    // profile. It takes the shop table, which the constructor has already read.
    PlayerProfile = std::make_unique<::PlayerProfile>(ShopData);
    Device::SetTargetFrameRate(kFramesPerSecond);
    Device::SetVerticalSync(false);
    // Goes only through the flows registered by now; one that is registered later does not get its
    // Load from here.
    for (ModeFlow* mode : Modes::All()) mode->Load(*this);
}

void GameManager::OnStart() { EventManager::Instance().AddListener(*this, &GameManager::AdsRevPaidEventCallback); }

// The manager stands in as the owner here; with an empty onComplete the owner's life is not even
// tested.
void GameManager::AddGoldFx(int gold) { AddGoldFx(gold, *this, {}); }

void GameManager::AddGoldFx(int gold, const Tracked& owner, std::function<void()> onComplete) {
    // The owner is kept by identity and not by reference, because it may be destroyed while the
    // coins are in flight. The gold is added before the tests, so the player receives it even if
    // the owner is gone; only onComplete is dropped.
    RewardFlyController::Instance->PlayCoinAttaction([this, gold, onComplete, ownerId = owner.Identity()] {
        AddGold(gold);
        if (onComplete && ownerId.IsAlive() && !Engine::Get().IsQuitting()) onComplete();
    });
}

void GameManager::AddGoldFX_Haven(int gold) {
    RewardFlyController::Instance->PlayCoinAttaction_Haven([this, gold] { AddGold(gold); });
}

void GameManager::AddCupFx(int cup) {
    RewardFlyController::Instance->PlayCupAttaction(
        [cup] { Game::Ui().LeaderBoardPanel->leaderboardManager->AddPlayerCups(cup); });
}

void GameManager::SetLevelToiletWar(int level) {
    PlayerProfile->ToiletWarProfile.currentLevel = level;
    PlayerProfile->Save();
}

int GameManager::GetRank() { return StoredInt{kRankKey, kUnranked, 1, kUnranked}.Read(); }

void GameManager::VerifyProfileIOS() {
    if (GameConfig->IsIos) UsingCharactorIos();
}

void GameManager::UsingCharactorIos() {
    EventManager::Instance().Raise(OutFitChangeEvent(AccessoryType::Premium, kIosOutfit));
}

void GameManager::AdsRevPaidEventCallback(const AdsRevPaidEvent& e) {
    Services::Attribution().LogAdRevenue({.mediationNetwork = std::string(Services::Ads().Name()),
                                          .currency = "USD",
                                          .revenue = e.info.revenue,
                                          .adUnit = e.info.adUnitIdentifier,
                                          .network = e.info.networkName,
                                          .placement = e.info.placement});
}

void GameManager::OnAppFocus(bool hasFocus) {
    // Focus can be lost before Init has made the profile, and then there is nothing to save.
    if (!hasFocus && PlayerProfile) PlayerProfile->Save();
}

void GameManager::OnAppQuit() { PlayerProfile->Save(); }
