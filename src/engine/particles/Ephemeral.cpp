/*
 * Keeps the awake components in one list, advances them in the effects phase and drops those that
 * finish, stop being live or are gone.
 */
#include "engine/particles/Ephemeral.h"

#include <utility>

#include "engine/base/Local.h"
#include "engine/scene/Engine.h"

/// Advances those that are awake.
class EphemeralList {
public:
    EphemeralList() {
        Engine::Get().AddStep(Phase::Effects, [this] { Advance(); });
    }

    void Add(Ephemeral& woken) { awake.emplace_back(woken); }

private:
    void Advance() {
        std::erase_if(awake, [](const Ref<Ephemeral>& each) {
            if (each) each->awake = each->IsLive() && each->Advance(Time::Delta());
            return !each || !each->awake;
        });
    }

    std::vector<Ref<Ephemeral>> awake;
};

void Ephemeral::Wake() {
    // Only the change from asleep to awake adds an entry, so repeated calls don't advance it
    // twice.
    if (!std::exchange(awake, true)) Local<EphemeralList>().Add(*this);
}
