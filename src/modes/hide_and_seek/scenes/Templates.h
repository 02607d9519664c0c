// The recipes of Hide and Seek's bots and of the player's parts for the mode.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Forward.h"

struct HASTuning;

/// Fills in the pool's hider and seeker bots.
void FillHideAndSeekTemplates(Pool& pool, const HASTuning& tuning);
/// Gives the player its prop forms, its two hammers and the effects of being caught.
void AddPlayerChangeModel(Player& player);
/// The mode's card: a seeker with a hammer among furniture, one piece of which peeks.
TexturePtr HideAndSeekCardPicture();
