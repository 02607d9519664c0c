// The pool's pair for the lava mode.
#include "game/data/Pool.h"
#include "modes/lava/LMEnemy.h"

LavaMode::LMEnemy& Pool::InstantiateEnemy() { return Take(lavaModeEnemy).Get<LavaMode::LMEnemy>(); }
