#include "modes/craft_haven/ui/CraftHavenPanel.h"

#include "game/hub/RewardFlyController.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/ShopPanel.h"
#include "game/leaderboard/LeaderBoardManager.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuildItem.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/ui/ItemShop.h"

namespace {

constexpr Vec3 kCraftHavenP1{0, 1, 0};

void SetJoystick(bool on) { Game::Player().playerMove->SetUseJoystick(on); }

void ApplyView(CameraType type) {
    FollowPlayer& rig = *FollowPlayer::Instance;
    rig.SetP1(kCraftHavenP1);
    rig.SetInfo();
    rig.SetCamType(type);
}

} // namespace

void IGCraftHavenPanel::SetCamForT() {
    if (btnMoveAndSelect) btnMoveAndSelect->SetActive(true);
    SetJoystick(true);
    camType = camType == CameraType::FirstView ? CameraType::ThirdView : CameraType::FirstView;
    ApplyView(camType);
}

void IGCraftHavenPanel::SetCamTopDown() {
    const bool toTop = camType != CameraType::TopView;
    camType = toTop ? CameraType::TopView : CameraType::ThirdView;
    if (btnMoveAndSelect) btnMoveAndSelect->SetActive(!toTop);
    SetJoystick(!toTop);
    ApplyView(camType);
}

void IGCraftHavenPanel::PlayerJump() { Game::Player().playerMove->Jump(); }
void IGCraftHavenPanel::OpenShop() { Game::Ui().ShopPanel->SetInfo(); }
void IGCraftHavenPanel::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }
void IGCraftHavenPanel::OnHome() { Game::Ui().SettingPanel->SetInfo(); }

void IGCraftHavenPanel::ActiveObject(bool isActive) {
    for (const Ref<SceneObject>& part : listObject) {
        if (part) part->SetActive(isActive);
    }
}

void IGCraftHavenPanel::BuildItem() {
    PlayerBuildItem& builder = *Game::Player().playerBuildItem;
    CraftHavenController* visit = CraftHavenController::Instance.Get();
    if (!builder.itembag || !builder.isBuild || !visit) return;
    ItemBag& piece = *builder.itembag;
    ItemSelectController& bag = *Game::Ui().itemSelectController;
    for (Item* slot : bag.GetAllSelectItems()) {
        if (slot->selectItem) slot->selectItem->SetActive(false);
    }
    for (const Ref<Item>& cell : Game::Ui().itemShopController->itemShop) {
        if (!cell || cell->interior != bag.currentItem) continue;
        --cell->quantity;
        cell->SetQuantity();
        const int cups = cell->Cup;
        RewardFlyController::Instance->PlayCupAttaction(
            [cups] { Game::Ui().LeaderBoardPanel->leaderboardManager->AddPlayerCups(cups); });
        cell->Save();
    }
    if (Item* slot = bag.listItem.at(std::size_t(bag.numberItem)).Get()) {
        if (slot->quantity <= 1) {
            slot->interior = Interior::none;
        } else {
            --slot->quantity;
        }
        slot->SetQuantity();
        slot->Setimg();
        slot->UpdateCupText();
    }
    piece.SetRigidbodyKinematic(false);
    piece.SetTriggerBoxCollider(false);
    piece.SetIgnoreRaycast(false);
    builder.BuildItem();
    // Stored as soon as it stands, so that a closed app cannot lose it.
    visit->AddItemInGame(piece);
    if (Item* slot = bag.listItem.at(std::size_t(bag.numberItem)).Get()) slot->GetItemIndex();
    bag.UnActiveSelectItem();
}

void IGCraftHavenPanel::RotateItem() { Game::Player().playerBuildItem->RotateItem(); }

void IGCraftHavenPanel::ClickItem() {}
void IGCraftHavenPanel::UseWing() {}
void IGCraftHavenPanel::TurnOnWing() {}
void IGCraftHavenPanel::SetWing() {}
bool IGCraftHavenPanel::IsFlying() const { return false; }
