// The parts of the sky course that act on contact: what kills, what moves and carries, and the finish.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

enum class MoveType : int { Move, Rotate };

/// A surface or a door that kills whoever touches it; a door explodes as well. It also takes ally runners
/// off the course.
class PlatfromKill final : public Component {
public:
    static constexpr float kEffectSeconds = 2;

    bool isCheckDie = false;
    bool IsDoor = false;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// A platform that moves to a local position, or turns to a local rotation in degrees, and back or on,
/// for ever; whoever stands on it rides along.
class SV_PlatfromMove final : public Component {
public:
    Vec3 targetPosition{};
    LoopType loopType = LoopType::Yoyo;
    ::MoveType moveType = MoveType::Move;
    float duration = 2;

private:
    void OnStart() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    Tween motion;
};

/// The end of the course.
class SV_PlatfromFinish final : public Component {
public:
    void Win();

private:
    /// Only an arrival counts: standing on it after a win wins nothing more.
    void OnCollisionEnter(const Collision& collision) override;
};

/// Marks a piece that the course's author gave colliders by hand. It does nothing.
class ToolAddColider final : public Component {};
