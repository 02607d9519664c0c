// A machine owns its states, and a state the actions made with FSMState::Add. An action may change
// the state, or even drop the whole machine, from inside a step.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace Quoril::Core::Runtime {

class FSM;
class FSMState;

enum class StateActionType : std::uint8_t { OnEnter = 1, OnExit, OnUpdate, OnFixUpdate, OnDestroy };

/// One piece of a state's behaviour. Constructing it attaches it to that state.
class FSMAction : public Tracked {
public:
    explicit FSMAction(FSMState& owner);
    FSMState& GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnFixUpdate(float /*deltaTime*/) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

private:
    FSMState& owner;
};

class FSMState : public std::enable_shared_from_this<FSMState> {
public:
    FSMState(int id, FSM& owner) : id(id), owner(owner) {}

    /// Makes `Action(*this, args...)` and keeps it for as long as the state lives.
    template <class Action, class... Args> Action& Add(Args&&... args) {
        auto action = std::make_unique<Action>(*this, std::forward<Args>(args)...);
        Action& added = *action;
        ownedActions.push_back(std::move(action));
        return added;
    }
    /// Runs an action, which someone else keeps, after those added so far.
    void AddAction(FSMAction& action);

    void AddTransition(int eventId, FSMState* destination);
    /// Null for an event that leads nowhere.
    FSMState* GetTransition(int eventId) const;

    const int id;
    FSM& owner;

private:
    friend class FSM;

    std::map<int, FSMState*> transitionMap;
    std::vector<Ref<FSMAction>> actions;
    std::vector<std::unique_ptr<FSMAction>> ownedActions;
};

/// A state machine with numbered states and events, stepped by its host.
class FSM final : public Tracked {
public:
    explicit FSM(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }

    /// Null if the id is taken.
    FSMState* AddState(int id);
    void Start(int stateId);
    /// Changing to the current state leaves it and enters it again.
    void ChangeToState(FSMState* target);
    void SendEvent(int eventId);
    /// Where that event leads from the current state, or null.
    FSMState* ResolveTransition(int eventId) const;

    void Update(float deltaTime) { Run(currentState, StateActionType::OnUpdate, deltaTime); }
    void FixUpdate(float deltaTime) { Run(currentState, StateActionType::OnFixUpdate, deltaTime); }
    /// Lets the current state's actions release what they hold.
    void Destroy() { Run(currentState, StateActionType::OnDestroy); }
    /// These two run a state's step without changing the current state.
    void EnterState(FSMState* state) { Run(state, StateActionType::OnEnter); }
    void ExitState(FSMState* state) { Run(state, StateActionType::OnExit); }

    /// Both give 0 when there is none.
    int GetCurrentState() const { return currentState ? currentState->id : 0; }
    int GetPreviousState() const { return previousState ? previousState->id : 0; }

private:
    void Run(FSMState* state, StateActionType step, float deltaTime = 0);

    std::string name;
    FSMState* currentState = nullptr;
    FSMState* previousState = nullptr;
    std::map<int, std::shared_ptr<FSMState>> stateMap;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::FSM;
using Quoril::Core::Runtime::FSMAction;
using Quoril::Core::Runtime::FSMState;
using Quoril::Core::Runtime::StateActionType;
