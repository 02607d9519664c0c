/*
 * Times the flood as a chain: the panel's countdown calls Flood, the tween's completion starts a
 * delay, and the delay ends the round as won. Stop, Pause and Resume act on the tween and the
 * delay, not on the countdown, which the panel runs.
 */
#include "modes/lava/Lava.h"

#include "engine/tween/TweenMaker.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/lava/LMGameController.h"
#include "modes/lava/ui/LMInGamePanel.h"

namespace LavaMode {

void Lava::Rise(int timeWait, int timeRise) {
    if (!_isRise) return;
    Stop();
    // The panel holds this callback and may outlive the lava, so it goes through a Ref that is
    // tested before use.
    const Ref<Lava> self(*this);
    Game::Ui().LmInGamePanel->CountDown("The floor will become lava in", float(timeWait), "seconds", [self, timeRise] {
        if (self) self->Flood(timeRise);
    });
}

void Lava::Flood(int timeRise) {
    Game::Ui().LmInGamePanel->CountDown("The floor is lava for", float(timeRise + kEndSeconds), "more seconds", {});
    _tweenRise = Tweens().MoveY(Object(), _target->Position().y, float(timeRise)).SetEase(Ease::Linear);
    _tweenRise.OnComplete([this] {
        _tweenDelayTime = DelayedCall(kEndSeconds, [] {
            Game::Player().playerHealth->IsPauseDrain = true;
            if (LMGameController* round = LMGameController::Instance.Get()) round->EndGame(true);
        });
    });
}

void Lava::Stop() {
    _tweenRise.Kill();
    _tweenDelayTime.Kill();
}

void Lava::Pause() {
    _tweenRise.Pause();
    _tweenDelayTime.Pause();
}

void Lava::Resume() {
    _tweenRise.Play();
    _tweenDelayTime.Play();
}

void Lava::ResetToStart() {
    Stop();
    Object().SetPosition(_pointStart);
}

} // namespace LavaMode
