/*
 * Reads one lighting preset per listed mode, keyed by the mode's enum name, and applies a preset
 * on request.
 */
#include "game/data/LightingDataCollection.h"

#include "engine/base/Content.h"
#include "engine/base/Log.h"

LightingDataCollection::LightingDataCollection(const ContentNode& table) {
    for (const auto& [mode, preset] : table.Members())
        lightingData[preset.Named<GameType>(mode)] = {Lighting::Read(preset)};
}

void LightingDataCollection::SetLightingData(GameType gameType) const {
    const auto preset = lightingData.find(gameType);
    if (preset == lightingData.end()) return Log::Info("not find skybox by GameType");
    // The whole preset is assigned, so no setting of the former mode stays behind.
    Lighting::Current() = preset->second.LightingSettings();
    Log::Info("set Skybox");
}
