/*
 * Turns presses on the HUD into actions on the player, the camera, the bag and the cars, mostly
 * reached through Game::Player() and Game::Ui(). `camType` remembers the current view, and each
 * change of view also decides whether the walking controls show. Placing a piece touches the
 * shop's count, the bag slot and the stored town in one go, so the order of its steps matters.
 * Getting into a car swaps the walking controls for the car overlay. A small bar shows the
 * player's gold and follows the gold event.
 */
#include "modes/craft_haven/ui/CraftHavenPanel.h"

#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Text.h"
#include "framework/core/EventManager.h"
#include "game/camera/TouchField.h"
#include "game/data/TrackingNames.h"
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
#include "game/player/PlayerUse.h"
#include "game/player/PlayerWing.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Usables.h"
#include "modes/craft_haven/scenes/Templates.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "modes/craft_haven/ui/UiCarMove.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingManager.h"

namespace {

constexpr Vec3 kCraftHavenP1{0, 1, 0};

// Sets whether the player's movement uses the joystick; the stick on the screen is shown and
// hidden apart from this, by ShowMoveAndSelect.
void SetJoystick(bool on) { Game::Player().playerMove->SetUseJoystick(on); }

} // namespace

void ShowTopViewMark(bool on) {
    if (SceneObject* mark = Game::Player().Object().FindChild(kTopViewMark)) mark->SetActive(on);
}

namespace {

// Every change of view goes through here, so the mark over the player is also cleared on leaving
// the top view.
void ApplyView(CameraType type) {
    FollowPlayer& rig = *FollowPlayer::Instance;
    rig.SetP1(kCraftHavenP1);
    rig.SetInfo();
    rig.SetCamType(type);
    ShowTopViewMark(type == CameraType::TopView);
}

} // namespace

// Swaps first and third person. The controls are brought back first, because the top view may have
// hidden them.
void IGCraftHavenPanel::SetCamForT() {
    ShowMoveAndSelect(true);
    SetJoystick(true);
    // From any view but the first this gives the first, so a press in the top view leads to first
    // person.
    camType = camType == CameraType::FirstView ? CameraType::ThirdView : CameraType::FirstView;
    ApplyView(camType);
}

