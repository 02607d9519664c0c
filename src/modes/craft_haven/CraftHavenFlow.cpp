/*
 * Connects Craft Haven to the hub: loads its tables and templates, builds its panels, and switches
 * the shared interface, camera and controls over when the mode is chosen. OnSelect sets up the HUD
 * before asking for the scene, and the visit itself then runs in CraftHavenController.
 * LeaveCraftHaven reverses this in order, returning cars and furniture while the town still exists
 * and unloading it afterwards.
 */
#include "modes/craft_haven/CraftHavenFlow.h"

#include "engine/base/Content.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/SceneIndex.h"
#include "game/hub/Bars.h"
#include "game/hub/LoadingInGame.h"
#include "game/hub/RatingPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerWing.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/Furniture.h"
#include "modes/craft_haven/MapSetUp.h"
#include "modes/craft_haven/Traffic.h"
#include "modes/craft_haven/scenes/Templates.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "modes/craft_haven/ui/UiCarMove.h"
#include "services/ads/AdManager.h"

void RegisterCraftHavenTown();

namespace {

IGCraftHavenPanel& Hud() { return *Game::Ui().igCraftHavenPanel; }

// The two gold bars exclude each other; both directions go through here so that one is shown and
// the other hidden.
void SwapGoldBars(bool toCraftHaven) {
    UIManager& ui = Game::Ui();
    if (toCraftHaven) {
        ui.BarPanel->Hide();
        ui.BarCraftHavenPanel->Show();
    } else {
        ui.BarPanel->Show();
        ui.BarCraftHavenPanel->Hide();
    }
}

class CraftHavenFlow final : public ModeFlow {
    void Load(GameManager& manager) override {
        const ContentNode table = ContentNode::Load("tables/craft_haven.json");
        manager.rawDataItemData = std::make_shared<RawDataItemData>(table);
        // The cars are a section of the same table file, so one load serves both data objects.
        manager.rawDataCarData = std::make_shared<RawDataCarData>(table["cars"]);
        FillCraftHavenTemplates(*manager.Pool);
        RegisterCraftHavenTown();
    }
    void BuildPanels(UIManager& ui) override { BuildCraftHavenPanels(ui); }
    void EquipPlayer(Player& player) override { EquipCraftHavenPlayer(player); }
    TexturePtr CardPicture() const override { return CraftHavenCardPicture(); }

    void OnSelect() override {
        SwapGoldBars(true);
        Game::Player().playerMove->useJoystick = true;
        FollowPlayer::Instance->ResetCamType();
        IGCraftHavenPanel& hud = Hud();
        // Chosen before SetInfo, so that the HUD is set up with the third-person view already in
        // place.
        hud.camType = CameraType::ThirdView;
        hud.ShowMoveAndSelect(true);
        hud.SetInfo();
        Game::Ui().LoadingInGame->LoadScene(SceneIndex::CraftHaven);
        Game::Ui().RatingPanel->CountDownShowRate();
    }

    void OnHomeScreenLeft() override {
        // FindPlayer may give null, unlike the direct access used elsewhere here, so the wings are
        // touched only if there is a player.
        if (Player* player = Game::FindPlayer()) player->playerWing->ActiveFalseAllWing();
    }

    void OnHome() override {
        // The car is left first, because LeaveCraftHaven sends the traffic back to the pool.
        Game::Ui().uiCarMove->OutCar();
        LeaveCraftHaven();
        // Switched off here and not in LeaveCraftHaven, so code that calls LeaveCraftHaven
        // directly keeps the joystick setting.
        Game::Player().playerMove->useJoystick = false;
    }
};

} // namespace

void LeaveCraftHaven() {
    UIManager& ui = Game::Ui();
    SwapGoldBars(false);
    FollowPlayer::Instance->ResetCamType();
    ShowTopViewMark(false);
    FollowPlayer::Instance->ResetP1();
    CraftHavenController* visit = CraftHavenController::Instance.Get();
    // Before the town has set itself up, there is no traffic yet.
    if (visit && visit->mapSetUp) visit->mapSetUp->ReturnAllCarsToPool();
    IGCraftHavenPanel& hud = Hud();
    hud.ShowMoveAndSelect(true);
    // The selection is dropped before ExitMode clears the furniture.
    ui.itemSelectController->UnSelect();
    ui.shopItemCraftHavenPanel->Close();
    hud.Close();
    Player& player = Game::Player();
    player.playerWing->SetInfo();
    // Cleared before ChangeSkeleton, so that the player no longer counts as holding a ball when
    // the skeleton changes.
    player.playerBooster->holdsBasketball = false;
    player.playerBooster->ChangeSkeleton();
    // After a portal the town is already gone, though its mode stays current until the next one starts.
    if (!visit) return AdManager::Instance->UpdatePositionBanner(ScreenAnchor::BottomCenter);
    // Stores the poses and returns the pieces, so it must run before the scene is unloaded.
    visit->ExitMode();
    ui.LoadingInGame->UnloadScene(SceneIndex::CraftHaven);
    // The visit had moved the banner to the top; both ways out of this function put it back at the
    // bottom.
    AdManager::Instance->UpdatePositionBanner(ScreenAnchor::BottomCenter);
}

std::unique_ptr<ModeFlow> MakeCraftHavenFlow() { return std::make_unique<CraftHavenFlow>(); }
