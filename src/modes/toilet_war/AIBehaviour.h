// The four-state brain that the bosses, the allied bots and the camera-men of Toilet War share. Its host
// owns it, steps it from its tick, and changes its state directly; the transitions are registered for
// completeness, and nothing sends their events.
#pragma once

#include <memory>

#include "framework/core/FSM.h"

enum class AiState : int { Idle, Move, Attack, Die };
enum class FSMTranstion : int { ToAttack, ToIdle, ToMove, ToDie };

class AIBehaviour {
public:
    virtual ~AIBehaviour() = default;

    virtual void Dispose() { fsm.reset(); }
    /// Steps the current state while the brain runs.
    virtual void Update(float dt) {
        if (isCalculating && fsm) fsm->Update(dt);
    }
    virtual void ChangeState(AiState newState) = 0;
    /// Runs the brain, from Idle.
    virtual void StartCalculating();
    virtual void Stop() { isCalculating = false; }

    AiState GetCurrentState() const { return fsm ? AiState(fsm->GetCurrentState()) : AiState::Idle; }
    void Pause(bool isPause) { isCalculating = !isPause; }
    bool IsCalculating() const { return isCalculating; }

protected:
    std::unique_ptr<FSM> fsm;
    bool isCalculating = false;
};

/// Has no behaviour of its own.
class TWStateMachineBehavior {};

/// A brain whose four states each run one action of the host's kind. `Actions` names the action
/// classes: `typename Actions::Idle`, `Move`, `Attack` and `Dead`, each made from (state, host, brain).
template <class Host, class Actions> class FourStateBrain : public AIBehaviour {
public:
    FourStateBrain(const char* name, Host& host) {
        fsm = std::make_unique<FSM>(name);
        idleState = fsm->AddState(int(AiState::Idle));
        moveState = fsm->AddState(int(AiState::Move));
        deadState = fsm->AddState(int(AiState::Die));
        attackState = fsm->AddState(int(AiState::Attack));
        idleState->template Add<typename Actions::Idle>(host, *this);
        moveState->template Add<typename Actions::Move>(host, *this);
        attackState->template Add<typename Actions::Attack>(host, *this);
        deadState->template Add<typename Actions::Dead>(host, *this);
        Connect(idleState, FSMTranstion::ToMove, moveState);
        Connect(idleState, FSMTranstion::ToAttack, attackState);
        Connect(idleState, FSMTranstion::ToDie, deadState);
        Connect(moveState, FSMTranstion::ToIdle, idleState);
        Connect(moveState, FSMTranstion::ToAttack, attackState);
        Connect(moveState, FSMTranstion::ToDie, deadState);
        Connect(attackState, FSMTranstion::ToMove, moveState);
        Connect(attackState, FSMTranstion::ToIdle, idleState);
        Connect(attackState, FSMTranstion::ToDie, deadState);
        Connect(deadState, FSMTranstion::ToIdle, idleState);
    }

    /// Nothing happens for the current state or a value outside AiState.
    void ChangeState(AiState newState) override {
        if (!fsm || newState == GetCurrentState()) return;
        FSMState* target = StateOf(newState);
        if (!target) return;
        CurrentState = newState;
        fsm->ChangeToState(target);
    }

    FSMState *idleState, *moveState, *attackState, *deadState;
    AiState CurrentState = AiState::Idle;

private:
    static void Connect(FSMState* from, FSMTranstion event, FSMState* to) { from->AddTransition(int(event), to); }
    FSMState* StateOf(AiState state) const {
        switch (state) {
        case AiState::Idle: return idleState;
        case AiState::Move: return moveState;
        case AiState::Attack: return attackState;
        case AiState::Die: return deadState;
        }
        return nullptr;
    }
};
