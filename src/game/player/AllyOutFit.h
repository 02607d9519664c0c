#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class PlayerOutFit;
class Trail;

/// Gives a bot a new random outfit whenever it is enabled.
class AllyOutFit final : public Component {
public:
    Ref<PlayerOutFit> playerOutFit;
    std::vector<Ref<Trail>> listTrail;

    /// One of the slot's ids; 0 when the shop has none.
    static int RandomOutFit(AccessoryType type);
    /// Refills `listTrail` with every trail of the loaded scenes.
    void GetAllTrail();

private:
    void OnEnable() override;
};
