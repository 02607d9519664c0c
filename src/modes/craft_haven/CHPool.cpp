// The pool's pairs for Craft Haven.
#include "game/data/Pool.h"
#include "modes/craft_haven/Traffic.h"
#include "modes/craft_haven/Usables.h"

CarBotState& Pool::InstantiateCarBotState() { return Take(carBotState).Get<CarBotState>(); }

ObjectCanUse& Pool::InstantiateBasketball() { return Take(objectCanUse).Get<ObjectCanUse>(); }
