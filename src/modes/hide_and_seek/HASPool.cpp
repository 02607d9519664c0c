// The pool's pairs for Hide and Seek.
#include "game/data/Pool.h"
#include "modes/hide_and_seek/BotHidderState.h"
#include "modes/hide_and_seek/BotSeekerState.h"

BotSeekerState& Pool::InstantiateBotSeekerState() { return Take(botSeekerState).Get<BotSeekerState>(); }

BotHidderState& Pool::InstantiateBotHidderState() { return Take(botHidderState).Get<BotHidderState>(); }
