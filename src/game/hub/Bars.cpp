/*
 * Keeps two counters in step with the game by listening for events. The events only say that
 * something changed: both handlers ignore their content and read the current value afresh, so a
 * missed event is made good by the next one.
 */
#include "game/hub/Bars.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/manager/GameManager.h"

namespace {
constexpr float kPulseSeconds = 0.2f;
constexpr float kPulseScale = 1.5f;
constexpr Color kPulseColor{0, 1, 0, 1};
} // namespace

void BarPanel::OnStart() {
    EventManager::Instance().AddListener(*this, &BarPanel::OnAddGold);
    // Calls the handler with an empty event to fill in the text before the first change.
    OnAddGold({});
}

void BarPanel::OnAddGold(const AddGoldEvent&) { txGold->text = std::to_string(Game::Profile().Gold); }

void CupPanel::OnEnable() {
    EventManager::Instance().AddListener(*this, &CupPanel::OnAddGold);
    ShowRank();
}

void CupPanel::ShowRank() { txGold->text = fmt::format("#{0}", GameManager::GetRank()); }

void CupPanel::OnAddGold(const AddCupEvent&) {
    // A pulse that began in the middle of another would take green for the text's own colour.
    pulse.Complete();
    ShowRank();
    const TweenMaker tweens = Tweens();
    // Grows and turns green for 0.2 seconds, then goes back in another 0.2. The final tint takes
    // its target from the text's colour now, before the timeline has changed it.
    pulse = tweens.Timeline()
                .Append(tweens.Scale(txGold->Object(), kPulseScale, kPulseSeconds))
                .Join(tweens.Tint(*txGold, kPulseColor, kPulseSeconds))
                .Append(tweens.Scale(txGold->Object(), 1, kPulseSeconds))
                .Join(tweens.Tint(*txGold, txGold->color, kPulseSeconds))
                .OnComplete([this] { ShowRank(); });
}
