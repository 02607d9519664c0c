#pragma once

#include "engine/base/Color.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

/// A picture of an item of the shop on the base figure, drawn when it is first shown.
TexturePtr OutfitIcon(AccessoryType type, int id);
/// The base figure framed as for an item of `type`, with its skin painted `skin`.
TexturePtr PaintedSkinIcon(AccessoryType type, Color skin);
