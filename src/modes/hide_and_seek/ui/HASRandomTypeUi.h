// The role roulette that opens every round: the hider's and the seeker's pictures swap faster, then
// slower, and stop on the player's role; for a moment a rewarded ad offers the other side.
#pragma once

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"

class Text;

class HASRandomTypeUi final : public BaseUI {
public:
    /// Starts the roulette, unless one is running.
    void SetInfo();
    /// The change-side offer.
    void ChangeSide();
    Sequence RandomType();
    Sequence ToggleActiveState(float wait, int iterations);
    void UpdateValueType();
    /// Gives the player the role of the picture shown.
    void SetTypeForPlayer();
    void ToggleCurrentMode();
    /// The role is applied: the HUD of the role comes, and the round spawns.
    void HideInfo();
    /// Stops a roulette that runs, for the way home: the next visit deals anew.
    void StopRoulette();
    void OpenSetting();

    Ref<SceneObject> imgHider, imgSeeker;
    Ref<SceneObject> btnChangeSide;
    Ref<Text> txtType;
    bool isOn = false;
    Ref<SceneObject> currentMode;

    /// Of 100 rounds, how many show the hider first, and so deal the seeker.
    static constexpr int kHiderFirstPercent = 21;
    static constexpr float kOfferSeconds = 2.5f;
    static constexpr float kApplySeconds = 4;
    static constexpr float kHideSeconds = 0.5f;
    /// After the change-side ad's reward, the new role shows for this long before it is applied.
    static constexpr float kAfterAdSeconds = 1.5f;

private:
    void ApplyRole();
    bool isApplied = true;
    bool SeekerShown() const { return imgSeeker->IsActiveSelf(); }
    Tween hideOffer, apply, close;
};

/// The popup of the seekers' win, and of the hiders' win, which lead to the win or the lose panel.
class HASResultUi : public BaseUI {
public:
    void SetInfo();
    void Close();
    /// Hides it without going on to the win or lose panel, for the way home.
    void Dismiss();

    static constexpr float kShowSeconds = 3;

protected:
    /// Whether the player is on the side that won.
    virtual bool PlayerWon() const = 0;
    virtual void HideRoleHud();

private:
    void OpenEndPanel();

    /// The close after a while, and then the win or lose panel.
    Tween closing;
};

class SeekerWinUi final : public HASResultUi {
    bool PlayerWon() const override;
};

class HidderWinUi final : public HASResultUi {
    bool PlayerWon() const override;
};

/// Adds the roulette and both result popups below the manager, and links them.
void BuildHideAndSeekScreens(UIManager& ui);
