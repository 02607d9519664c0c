/*
 * Connects the HUD buttons and texts to the game: taps go on to the player's components or to the
 * manager's panels, and the round's lists come back as counts. The hider's and seeker's HUDs share
 * the counts, board and menu and add their own action and jump.
 */
#include "modes/hide_and_seek/ui/HASMoveUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/ShopPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"

void HASMoveUi::UpdateText() {
    const HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    // Without a controller or a round both counts read 0.
    const HASMapSetUp* round = controller ? controller->mapSetUp.Get() : nullptr;
    txtNumberSeeker->text = std::to_string(round ? round->listSeeker.size() : 0);
    txtNumberHidder->text = std::to_string(round ? round->listHidder.size() : 0);
}

void HASMoveUi::SetBoardName(const std::string& hidderName, const std::string& seekerName) {
    boardName->SetActive(true);
    txtNameSeeker->text = seekerName;
    txtNameHidder->text = hidderName;
    // A new catch restarts the wait. With catches at 0 and 1.5 seconds the board closes at 3.5;
    // without the kill, the first timer would hide the second catch at 2.
    hideBoard.Kill();
    hideBoard = DelayedCall(kBoardSeconds, [this] { boardName->SetActive(false); });
}

void HASMoveUi::OnHome() {
    Game::Ui().SettingPanel->SetInfo();
    HideInfo();
}

void HASMoveUi::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }
void HASMoveUi::OpenShop() { Game::Ui().ShopPanel->SetInfo(); }

void HidderMoveUi::ActiveItem() {
    Button& button = btnMorph->Get<Button>();
    if (!button.interactable) return;
    btnChangeModelOff->SetActive(true);
    Game::Player().playerChangeModel->ActivateItemWithEnum();
    // Locks the button against further taps until the delayed call below unlocks it; the check at
    // the top then lets the next change through.
    button.interactable = false;
    DelayedCall(kMorphRestSeconds, [this] {
        btnMorph->SetActive(true);
        btnMorph->Get<Button>().interactable = true;
    });
}

void HidderMoveUi::JumpHidder() { Game::Player().playerMove->Jump(); }

void SeekerMoveUi::Attack() {
    Player& player = Game::Player();
    if (player.isCannotMove) return;
    btnAttackFill->SetActive(true);
    player.playerAnimator->HideAndSeekAttack();
}

void SeekerMoveUi::JumpSeeker() {
    const HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    if (!controller || controller->mapSetUp->hideAndSeekState != HideAndSeekState::StartGame) return;
    Game::Player().playerMove->Jump();
}
