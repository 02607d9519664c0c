/*
 * Runs the boot as one sequence: it waits for the remote configuration, applies it, waits for the
 * app-open ad, shows it and loads the hub. Both waits use one counter that OnUpdate advances, so
 * they must follow each other and never overlap.
 */
#include "game/hub/Loading.h"

#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "framework/core/WaitUtils.h"
#include "game/data/GameConfig.h"
#include "game/data/SceneIndex.h"
#include "game/manager/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"

namespace {
constexpr float kLongestWait = 15;
}

Sequence Loading::Boot() {
    Device::SetTargetFrameRate(GameManager::kFramesPerSecond);
    slider->fillAmount = 0;
    Tweens().Field(*slider, slider->fillAmount, 1, timeProgress);

    co_await WaitAtMost([] { return RemoteConfigManager::Instance->isFetchSuccess; });
    TrackingManager::TrackUserProperty("is_developer", "false");
    Game::Config().GetRemoteConfig();

    co_await WaitAtMost([] { return AdManager::Instance->IsLoaded(AdsType::AppOpen); });
    AdManager::Instance->ShowAdsOpenFirt();
    co_await WaitUtils::Wait0p5Sec;

    Scenes::Load(SceneIndex::Hub);
    AdManager::Instance->InitAdsInGame(true);
}

// Restarts the count, so each wait has its own 15 seconds; if both run out, they hold the boot for
// about 30.
Sequence Loading::WaitAtMost(bool (*isReady)()) {
    time_count = 0;
    co_await Until([&] { return isReady() || time_count > kLongestWait; });
}
