// Fingers, the mouse and keys. The window and scripts feed one queue, which becomes the next frame's
// input. Positions are pixels from the screen's lower left corner.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Math.h"

/// Keys are named after their place on a US keyboard, so W, A, S and D lie together in every layout.
enum class Key : std::uint8_t { None, W, A, S, D, E, Up, Left, Down, Right, Space, Escape, Enter, F1, F3 };

/// A pointer that is cancelled, as when the window loses focus, is let go without clicking anything.
enum class PointerPhase : std::uint8_t { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int id = 0;
    Vec2 position;
};

/// A finger that is on the screen, or the mouse while its button is held.
struct Pointer {
    int id = 0;
    Vec2 position;
    /// How far it moved in this frame.
    Vec2 delta;
};

namespace Input {

/// The mouse is a finger with this id; real fingers count from 0.
inline constexpr int kMouseId = -1;

/// What happened in this frame, in order. Every pointer goes down, may move, and ends with Up or Cancel.
std::span<const PointerEvent> PointerEvents();
/// The pointers that are held, the oldest first.
std::span<const Pointer> Pointers();
/// Null when that pointer is not held.
const Pointer* FindPointer(int id);
/// Whether any pointer went down in this frame.
bool AnyPointerPressed();
/// Where the mouse is, held or not.
Vec2 MousePosition();
/// Notches that the wheel turned in this frame; positive is away from the player.
float Wheel();

bool IsKeyHeld(Key key);
/// Whether the key went down in this frame; inside a physics step, since the step before.
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);

// Feeding the queue. What makes no sense, such as lifting a finger that is not down, is dropped.
void SendPointer(PointerPhase phase, int id, Vec2 position);
void SendKey(Key key, bool down);
void SendWheel(float notches);
/// Cancels every pointer and lets go of every key.
void ReleaseAll();

} // namespace Input
