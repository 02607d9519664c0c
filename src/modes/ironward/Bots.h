// The prison's guards walk patrols on the navigation mesh, chase the player when a whole path leads there,
// and catch the player within reach unless a shield is up. The kitchen's chief can be shot down with fruit;
// the police bot waits at its post until a sensor wakes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Signal.h"
#include "framework/core/FSM.h"
#include "framework/core/TickableBehaviour.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/events/GameEvents.h"
#include "modes/ironward/PrisonInterfaces.h"

class Animator;
class Image;
class NavAgent;

namespace Lockbreak_reskin {

class Bot;
class BotHealth;
class Sensor;

enum class AiState : int { Idle, Move, Attack, Follow, Die };
enum class FSMTranstion : int { ToIdle, ToAttack, ToMove, ToFollow, ToDie };

class AIBehaviour {
public:
    virtual ~AIBehaviour() = default;
    virtual void Dispose() { fsm.reset(); }
    virtual void Update(float dt) {
        if (isCalculating && fsm) fsm->Update(dt);
    }
    virtual void ChangeState(AiState state) = 0;
    virtual void StartCalculating() { isCalculating = true; }
    virtual void Stop() { isCalculating = false; }

    AiState GetCurrentState() const { return fsm ? AiState(fsm->GetCurrentState()) : AiState::Idle; }
    void Pause(bool paused) { isCalculating = !paused; }
    bool IsCalculating() const { return isCalculating; }

protected:
    std::unique_ptr<FSM> fsm;
    bool isCalculating = false;
};

/// A guard's brain: Idle picks a patrol point, Move walks there and looks for the player, Follow chases,
/// Attack catches.
class BotBehaviour final : public AIBehaviour {
public:
    explicit BotBehaviour(Bot& bot);
    void ChangeState(AiState state) override;
    void StartCalculating() override;

    FSMState *idleState, *moveState, *followState, *attackState;
    Bot& bot;
    AiState CurrentState = AiState::Idle;
};

class BotAnimation final : public Component {
public:
    void BotAttack();
    void Move();
    void State(float value);
    void Idle();
    void Die();

    Ref<Animator> animator;
    Ref<Bot> bot;
};

class Bot : public TickableBehaviour {
public:
    /// While the map stands at this checkpoint, guards chase only once they are given leave.
    static constexpr int kLeaveCheckpoint = 24;
    /// A new life here starts without the fruit bazooka.
    static constexpr int kBazookaResetCheckpoint = 23;
    /// Patrol points count as reached this near.
    static constexpr float kPointReach = 3;
    static constexpr float kCatchSeconds = 0.6f;

    void ResetAI();
    void ChasePlayer() { shouldChasePlayer = true; }
    bool CanChasePlayer() const { return !requireTriggerToChase || shouldChasePlayer; }

    Lockbreak_reskin::AiState AiState = AiState::Idle;
    SoundName SoundDetectPlayer = SoundName::None;
    float distanceAtk = 1.6f;
    float speedMove = 1.6f;
    float speedTarget = 2.4f;
    Ref<NavAgent> navMeshAgent;
    Ref<BotAnimation> botanim;
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> posMove;
    std::unique_ptr<BotBehaviour> Behaviour;
    bool requireTriggerToChase = false;
    bool shouldChasePlayer = false;

protected:
    void OnStart() override { StartBot(); }
    virtual void StartBot();
    void OnTickableUpdated(float dt) override;
    void OnDestroy() override;
};

/// The kitchen's chief: it has hit points, and fruit brings it down.
class Bot_Cheif final : public Bot, public IDamageableShooter, public ISensor {
public:
    bool IsDie() const override { return hpCur <= 0; }
    void TakeDamage(float damage) override;
    void Dead();
    /// Back on its feet, at full health, and on patrol again.
    void Reset() override;

    Ref<BotHealth> botHealth;
    float HpMax = 3;
    float hpCur = 3;
    /// Told the share of health left, after each hit and each reset.
    Signal<float> onHealth;

private:
    void StartBot() override;
};

/// A guard at its post until its sensor fires; each replay puts it back there.
class Bot_MPolice final : public Bot {
public:
    void OnAction();
    void Reset(const ReplayEvent& e);

    Ref<Sensor> _sensor;
    Vec3 pos_start;

private:
    void StartBot() override;
    void OnDisable() override;
};

/// The bar over a guard's head.
class BotHealth final : public Component {
public:
    void SetInfo();
    void ChangeSlide(float value);

    Ref<Image> slide;
    Ref<SceneObject> canvas;
    Ref<SceneObject> cam;

private:
    /// Keeps the bar facing the screen.
    void OnLateUpdate() override;
    Tween fill;
};

} // namespace Lockbreak_reskin
