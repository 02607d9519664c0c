/*
 * Turns a queue of raw input into what one frame sees. The Send functions and ReleaseAll only
 * append to the queue; in the Input phase BeginFrame clears the last frame's changes and applies
 * the queued entries in order, and the query functions read the result. Held pointers and keys
 * carry over from frame to frame, while events, wheel, pressed and released start empty.
 */
#include "engine/platform/Input.h"

#include <bitset>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Local.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"

namespace {

struct KeyChange {
    Key key;
    bool down;
};
struct WheelTurn {
    float notches;
};
// Waits in the queue like other input, so a press queued before it is let go and one queued after
// it survives.
struct LetGo {};

struct InputState {
    using Keys = std::bitset<kEnumLimit<Key>>;

    InputState() {
        Engine::Get().AddStep(Phase::Input, [this] { BeginFrame(); });
        // Cleared here and not in BeginFrame, so a press made in a frame without a physics step is
        // still there for the next step.
        Engine::Get().AddStep(Phase::Simulate, [this] { pressedSinceStep.reset(); });
    }

    void BeginFrame() {
        events.clear();
        for (Pointer& pointer : pointers) pointer.delta = {};
        wheel = 0;
        pressed.reset();
        released.reset();
        for (const auto& input : std::exchange(queue, {})) std::visit([this](const auto& one) { Apply(one); }, input);
        // A press made while the game stands still must not wait for it to go on.
        pressedSinceStep = Time::Delta() > 0 ? pressedSinceStep | pressed : Keys{};
    }

    void Apply(const PointerEvent& event) {
        if (event.id == Input::kMouseId) mouse = event.position;
        const auto pointer = std::ranges::find(pointers, event.id, &Pointer::id);
        const bool isHeld = pointer != pointers.end();
        // Down needs a pointer that is not held, and the other phases one that is. A second Down,
        // or a Move, Up or Cancel without a Down, is dropped here.
        if (isHeld == (event.phase == PointerPhase::Down)) return;
        events.push_back(event);
        if (event.phase == PointerPhase::Down) {
            pointers.push_back({event.id, event.position});
        } else if (event.phase == PointerPhase::Move) {
            // Several moves in a frame add up: from x 10 to 14 and then to 11 gives 4 - 3 = 1.
            pointer->delta += event.position - std::exchange(pointer->position, event.position);
        } else {
            pointers.erase(pointer);
        }
    }

    void Apply(KeyChange change) {
        const auto index = std::size_t(change.key);
        // A press and a release in the same frame both count, so pressed and released are set
        // while held ends false.
        if (change.key == Key::None || held[index] == change.down) return;
        held[index] = change.down;
        (change.down ? pressed : released).set(index);
    }

    void Apply(WheelTurn turn) { wheel += turn.notches; }

    void Apply(LetGo) {
        for (const Pointer& pointer : std::exchange(pointers, {})) {
            events.push_back({PointerPhase::Cancel, pointer.id, pointer.position});
        }
        released |= std::exchange(held, {});
    }

    std::vector<std::variant<PointerEvent, KeyChange, WheelTurn, LetGo>> queue;
    std::vector<PointerEvent> events;
    std::vector<Pointer> pointers;
    Vec2 mouse;
    float wheel = 0;
    Keys held, pressed, released, pressedSinceStep;
};

InputState& State() { return Local<InputState>(); }

} // namespace

std::span<const PointerEvent> Input::PointerEvents() { return State().events; }
std::span<const Pointer> Input::Pointers() { return State().pointers; }

const Pointer* Input::FindPointer(int id) {
    const auto found = std::ranges::find(State().pointers, id, &Pointer::id);
    // Points into the vector of held pointers, so it must not be kept past the frame.
    return found == State().pointers.end() ? nullptr : &*found;
}

bool Input::AnyPointerPressed() {
    return std::ranges::count(State().events, PointerPhase::Down, &PointerEvent::phase) > 0;
}

Vec2 Input::MousePosition() { return State().mouse; }
float Input::Wheel() { return State().wheel; }

bool Input::IsKeyHeld(Key key) { return State().held[std::size_t(key)]; }
bool Input::WasKeyReleased(Key key) { return State().released[std::size_t(key)]; }

bool Input::WasKeyPressed(Key key) {
    return (Time::InPhysicsStep() ? State().pressedSinceStep : State().pressed)[std::size_t(key)];
}

void Input::SendPointer(PointerPhase phase, int id, Vec2 position) {
    State().queue.emplace_back(PointerEvent{phase, id, position});
}

void Input::SendKey(Key key, bool down) { State().queue.emplace_back(KeyChange{key, down}); }
void Input::SendWheel(float notches) { State().queue.emplace_back(WheelTurn{notches}); }
void Input::ReleaseAll() { State().queue.emplace_back(LetGo{}); }
