#include "framework/core/FSM.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

namespace Quoril::Core::Runtime {
namespace {

void Step(FSMAction& action, StateActionType step, float deltaTime) {
    switch (step) {
    case StateActionType::OnEnter: return action.OnEnter();
    case StateActionType::OnExit: return action.OnExit();
    case StateActionType::OnUpdate: return action.OnUpdate(deltaTime);
    case StateActionType::OnFixUpdate: return action.OnFixUpdate(deltaTime);
    case StateActionType::OnDestroy: return action.OnDestroy();
    }
}

} // namespace

FSMAction::FSMAction(FSMState& owner) : owner(owner) { owner.AddAction(*this); }

void FSMState::AddAction(FSMAction& action) {
    if (std::ranges::count(actions, Ref(action))) {
        return Log::Warning("This state already contains {}", TypeName(typeid(action)));
    }
    if (&action.GetOwner() != this) Log::Warning("This state doesn't own {}", TypeName(typeid(action)));
    actions.emplace_back(action);
}

void FSMState::AddTransition(int eventId, FSMState* destination) {
    if (!transitionMap.emplace(eventId, destination).second) {
        Log::Error("state {0} already contains transition for {1}", id, eventId);
    }
}

FSMState* FSMState::GetTransition(int eventId) const {
    const auto found = transitionMap.find(eventId);
    return found == transitionMap.end() ? nullptr : found->second;
}

FSMState* FSM::AddState(int id) {
    if (stateMap.contains(id)) {
        Log::Warning("The FSM already contains: {}", id);
        return nullptr;
    }
    return (stateMap[id] = std::make_shared<FSMState>(id, *this)).get();
}

void FSM::Start(int stateId) {
    if (!stateMap.contains(stateId)) return Log::Warning("The FSM doesn't contain: {}", stateId);
    ChangeToState(stateMap[stateId].get());
}

void FSM::ChangeToState(FSMState* target) {
    const Ref self(this);
    ExitState(currentState);
    if (!self) return;
    previousState = currentState;
    currentState = target;
    EnterState(target);
}

void FSM::SendEvent(int eventId) {
    FSMState* destination = ResolveTransition(eventId);
    if (!destination) return Log::Warning("The current state has no transition for event {}", eventId);
    ChangeToState(destination);
}

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::Run(FSMState* state, StateActionType step, float deltaTime) {
    if (!state) return;
    // The running action must outlive a host that drops the machine from inside the step.
    const std::shared_ptr<FSMState> held = state->shared_from_this();
    const Ref self(this);
    const FSMState* const began = currentState;
    for (std::size_t i = 0; i < held->actions.size() && self && currentState == began; ++i) {
        if (FSMAction* action = held->actions[i].Get()) Step(*action, step, deltaTime);
    }
}

} // namespace Quoril::Core::Runtime
