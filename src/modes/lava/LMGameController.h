// One lava round on one map: the player and the racing bots wait out the ready countdown, race for high
// ground, and the lava floods the island. It lives with its map's scene. A round has one outcome: the
// player burning out loses, and still being alive three seconds after the lava is at its top wins.
#pragma once

#include "engine/tween/Tween.h"
#include "game/Forward.h"
#include "game/manager/GameBase.h"

namespace LavaMode {

class Lava;
class LMEnemyManager;

class LMGameController final : public GameBase<LMGameController> {
public:
    static constexpr int kWinGold = 100;
    static constexpr float kEndPanelSeconds = 3;

    LMGameController() : GameBase(GameType::LavaMode) {}

    void SetInfo() override;
    void LoadGame() override;
    void StartGame() override;
    /// Ends the round once. Whether it is won follows the player's health, not `isWin`.
    void EndGame(bool isWin) override;

    /// The settings panel holds the countdown, the lava, the end delays and the player's burns.
    void Pause();
    void Resume();
    /// Starts the round again in place.
    void ReloadCurrentScene();
    /// Cancels an end delay that is still to come, as when the player leaves.
    void StopEndDelays();

    LMEnemyManager& Enemies() const { return *_enemies; }
    LavaMode::Lava& Lava() const { return *_lava; }
    Player& GetPlayer() const { return *_player; }
    bool IsEnded() const { return isEnded; }

    // Set by the map.
    Ref<LMEnemyManager> _enemies;
    Ref<LavaMode::Lava> _lava;
    Ref<SceneObject> _startPlayerPoint;
    int _timeReady = 3;
    int _timeLavaWaitForRise = 8;
    int _timeLavaRise = 20;

private:
    void Init() override;
    void OnStart() override { LoadGame(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetUpPlayer();

    Ref<Player> _player;
    Tween _tweenWin, _tweenLose;
    bool isEnded = false;
};

/// Kills the tweens of the map's own objects, and spares those of the hub and the player, whose panels,
/// rewards and checks would otherwise stop halfway.
void KillMapTweens(const SceneObject& mapObject);

} // namespace LavaMode
