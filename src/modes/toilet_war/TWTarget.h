#pragma once

#include "game/player/Combat.h"

/// A fighter that someone aims at. It reads as null once the fighter's component is gone, so a target
/// kept across frames never dangles.
class TWTarget {
public:
    TWTarget() = default;
    TWTarget(TWIAttackTarget* target) : target(target), owner(dynamic_cast<Component*>(target)) {}

    TWIAttackTarget* Get() const { return owner ? target : nullptr; }
    explicit operator bool() const { return owner && target; }
    TWIAttackTarget* operator->() const { return &operator*(); }
    TWIAttackTarget& operator*() const {
        if (!owner) throw std::logic_error("the target is gone");
        return *target;
    }

private:
    TWIAttackTarget* target = nullptr;
    Ref<Component> owner;
};
