// A visit to the sky course. The player runs from checkpoint to checkpoint; each new one is saved and paid,
// a kill sends the player back to the last one after a short while, and the finish opens the win panel.
// The controller lives with the course's scene; the stage manager owns the checkpoints and the stages.
#pragma once

#include "engine/base/Ref.h"
#include "game/Forward.h"
#include "game/manager/GameBase.h"

class SkyvaultEnemyManager;

enum class SVState : int { None, Playing, Die };

class SkyvaultController final : public GameBase<SkyvaultController> {
public:
    /// From a kill to the return to the last checkpoint, in real seconds.
    static constexpr float kRestartSeconds = 2;
    static constexpr int kBreakAdsGold = 10;
    static constexpr int kWinGold = 1000;

    SkyvaultController() : GameBase(GameType::Skyvault) {}

    void SetInfo() override;
    void LoadGame() override;
    void StartGame() override;
    /// Counts the death, and for a win has the player cheer.
    void EndGame(bool isWin) override;

    void PlayerDie();
    /// Back at the saved checkpoint, alive.
    void Restart();
    /// Alive and free where the player stands, as after a doubled win.
    void PlayOn();
    /// Opens the ads break, at most once in `timeShowAds` seconds.
    void ShowBreakAds(int amount);
    void SetConfigPlayer();

    /// A kill surface or door was touched: one death, and one return to the checkpoint, however many
    /// contacts follow while the player lies there. False when it did not count.
    bool KillPlayer();
    /// The player stands on the finish: one arrival is one win, until the player is put back on the course.
    bool ReachFinish();
    bool IsPlaying() const { return State == SVState::Playing; }

    Ref<SkyvaultEnemyManager> enemyManager;
    Ref<Player> player;
    int CountDie = 0;
    SVState State = SVState::None;
    bool isCanShowAds = true;
    float timeShowAds = 30;
    float reamingTimeShowAds = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
};
