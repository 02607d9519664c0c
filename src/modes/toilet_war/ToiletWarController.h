// One round of Toilet War: the player, 6 or 7 allied bots and the arena's camera-men against 15 or 16
// boss toilets, for 120 seconds. It lives with its arena's scene. A round has one outcome: the last
// boss killed wins, the player's death offers a revive, and time running out with bosses alive loses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "game/Forward.h"
#include "game/manager/GameBase.h"
#include "game/player/Combat.h"

class NavAgent;
class TwBossToiletController;
class TwCameraManController;
enum class AiState : int;
enum class ToiletAttackType : std::uint8_t;

enum class ToiletWarState : std::uint8_t { None, Playing, EndGame };

class ToiletWarController final : public GameBase<ToiletWarController> {
public:
    static constexpr SingletonAttribute kSingleton{"ToiletWarController", false};
    enum class TypeLose : int { Die, OverTime };

    static constexpr float timeGame = 120;
    /// The time left at which the ads break opens.
    static constexpr float halfTime = 60;

    ToiletWarController() : GameBase(GameType::ToiletWar) {}

    void SetInfo() override;
    void LoadGame() override;
    void StartGame() override;
    void EndGame(bool isWin) override;

    void OnHumanDie(const TWDieEvent& e);
    /// The revive panel's reward: full health, a shield for a while, and the time that was left.
    void Revive();

    // The settings panel pauses and resumes the round.
    void StopCountDown();
    void PauseTween();
    void StopAllBotAndBoss();
    void ReCountDown();
    void ResumeTween();
    void StartAllBotAndBoss();
    /// Opening the settings: the round waits, and no death changes its outcome.
    void Pause();
    /// Closing them: an ended round stays ended, and a win that came meanwhile is taken now.
    void Resume();

    /// Gives back every bot and heal box that is out, and removes the bosses. Safe to run twice.
    void DestroyAllBot();
    /// The allies alive, and the player, who always counts.
    int GetHumanLive() const;
    int GetZombieLive() const;
    const std::string& NameCurrentScene() const { return nameCurrentScene; }

    void LoseGame(TypeLose typeLose);
    void WinGame();
    void DestroyBot(ToiletCharacterType toiletCharacterType, SceneObject& e);

    void SpawnMonster();
    void SpawnMonsterFireBall();
    void SpawnBot();
    void SpawnHealBox();
    Vec3 RandomMonsterPos() const;
    /// A point on the mesh near `center`, `minDistance` from the places taken. After a bounded number
    /// of tries it settles for a point that is too close, or for `center` where the mesh is out of reach.
    Vec3 GetUniqueRandomPosition(Vec3 center, float radius, float minDistance) const;
    const ObjectTemplate* GetBossByTypeAttackRandom(ToiletAttackType attackType) const;

    void ReadyGo();
    void SetPositionPlayer();
    void SetBotIdleState();
    void RestartGame();
    void ResetPlayer();
    Vec3 GetRandomPosInSurface() const;
    void BeforeUnLoadScene();

    bool IsPlaying() const { return toiletWarState == ToiletWarState::Playing; }
    float RemainingTime() const { return remingTime; }

    // Set by the arena.
    std::vector<Ref<SceneObject>> positionBotInMaps;
    Ref<SceneObject> playerStartPos;
    std::vector<Ref<SceneObject>> _listSpawnHealBox;
    std::vector<Ref<TwCameraManController>> listCameraManController;
    float radius = 15;

    Ref<Player> player;
    float remingTime = 0;
    SequenceHandle CountDownRoutine;
    std::vector<Ref<SceneObject>> listBot, listBoss;
    std::vector<Ref<TWHealBox>> listHealBox;
    std::vector<Vec3> occupiedPositions;
    ToiletWarState toiletWarState = ToiletWarState::None;
    Tween _tweenReady, _tweenGo;

private:
    static constexpr int kSpawnTries = 30;

    void Init() override;
    void OnEnable() override;
    void OnStart() override { StartGame(); }
    void OnDisable() override;
    void OnDestroy() override { DestroyAllBot(); }

    Sequence CountDown(bool isRevive);
    void SetAll(std::vector<Ref<SceneObject>>& fighters, AiState state);
    void PlaceOnMesh(SceneObject& fighter, NavAgent* agent, Vec3 position);
    /// A boss that attacks so, at a free place about one of the map's points.
    void SpawnBoss(ToiletAttackType attackType);

    std::string nameCurrentScene;
    /// The last boss died while the round waited; it is won as soon as play resumes.
    bool isWonWhilePaused = false;
    /// Whether the countdown was running when the round was paused.
    bool isCountingDown = false;
};
