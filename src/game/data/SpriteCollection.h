#pragma once

#include <vector>

#include "game/Forward.h"
#include "game/data/GameEnums.h"

struct LevelImageData {
    int levelId = 0;
    TexturePtr image;
};

/// The pictures of the Color Block Run levels.
struct SpriteCollection {
    /// Null, with a warning, when there is none.
    TexturePtr GetLevelImage(int levelId, BlockMode mode) const;

    std::vector<LevelImageData> colorRunImages;
    std::vector<LevelImageData> colorDropImages;
};
