/*
 * Finds a level's picture by a linear search in the list of its mode; the first entry with the
 * level's id wins.
 */
#include "game/data/SpriteCollection.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"

TexturePtr SpriteCollection::GetLevelImage(int levelId, BlockMode mode) const {
    // This case must go first, since the choice below treats whatever is not ColorDrop as
    // ColorRun.
    if (mode == BlockMode::none) {
        Log::Warning("Unsupported BlockMode: {0}", EnumName(mode));
        return nullptr;
    }
    for (const LevelImageData& entry : mode == BlockMode::ColorDrop ? colorDropImages : colorRunImages) {
        if (entry.levelId == levelId) return entry.image;
    }
    Log::Warning("No image data found for level {0}", levelId);
    return nullptr;
}
