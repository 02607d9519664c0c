/*
 * Events raised on the shared EventManager and passes through an FSM are both checked by the
 * history they leave behind. Listeners add numbers to a vector and state actions add text to a
 * Recorder, so one comparison covers what ran, how often and in which order. The bus tests
 * register handlers, raise events and then compare. The machine test adds its states, transitions
 * and actions before Start, because the later calls rely on them.
 */
#include "framework/core/EventManager.h"
#include "framework/core/FSM.h"
#include "support/EngineTest.h"

namespace {

struct Scored : GameEvent {
    int points = 0;
};
struct Other : GameEvent {};

// The recorded value names the handler: points for Scored, -1 for OnAny and -2 for OnOther, so a
// wrong delivery shows up in the vector.
struct Listener : Tracked {
    void OnScored(const Scored& event) { heard.push_back(event.points); }
    void OnAny(const GameEvent&) { heard.push_back(-1); }
    void OnOther(const Other&) { heard.push_back(-2); }
    // Removes another listener while the Raise that called it is still running. The partner must
    // be set first, as it is dereferenced without a check.
    void DropPartner(const Scored& event) {
        heard.push_back(event.points);
        EventManager::Instance().RemoveListener(*partner, &Listener::OnScored);
    }

    std::vector<int> heard;
    Listener* partner = nullptr;
};

using EventBus = EngineTest;

} // namespace

TEST_F(EventBus, DeliversToTheExactClassOnceForEachHandler) {
    EventManager& bus = EventManager::Instance();
    Listener listener;
    bus.Raise(Scored{.points = 1});
    bus.AddListener(listener, &Listener::OnScored);
    // Adding the same handler twice counts once: the raise of 2 below leaves {2}, not {2, 2}.
    bus.AddListener(listener, &Listener::OnScored);
    // Takes the base class, yet hears neither Scored nor Other, as no -1 appears.
    bus.AddListener(listener, &Listener::OnAny);
    bus.Raise(Scored{.points = 2});
    bus.Raise(Other{});
    EXPECT_EQ(listener.heard, std::vector<int>({2}));

    bus.RemoveListener(listener, &Listener::OnScored);
    bus.Raise(Scored{.points = 3});
    bus.AddListener(listener, &Listener::OnScored);
    bus.Raise(Scored{.points = 4});
    EXPECT_EQ(listener.heard, std::vector<int>({2, 4}));
}

TEST_F(EventBus, AHandlerRemovedDuringARaiseStillHearsThatOneAndEndsWithItsOwner) {
    EventManager& bus = EventManager::Instance();
    Listener first;
    auto second = std::make_unique<Listener>();
    first.partner = second.get();
    bus.AddListener(first, &Listener::DropPartner);
    bus.AddListener(*second, &Listener::OnScored);
    // DropPartner was added first and removes the partner's handler during this raise. The partner
    // still hears 5, and the removal takes effect from 6 on.
    bus.Raise(Scored{.points = 5});
    bus.Raise(Scored{.points = 6});
    EXPECT_EQ(first.heard, std::vector<int>({5, 6}));
    EXPECT_EQ(second->heard, std::vector<int>({5}));

    // The listener below dies without RemoveListener, so the count must be back at this value
    // after its event is raised.
    const int before = bus.DelegateLookupCount();
    {
        auto shortLived = std::make_unique<Listener>();
        bus.AddListener(*shortLived, &Listener::OnOther);
    }
    bus.Raise(Other{});
    EXPECT_EQ(bus.DelegateLookupCount(), before);
}

namespace {

struct Recorder {
    std::vector<std::string> steps;
};

class Step final : public FSMAction {
public:
    Step(FSMState& owner, Recorder& recorder, std::string name, FSM* machine = nullptr, int jumpTo = -1)
        : FSMAction(owner), recorder(recorder), name(std::move(name)), machine(machine), jumpTo(jumpTo) {}

    void OnEnter() override { recorder.steps.push_back(name + " in"); }
    void OnExit() override { recorder.steps.push_back(name + " out"); }
    void OnUpdate(float) override {
        recorder.steps.push_back(name + " step");
        // Looks up the event number among the transitions, so 7 becomes state 2 when idle is
        // current.
        if (machine) machine->ChangeToState(machine->ResolveTransition(jumpTo));
    }

private:
    Recorder& recorder;
    std::string name;
    FSM* machine;
    int jumpTo;
};

} // namespace

TEST_F(EventBus, AStateMachineChangesByHandAndByEventAndAChangeEndsThePass) {
    FSM machine("guard");
    EXPECT_EQ(std::pair(machine.GetCurrentState(), machine.GetPreviousState()), std::pair(0, 0));
    Recorder recorder;
    FSMState* idle = machine.AddState(0);
    FSMState* chase = machine.AddState(2);
    EXPECT_EQ(machine.AddState(2), nullptr);
    idle->AddTransition(7, chase);
    chase->AddTransition(8, idle);
    // The action that changes state comes before "b", so the missing "b step" proves that the pass
    // ended there. "c" is entered but not stepped in the same Update.
    idle->Add<Step>(recorder, "a", &machine, 7);
    idle->Add<Step>(recorder, "b");
    chase->Add<Step>(recorder, "c");

    machine.Start(0);
    machine.Update(0.1f);
    EXPECT_EQ(std::pair(machine.GetCurrentState(), machine.GetPreviousState()), std::pair(2, 0));
    EXPECT_EQ(recorder.steps, std::vector<std::string>({"a in", "b in", "a step", "a out", "b out", "c in"}));

    // State 2 has no transition for 9, so nothing changes, while 8 leads back to 0.
    machine.SendEvent(9);
    EXPECT_EQ(machine.GetCurrentState(), 2);
    machine.SendEvent(8);
    EXPECT_EQ(std::pair(machine.GetCurrentState(), machine.GetPreviousState()), std::pair(0, 2));
    // No state 5 was added, so the machine stays in state 0.
    machine.Start(5);
    EXPECT_EQ(machine.GetCurrentState(), 0);
}
