/*
 * Asks for a rating from two sides: a win calls ShowInfo, and CountDownShowRate starts a timer.
 * Both go through Open, which notes the win panel to reveal afterwards, if there is one. Once
 * stateShow is 1, neither opens the panel again.
 */
#include "game/hub/RatingPanel.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/core/WaitUtils.h"
#include "game/hub/WinPanel.h"
#include "game/profiles/StoredValues.h"
#include "services/ads/AdManager.h"
#include "services/extend/AppReviewManager.h"

namespace {
constexpr StoredInt kHasRated{"rating"};
}

void RatingPanel::OnStart() { stateShow = kHasRated.Read(); }

// Asking uses up the mode's turn: the key is stored before true is returned, so a second call for
// that mode gives false. HideAndSeek is never due and stores no key.
bool RatingPanel::CheckShow(GameType gameType) {
    const std::string key = fmt::format("rate_{}", EnumName(gameType));
    if (gameType == GameType::HideAndSeek || Prefs::HasKey(key)) return false;
    Prefs::SetInt(key, 1);
    return true;
}

bool RatingPanel::ShowInfo(GameType gameType, WinPanel* baseUI) {
    if (stateShow == 1 || !CheckShow(gameType)) return false;
    Log::Info("Show Rating");
    Open(baseUI);
    return true;
}

void RatingPanel::CountDownShowRate() {
    if (stateShow == 1) return;
    tweneer.Kill();
    // Minutes become seconds here: the default of 1 gives 60.
    tweneer = DelayedCall(timeShow * 60, [this] {
        // It must not displace a prompt that a win is waiting behind.
        if (stateShow == 1 || IsVisible()) return;
        Open(nullptr);
        Log::Info("show craftHaven");
    });
}

void RatingPanel::Open(WinPanel* baseUI) {
    for (const Ref<SceneObject>& star : stars) star->SetActive(false);
    _baseUI = baseUI;
    Show();
    AdManager::Instance->Hide(AdsType::MREC);
}

void RatingPanel::btRate(bool isRateTrue) {
    if (answer) return;
    if (isRateTrue) kHasRated.Write(stateShow = 1);
    answer = StartSequence(LightStars(isRateTrue));
}

Sequence RatingPanel::LightStars(bool isRateTrue) {
    // With five stars, true lights all five and false only the first four.
    for (std::size_t i = 0; i < stars.size() - (isRateTrue ? 0 : 1); ++i) {
        co_await WaitUtils::Wait0p05Sec;
        stars[i]->SetActive(true);
    }
    co_await WaitUtils::Wait1Sec;
    if (isRateTrue) {
        AppReviewManager::Instance->RateAndReview();
    } else {
        AdManager::Instance->Show(AdsType::Interstitial, {}, "rating");
    }
    btClose();
}

void RatingPanel::btClose() {
    // _baseUI is emptied before the reveal, so closing again cannot reveal the same win twice.
    if (const Ref<WinPanel> win = std::exchange(_baseUI, nullptr)) win->Reveal();
    Hide();
}

void RatingPanel::Dismiss() {
    StopShowRate();
    // The sequence ends in btClose, which must not run after the panel has been dismissed.
    answer.Stop();
    _baseUI = nullptr;
    Hide();
}
