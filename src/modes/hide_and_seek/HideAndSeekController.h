// The controller of Hide and Seek, which lives with the mode's scene: it deals the bots' names and ends
// a won round with the player's cheer. The round itself is HASMapSetUp's.
#pragma once

#include <string>
#include <vector>

#include "game/manager/GameBase.h"

class HASMapSetUp;

class HideAndSeekController final : public GameBase<HideAndSeekController> {
public:
    HideAndSeekController() : GameBase(GameType::HideAndSeek) {}

    /// The base step alone; nothing calls it.
    void LoadGame() override { GameBase::LoadGame(); }
    /// Freezes the player, who cheers when `isWin`, in a shower of confetti.
    void EndGame(bool isWin) override;
    /// Draws this round's names for the seeker bots and then the hider bots.
    void AssignRandomPlayers();
    /// Adds the name of every row of the game's bot names to `playerNames`.
    void GetAllName();

    /// Shows or hides the stick, and so lets the player walk or not.
    static void SetJoystick(bool isOn);
    /// Back in its own model, without a role, its HUD hidden.
    static void LeaveRole();

    /// What a won round pays.
    static constexpr int kWinGold = 100;

    Ref<HASMapSetUp> mapSetUp;
    std::vector<std::string> playerNames;
    std::vector<std::string> seekerNames, hiderNames;

private:
    void OnStart() override { AssignRandomPlayers(); }
};
