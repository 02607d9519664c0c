// The racing bot's recipe, and the mode's card.
#pragma once

#include "game/Forward.h"

namespace LavaMode {

/// Fills in the mode's template of the pool.
void FillLavaTemplates(Pool& pool);
/// The mode's card: the first map, seen from above its lava.
TexturePtr LavaCardPicture();

} // namespace LavaMode
