// What the prison's pieces are to each other: things that a room sets up afresh, and things that fruit hurts.
#pragma once

namespace Lockbreak_reskin {

/// A piece that its room puts back as it was when a life starts again at the room's checkpoint.
class ISensor {
public:
    virtual void Reset() = 0;

protected:
    ~ISensor() = default;
};

/// Something that the fruit bazooka's shots hurt.
class IDamageableShooter {
public:
    virtual bool IsDie() const = 0;
    virtual void TakeDamage(float damage) = 0;

protected:
    ~IDamageableShooter() = default;
};

} // namespace Lockbreak_reskin
