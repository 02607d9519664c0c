#pragma once

#include <map>

#include "engine/render/Lighting.h"
#include "game/data/GameEnums.h"

/// A mode's sky, sun, ambient colours and fog, as the renderer takes them.
struct LightingData : Lighting {
    /// The whole preset.
    const Lighting& LightingSettings() const { return *this; }
    /// The ambient light from above, from the sides and from below.
    Color SkyColor() const { return ambientSky; }
    Color EquatorColor() const { return ambientEquator; }
    Color GroundColor() const { return ambientGround; }
};

class LightingDataCollection {
public:
    explicit LightingDataCollection(const ContentNode& table);

    /// Lights the world with the mode's preset; without one, nothing changes.
    void SetLightingData(GameType gameType) const;

    std::map<GameType, LightingData> lightingData;
};
