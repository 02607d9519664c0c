/*
 * Deals bot names to the two sides when the scene starts, and undoes what a role did to the
 * player. `playerNames` and `mapSetUp` are filled by the scene builder and have to be in place
 * before `OnStart` deals from them. The static methods work on the hub's player and UI, so they
 * need no controller.
 */
#include "modes/hide_and_seek/HideAndSeekController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "game/data/AnimatorParameters.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/ui/HASMoveUi.h"

void HideAndSeekController::AssignRandomPlayers() {
    seekerNames.clear();
    hiderNames.clear();
    // Names are drawn from a copy and erased from it, so none is dealt twice unless `playerNames`
    // repeats it. Seekers draw first: with five names, two seekers and six hiders, the hiders get
    // the remaining three.
    std::vector<std::string> left = playerNames;
    const auto deal = [&left](std::vector<std::string>& names, int count) {
        for (int i = 0; i < count && !left.empty(); ++i) {
            const auto drawn = left.begin() + Random::Range(0, int(left.size()));
            names.push_back(*drawn);
            left.erase(drawn);
        }
    };
    deal(seekerNames, mapSetUp ? mapSetUp->numberSeekerSpawn : 0);
    deal(hiderNames, mapSetUp ? mapSetUp->numberHidderSpawn : 0);
    Log::Info("Assigned random players to seekers and hiders.");
}

// Adds without clearing, so a second call would put each name in twice and let two bots share one.
void HideAndSeekController::GetAllName() {
    for (const NameAiCollection& row : GameManager::Instance->rawNameAI.nameAiCollections)
        playerNames.push_back(row.name);
}

void HideAndSeekController::EndGame(bool isWin) {
    Player& player = Game::Player();
    player.isCannotMove = true;
    GameBase::EndGame(isWin);
    player.conFetti->Play();
}

void HideAndSeekController::SetJoystick(bool isOn) {
    Player& player = Game::Player();
    if (player.Joystick) player.Joystick->Object().SetActive(isOn);
}

void HideAndSeekController::LeaveRole() {
    Player& player = Game::Player();
    PlayerChangeModel& disguise = *player.playerChangeModel;
    disguise.UnActiveModel();
    disguise.modelPlayer->SetActive(true);
    disguise.modelMorph->SetActive(false);
    UIManager& ui = Game::Ui();
    // The role picks the HUD to hide, so it is read before the reset to none below. Without a
    // role, the seeker's HUD is the one hidden.
    if (disguise.playerType == HASPlayerType::hidder) {
        ui.hidderMoveUi->HideInfo();
    } else {
        ui.seekerMoveUi->HideInfo();
    }
    disguise.playerType = HASPlayerType::none;
    player.playerAnimator->Animator().SetLayerWeight(AnimatorLayer::Hammer, 0);
    SetJoystick(true);
}
