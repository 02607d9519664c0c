// The recipes of the prison's pooled things and of its parts on the player.
#pragma once

#include "game/Forward.h"

namespace Lockbreak_reskin {
/// The fruit shot and the fire ball.
void FillPrisonTemplates(Pool& pool);
/// The weapons in the player's hands.
void AddPlayerWeapons(Player& player);
/// The mode's card: the cell, its bars and the way out.
TexturePtr PrisonCardPicture();
} // namespace Lockbreak_reskin
