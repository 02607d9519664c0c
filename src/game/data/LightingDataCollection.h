#pragma once

#include <map>

#include "engine/render/Lighting.h"
#include "game/data/GameEnums.h"

/// A mode's sky, sun, ambient colours and fog.
using LightingData = Lighting;

class LightingDataCollection {
public:
    explicit LightingDataCollection(const ContentNode& table);

    /// Lights the world with the mode's preset; without one, nothing changes.
    void SetLightingData(GameType gameType) const;

    std::map<GameType, LightingData> lightingData;
};
