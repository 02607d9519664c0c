// What the hider's and the seeker's HUDs share: the countdown of the round and both sides' counts along
// the top, the capture board under them, the hint of the role, and the menu buttons.
#pragma once

#include <string>

#include "game/ui/InGameBase.h"

class Text;
class AnimTutorial;
class UIManager;

class HASMoveUi : public InGameBase {
public:
    void SetInfo() { Show(); }
    void HideInfo() { Hide(); }
    /// The number of each side, the player counted in its own.
    void UpdateText();
    /// Shows for a while who caught whom.
    void SetBoardName(const std::string& hidderName, const std::string& seekerName);

    /// Shows the settings in place of this HUD.
    void OnHome();
    void ShowLeaderBoard();
    void OpenShop();

    Ref<Text> txtStateGame, txtNumberHidder, txtNumberSeeker;
    Ref<SceneObject> boardName;
    Ref<Text> txtNameHidder, txtNameSeeker;
    Ref<AnimTutorial> tutorial;

    static constexpr float kBoardSeconds = 2;

private:
    Tween hideBoard;
};

class HidderMoveUi final : public HASMoveUi {
public:
    /// Takes the form of the prop aimed at; the button rests a while after.
    void ActiveItem();
    void JumpHidder();

    Ref<SceneObject> btnMorph, btnChangeModelOff;

    static constexpr float kMorphRestSeconds = 3;
};

class SeekerMoveUi final : public HASMoveUi {
public:
    /// Swings the hammer.
    void Attack();
    /// Only once the seeking has started.
    void JumpSeeker();

    Ref<SceneObject> btnAttackFill;
};

/// Adds both HUDs below the manager, and links them.
void BuildHideAndSeekHuds(UIManager& ui);
