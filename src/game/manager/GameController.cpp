/*
 * Holds which mode is running and sees to it that a player and a camera rig exist for it. It also
 * draws distinct random numbers, and loads the Ironward scene when the player enters a trigger.
 */
#include "game/manager/GameController.h"

#include "engine/base/Random.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Pool.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"

void GameController::LoadGame(::GameType gameType) {
    GameType = gameType;
    if (!player) player = Game::Pool().player.Instantiate().Get<Player>();
    if (!FollowPlayer::Instance) Game::Pool().followPlayer.Instantiate();
}

std::vector<int> GameController::GetListUnduplicated(int count, int range) {
    std::vector<int> drawn;
    // A number drawn before is thrown away and drawn again, so the cap at `range` is what lets the
    // loop end: with count 5 and range 3 it stops at three numbers. A range of 0 gives an empty
    // list without a draw.
    while (int(drawn.size()) < std::min(count, range)) {
        const int number = Random::Range(0, range);
        if (std::ranges::count(drawn, number) == 0) drawn.push_back(number);
    }
    return drawn;
}

void MapSelect::OnTriggerEnter(Collider& other) {
    // The tag is tested first, so that another collider does not use up the single trigger. The
    // exchange sets the flag and returns its old value, which is true from the player's second
    // entry on.
    if (!other.HasTag(Tag::Player) || std::exchange(hasTriggered, true)) return;
    Game::Ui().LoadingInGame->LoadScene(SceneIndex::Ironward);
}