// Leaving the top view leads to third person, whatever came before: first, top, then third.
void IGCraftHavenPanel::SetCamTopDown() {
    const bool toTop = camType != CameraType::TopView;
    camType = toTop ? CameraType::TopView : CameraType::ThirdView;
    ShowMoveAndSelect(!toTop);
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

void IGCraftHavenPanel::ShowMoveAndSelect(bool on) {
    if (btnMoveAndSelect) btnMoveAndSelect->SetActive(on);
    if (const Ref<FloatingJoystick> stick = Game::Ui().floatingJoystick) stick->Object().SetActive(on);
}

// Places the piece in hand: takes one from the shop's count and one from the bag slot, makes the
// piece solid, lets go of it and stores it in the town.
void IGCraftHavenPanel::BuildItem() {
    PlayerBuildItem& builder = *Game::Player().playerBuildItem;
    CraftHavenController* visit = CraftHavenController::Instance.Get();
    // All checks come before the first change, so a refused press costs the player nothing.
    if (!builder.itembag || !builder.isBuild || !visit) return;
    // Taken before builder.BuildItem(), so the piece can still be stored afterwards without asking
    // the builder for it again.
    ItemBag& piece = *builder.itembag;
    ItemSelectController& bag = *Game::Ui().itemSelectController;
    for (Item* slot : bag.GetAllSelectItems()) {
        if (slot->selectItem) slot->selectItem->SetActive(false);
    }
    // Finds the shop's cell for the same kind of piece, since the cell holds the owned count that
    // is saved.
    for (const Ref<Item>& cell : Game::Ui().itemShopController->itemShop) {
        if (!cell || cell->interior != bag.currentItem) continue;
        --cell->quantity;
        cell->SetQuantity();
        // Copied so that the callback carries a plain number and does not depend on the cell.
        const int cups = cell->Cup;
        RewardFlyController::Instance->PlayCupAttaction(
            [cups] { Game::Ui().LeaderBoardPanel->leaderboardManager->AddPlayerCups(cups); });
        cell->Save();
    }
    // With 3 held, 2 are left. The last one clears `interior` instead, which is how the "TO BAG"
    // button knows a free slot.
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
    // From here on the piece obeys physics, blocks what runs into it and can be hit by raycasts
    // again.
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

// Uses whatever the player has in reach. While a ball is held the press is ignored, so a second
// one cannot be picked up.
void IGCraftHavenPanel::ClickItem() {
    Player& player = Game::Player();
    if (player.playerBasketball->IsHasBasketball1() || !player.objectCanUse) return;
    ObjectCanUse& usable = *player.objectCanUse;
    switch (usable.ObjectType()) {
    case ObjectType::Basketball:
        player.playerBooster->holdsBasketball = true;
        // The ball is only hidden, not destroyed; the booster's flag now stands for it.
        usable.Object().SetActive(false);
        player.playerBooster->ChangeSkeleton();
        break;
    case ObjectType::Car: GetIntoCar(usable); break;
    case ObjectType::None: break;
    }
}

// Without a CarController the method returns before the HUD is touched, so the player is not left
// without controls.
void IGCraftHavenPanel::GetIntoCar(ObjectCanUse& usable) {
    CarController* driven = usable.Object().Find<CarController>();
    if (!driven) return;
    UIManager& ui = Game::Ui();
    Player& player = Game::Player();
    if (camSetting) camSetting->SetActive(false);
    ShowMoveAndSelect(false);
    UiCarMove& overlay = *ui.uiCarMove;
    overlay.SetInfo();
    player.Object().SetActive(false);
    player.playerCar->currentCar = *driven;
    if (Car* car = usable.Object().Find<Car>()) car->isJoin = true;
    // Filled by position: left, right, throttle, reverse, handbrake. It has to be done before
    // SetUpTouchControls is called.
    driven->touchButtons = {overlay.btn_TurnLeft, overlay.btn_TurnRight, overlay.btn_Throttle, overlay.btn_Reverse,
                            overlay.btn_Handbrake};
    driven->SetUpTouchControls();
}

void IGCraftHavenPanel::Shoot() { Game::Ui().touchField->Shoot(); }

// The wings come from the callback, while the event is sent from here, so it counts presses and
// not rewards granted.
void IGCraftHavenPanel::UseWing() {
    AdManager::Instance->Show(AdsType::Rewarded, {*this, [this] { TurnOnWing(); }}, "");
    TrackingManager::TrackEvent(TrackingEvent::WING_REWARD, TrackingParamater::GAME_TYPE, "CraftHaven");
}

void IGCraftHavenPanel::TurnOnWing() {
    Game::Player().playerWing->UseWing();
    if (btnWingReward) btnWingReward->SetActive(false);
    if (btnWingMove) btnWingMove->SetActive(true);
}

void IGCraftHavenPanel::SetWing() { TurnOnWing(); }

// Can be asked before there is a player or wings; the answer is then false.
bool IGCraftHavenPanel::IsFlying() const {
    const Player* player = Game::FindPlayer();
    return player && player->playerWing && player->playerWing->isUseWing;
}

// 1 rises, -1 sinks and 0 stops; the value holds until the next call.
void IGCraftHavenPanel::Climb(float direction) {
    Game::Player().playerWing->climb = direction * PlayerWing::kClimbSpeed;
}

// Without a player `holdsBall` is false, so the throw button is hidden.
void IGCraftHavenPanel::OnUpdate() {
    const Player* player = Game::FindPlayer();
    const bool holdsBall = player && player->playerBasketball && player->playerBasketball->IsHasBasketball1();
    if (btnShoot) btnShoot->SetActive(holdsBall);
}

// The direct call fills in the label at the start, without waiting for the first change of gold.
void BarPanelCrarfHaven::OnStart() {
    EventManager::Instance().AddListener(*this, &BarPanelCrarfHaven::OnAddGold);
    OnAddGold({});
}

// It may go with its scene, unlike the hub's bars.
void BarPanelCrarfHaven::OnDestroy() { EventManager::Instance().RemoveListener(*this, &BarPanelCrarfHaven::OnAddGold); }

// Reads the total from the profile and ignores the event's content, which is why OnStart can pass
// an empty one.
void BarPanelCrarfHaven::OnAddGold(const AddGoldEvent&) {
    if (txGold) txGold->text = fmt::format("{0}", Game::Profile().Gold);
}
