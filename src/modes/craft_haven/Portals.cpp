#include "modes/craft_haven/Portals.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"
#include "game/data/GameConfig.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/ModeFlow.h"
#include "game/player/Player.h"
#include "modes/craft_haven/CraftHavenFlow.h"

void PortalTele::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(Tag::Player) || Game::Config().IsIos) return;
    // A portal to a mode that it cannot start, or that is not offered, stays, and the visit goes on.
    if (std::ranges::find(kPortalModes, gameType) == std::end(kPortalModes) || !Modes::IsOffered(gameType)) return;
    Object().SetActive(false);
    // The top view switches the stick off; the next mode is walked with it.
    Game::Player().playerMove->useJoystick = true;
    LeaveCraftHaven();
    Modes::Of(gameType).OnSelect();
}
