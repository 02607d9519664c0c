#pragma once

#include "game/Forward.h"
#include "game/data/GameEnums.h"

/// A picture of an item of the shop on the base figure, drawn when it is first shown.
TexturePtr OutfitIcon(AccessoryType type, int id);
