/*
 * Runs four independent panels that mostly watch for their own moment to appear: a stretch without
 * touches, a lost connection or a waiting notice about the save. The polling ones do so in
 * OnUpdate, which therefore has to run while they are hidden too.
 */
#include "game/hub/HomeOverlays.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "services/ads/AdManager.h"

namespace {
constexpr int kIdleWarningSeconds = 3;
constexpr float kNoticeSeconds = 8;
} // namespace

void IdleInterPanel::SetInfo() {
    isCoolDown = true;
    CoolDown();
}

void IdleInterPanel::CoolDown() {
    tweener.Kill();
    Hide();
    txCoolDown->Object().SetActive(false);
    const auto seconds = float(distanceToBreak);
    // Counts from `distanceToBreak` to 0 in as many seconds, so the value is the time left.
    // Rounding up shows 3 from 3.0 down to just above 2.
    tweener = Tweens().Value(seconds, 0, seconds, [this](float left) { ShowCount(int(std::ceil(left))); });
    tweener.SetEase(Ease::Linear);
}

void IdleInterPanel::ShowCount(int seconds) {
    // With the default of 10, the panel stays hidden for the first seven seconds.
    if (!isCoolDown || seconds > kIdleWarningSeconds) return;
    Show();
    txCoolDown->Object().SetActive(true);
    txCoolDown->text = std::to_string(seconds);
    if (seconds > 0) return;
    Log::Info("show inter idle");
    AdManager::Instance->ShowInterNow("idle_inter");
    // Starts the next wait, so a player who stays away gets another ad after the same time.
    CoolDown();
}

void IdleInterPanel::Close() {
    isCoolDown = false;
    tweener.Kill();
    Hide();
}

void IdleInterPanel::OnUpdate() {
    if (isCoolDown && Input::AnyPointerPressed()) CoolDown();
}

void InternetCheckPanel::OnUpdate() {
    // Stores the new state and compares the old one, so the panel only reacts to a change. As
    // IsNetwork starts true, starting offline counts as one.
    if (std::exchange(IsNetwork, Device::IsOnline()) == Device::IsOnline()) return;
    IsNetwork ? Hide() : Show();
}

void InternetCheckPanel::OnClickRetry() {
    // Resets the scale first, so that repeated taps do not start from an enlarged icon.
    Tweens().Scale(icon->SetLocalScale(1), 1.1f, 0.1f).SetEase(Ease::OutBack).SetClock(Clock::Real);
}

void CommingSoonPanel::OnHide() {
    AdManager::Instance->Show(AdsType::Interstitial, {}, "commingsoon_panel");
    Hide();
}

void SaveNoticePanel::OnUpdate() {
    // Taking a notice removes it from Prefs, so it waits there until the previous one has gone.
    if (IsVisible()) return;
    const std::optional<std::string> notice = Prefs::TakeNotice();
    if (!notice) return;
    message->text = *notice;
    Show();
    DelayedCall(kNoticeSeconds, [this] { Hide(); });
}
