// The HUD of a lava round: the countdown along the top that announces each stage, jump under the right
// thumb with the jetpack's up and down beside it while the jetpack is on, three boosters down the left
// edge, and the menu buttons. Settings pause the round before they open.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sequence.h"
#include "framework/core/EventManager.h"
#include "game/Forward.h"
#include "game/ui/InGameBase.h"

class Text;
class UIManager;

namespace LavaMode {

class LMInGamePanel final : public InGameBase {
public:
    /// Shows textFirst, the seconds left and textSecond, once a second from `time` down to 1, then hides
    /// and calls `callback`. A new countdown replaces the last.
    void CountDown(std::string textFirst, float time, std::string textSecond, std::function<void()> callback);
    /// Stops the countdown, without its callback, and hides it.
    void HideCountDown();
    void ShowPanel() { Show(); }
    void HidePanel();
    void Resume() { _isPause = false; }

    void Jump();
    void OnSetting() override;
    void ShowLeaderBoard();

    Ref<Text> _txtCountDown;
    Ref<SceneObject> _btnJetpackUp, _btnJetpackDown;
    Ref<BtnBooster> _btnBoosterJetPack, _btnBoosterSpeedUp, _btnBoosterShield;
    bool _isPause = false;

private:
    void OnUpdate() override;
    void ShowCountDownText(bool show);
    Sequence CountDownSteps(std::string textFirst, float time, std::string textSecond, std::function<void()> callback);

    SequenceHandle _countDownSequence;
};

/// The mode's own end panels, which the round leaves to the shared win and lose panels.
class LMLosePanel final : public EndGameBase {};
class LMVictoryPanel final : public EndGameBase {};

/// Whether the player is in the lava, and whether it has finished rising.
struct LavaEvent : GameEvent {
    LavaEvent(bool isPlayerInLava, bool isRaiseFinish) : IsPlayerInLava(isPlayerInLava), IsRaiseFinish(isRaiseFinish) {}
    bool IsPlayerInLava;
    bool IsRaiseFinish;
};

/// Adds the HUD below the manager, and links it.
void BuildLavaPanel(UIManager& ui);

} // namespace LavaMode
