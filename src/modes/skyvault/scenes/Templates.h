// The recipes of the course's runners, and the mode's card.
#pragma once

#include "game/Forward.h"

/// Fills in the mode's templates of the pool.
void FillSkyvaultTemplates(Pool& pool);
/// The mode's card: a runner leaping between two blocks of the course, high in the sky.
TexturePtr SkyvaultCardPicture();
