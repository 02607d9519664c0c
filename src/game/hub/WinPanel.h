#pragma once

#include "framework/ui/BaseUI.h"
#include "game/data/GameEnums.h"

class Text;

/// The end of a won level. Each win is paid once, singly or doubled, however often the buttons are tapped.
class WinPanel final : public BaseUI {
public:
    /// Opens it with `value` gold, unless no mode runs or a win is waiting to be taken.
    void SetInfo(GameType type, int value);
    /// Shows it with the leaderboard, and flies the win's cups in.
    void Reveal();
    void NoThankButton();
    /// Asks for the ad that doubles the reward.
    void XRewardButton();
    void AddingMoreGold();
    /// Leaves without the gold.
    void OnHome();
    /// Closes it, and gives the gold up.
    void Dismiss();
    /// Goes on to the next level of Toilet War; defined by that mode.
    void TWNewGame();

    GameType gameType = GameType::None;
    int AmountGold = 0;
    Ref<Text> txtWinGold, txtX2Reward;

private:
    void Leave();

    bool isUnpaid = false;
};
