/*
 * Runs one visit from restoring the town to storing it. OnEnable rebuilds the stored furniture and
 * configures the player, AddItemInGame records new pieces while the visit lasts, and ExitMode
 * writes their final poses and empties the town. Two lists keep the pieces apart: itemProfiles
 * holds the restored ones, which simply return to the pool, and itemInGame holds the new ones,
 * whose poses are saved first.
 */
#include "modes/craft_haven/CraftHavenController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Prefs.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/SceneIndex.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerUse.h"
#include "game/player/PlayerWing.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "services/ads/AdManager.h"

namespace {

constexpr Vec3 kCraftHavenP1{0, 1, 0};
constexpr int kHammerLayer = 6;

} // namespace

void CraftHavenController::Init() {
    GameBase::Init();
    // Without a table the header's defaults stay: 30 seconds and 50 gold.
    if (const auto& table = GameManager::Instance->rawDataItemData) {
        time = table->adBreakSeconds;
        adBreakGold = table->adBreakGold;
    }
}

void CraftHavenController::OnEnable() {
    itemShopController = Game::Ui().itemShopController;
    LoadItemsFromPool(Game::Profile().CraftHavenProfiler.GetCraftHavenProfile());
    SetConfigPlayer();
    AdManager::Instance->UpdatePositionBanner(ScreenAnchor::TopCenter);
}

void CraftHavenController::OnStart() {
    Player& player = Game::Player();
    // Undoes SetConfigPlayer, which switches gravity off and stops the player while the town is
    // being set up.
    player.rb->useGravity = true;
    player.playerWing->ActiveFalseAllWing();
    GameManager::Instance->VerifyProfileIOS();
    player.playerBasketball->onThrown.Connect(*this, [this](SceneObject& ball) { thrownBalls.emplace_back(ball); });
}

void CraftHavenController::LoadItemsFromPool(const std::vector<CraftHavenInfoProfile>& profiles) {
    for (const CraftHavenInfoProfile& profile : profiles) {
        SceneObject* object = Game::Pool().InstantiateItemById(int(profile.Type));
        // A kind for which the pool gives nothing is skipped, and the rest of the town still
        // loads.
        if (!object) continue;
        object->SetPosition(profile.position);
        object->SetEuler(profile.rotation);
        object->SetLocalScale(profile.scale);
        object->SetActive(true);
        ItemBag& piece = object->Get<ItemBag>();
        // Pieces are pooled, so colour, layer, trigger and body are all set anew, whatever an
        // earlier use as a preview left behind.
        piece.ResetColor();
        piece.SetIgnoreRaycast(false);
        piece.SetTriggerBoxCollider(false);
        piece.SetRigidbodyKinematic(true);
        // A town may hold a great many; none of them moves again.
        piece.SetFixed();
        // Two overloads: the first sets the kind, the second the stored record with its key.
        piece.SetInfo(profile.Type);
        piece.SetInfo(profile);
        itemProfiles.emplace_back(piece);
    }
}

void CraftHavenController::SetConfigPlayer() {
    FollowPlayer& rig = *FollowPlayer::Instance;
    rig.SetP1(kCraftHavenP1);
    rig.SetInfo();
    Player& player = Game::Player();
    player.playerHealth->ShowHealthBar(false);
    player.playerHealth->ShowYouTxt(false);
    player.SetInfo();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::CraftHaven, player);
    player.rb->useGravity = false;
    player.rb->velocity = {};
    GameController::Instance->indexScene = SceneIndex::CraftHaven;
    itemShopController = Game::Ui().itemShopController;
}

void CraftHavenController::OnUpdate() {
    realTime += Time::Delta();
    if (realTime < time) return;
    // Starts from zero and drops the overshoot: with 30 seconds set, a frame that reaches 30.02
    // does not carry 0.02 over.
    realTime = 0;
    Game::Ui().AdsBreakPanel->SetInfo(adBreakGold);
}

void CraftHavenController::AddItemInGame(ItemBag& item) {
    // A second call for the same piece must not create a second record.
    if (std::ranges::find(itemInGame, Ref<ItemBag>(item)) != itemInGame.end()) return;
    itemInGame.emplace_back(item);
    const CraftHavenInfoProfile record = Game::Profile().CraftHavenProfiler.AddKey(item.Interior, item.Object());
    // The piece keeps the record because ExitMode needs its key to store the final pose.
    item.SetInfo(record);
    Prefs::Flush();
}

void CraftHavenController::ExitMode() {
    if (isExited) return;
    // Set first, since both leaving the town and quitting the app lead here.
    isExited = true;
    Game::Player().playerAnimator->Animator().SetLayerWeight(kHammerLayer, 0);
    for (const Ref<ItemBag>& piece : itemProfiles) {
        if (piece) piece->DestroyItem();
    }
    for (const Ref<SceneObject>& ball : thrownBalls) {
        if (ball) Game::Pool().DestroyBasketball(*ball);
    }
    thrownBalls.clear();
    if (itemInGame.empty()) return;
    CraftHavenProfiler& store = Game::Profile().CraftHavenProfiler;
    for (const Ref<ItemBag>& piece : itemInGame) {
        // Poses are read from the objects, so this has to come before the pieces go back to the
        // pool below. One Save then covers all the edits.
        if (piece && piece->Profile) store.EditKey(piece->Profile->Key, piece->Object());
    }
    store.Save();
    for (const Ref<ItemBag>& piece : itemInGame) {
        if (piece) piece->DestroyItem();
    }
}

void CraftHavenController::OnAppQuit() {
    // Quitting skips the home button, so the poses are stored here, provided this mode is the
    // current one.
    if (Game::Type() == GameType::CraftHaven) ExitMode();
}
