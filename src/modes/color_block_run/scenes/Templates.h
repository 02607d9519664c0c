// The recipes of Color Block Run's tiles and bots, and the pictures of its levels.
#pragma once

#include "game/Forward.h"

struct SpriteCollection;
#include "modes/color_block_run/ColorBlockData.h"

/// Fills in the mode's templates of the pool: one tile a BlockType, one bot a PlayerType.
void FillColorBlockTemplates(Pool& pool);
/// Builds the tiles of a level's grid or track under `parent`, coloured from the palette, for a picture.
void MockGrid(SceneObject& parent, const std::vector<ColumInfo>& columns, BlockType type, bool isRun);
/// A picture of each level, made the first time it is asked for.
void FillLevelPictures(SpriteCollection& sprites, const ColorDropData& drops, const ColorBlockRunData& runs);
/// The mode's card: racers on a grid of colours.
TexturePtr ColorBlockCardPicture(const ColorDropData& drops);
