// The pool's pairs for Skyvault.
#include "game/data/Pool.h"
#include "modes/skyvault/Runners.h"
#include "modes/skyvault/SkyvaultAiEnemy.h"

// Take supplies the object and Get its enemy component; the caller must still call Init to start
// the walk.
SkyvaultAiEnemy& Pool::InstantiateSkyvaultAiEnemy() { return Take(skyvaultAiEnemy).Get<SkyvaultAiEnemy>(); }

AllyParkourRunner& Pool::InstantiateAllyParkourRunner() { return Take(allyParkourRunner).Get<AllyParkourRunner>(); }
