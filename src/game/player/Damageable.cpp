/*
 * Keeps whole hit points, signalling the share left after a hit and death once per life.
 */
#include "game/player/Damageable.h"

void Damageable::SetInfo() {
    HasSheild = false;
    HPCur = HP;
}

void Damageable::Revive() {
    HPCur = HP;
    acTakeDamage(1);
}

void Damageable::TakeDamage(int damage) {
    if (HasSheild || IsDie()) return;
    HPCur -= damage;
    acTakeDamage(HPPercent());
    if (IsDie()) acDie();
}
