// The HUD of a Toilet War round: the scoreboard of both sides and the time along the top, the ready and
// go signs, attack and jump under the right thumb, and three boosters down the left edge.
#pragma once

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"

class Text;
class UIManager;

class TWScoreboardControl final : public Component {
public:
    /// Minutes and seconds, as 01:59.
    void UpdateTime(float time);
    /// The allies and the bosses alive.
    void UpdateData();

    Ref<Text> txtHumanLive, txtZombieLive, txtTime;
};

class ToiletWarPanel final : public BaseUI {
public:
    /// Shows it with the scoreboard and the level.
    void SetInfo();
    void ShowReady();
    void ShowGo();
    void HideReadyGo();

    void Jump();
    void Attack();
    void OpenSetting();
    void OpenShop();
    void ShowLeaderBoard();

    Ref<Text> txtLevel;
    Ref<TWScoreboardControl> scoreboardControl;
    Ref<SceneObject> Ready, Go;
    Ref<BtnBooster> BtnBoosterShield, BtnBoosterScaleUp, BtnBoosterSpeedUp;
};

/// Adds the HUD below the manager, and links it.
void BuildToiletWarPanel(UIManager& ui);
