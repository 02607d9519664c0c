#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Lockbreak_reskin {

/// Whole hit points, for whatever the prison's projectiles can hurt.
class Damageable : public Component {
public:
    /// Full health, and no shield.
    void SetInfo();
    void Revive();
    virtual void TakeDamage(int damage);
    float HPPercent() const { return float(HPCur) / float(HP); }
    bool IsDie() const { return HPCur <= 0; }

    bool HasSheild = false;
    int HP = 1;
    int HPCur = 1;
    /// Told the share of health that is left.
    Signal<float> acTakeDamage;
    Signal<> acDie;
};

class DamageDealer : public Component {
public:
    void CauseDamage(Damageable& target, int damage) const { target.TakeDamage(damage); }
};

} // namespace Lockbreak_reskin

using Lockbreak_reskin::Damageable;
using Lockbreak_reskin::DamageDealer;
