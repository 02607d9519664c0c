// The pool's pairs for Toilet War.
#include "game/data/Pool.h"
#include "modes/toilet_war/TWBotOnlineController.h"
#include "modes/toilet_war/TWFireBall.h"
#include "modes/toilet_war/TWHealBox.h"
#include "modes/toilet_war/TWMissile.h"

TWBotOnlineController& Pool::InstantiateTwBotOnlineController() {
    return Take(twBotOnlineController).Get<TWBotOnlineController>();
}

TWHealBox& Pool::InstantiateTwHealBox() { return Take(twHealBox).Get<TWHealBox>(); }

// The caller must follow with SetInfo, which gives the missile its target and speed; a missile
// whose target is null or dead bursts at its next update and goes back to the pool.
TWMissile& Pool::InstantiateMissile(Vec3 position) { return Take(missleTemplate, position).Get<TWMissile>(); }

TWFireBall& Pool::InstantiateTwFireBall(Vec3 position) { return Take(twFireBall, position).Get<TWFireBall>(); }
