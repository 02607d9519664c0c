#include "modes/ironward/IronwardFlow.h"

#include "game/data/Pool.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/DebugOptions.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonManagers.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/scenes/PrisonKit.h"
#include "modes/ironward/scenes/PrisonTemplates.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonLayout.h"
#include "modes/ironward/ui/PrisonPopups.h"
#include "modes/ironward/ui/TimeMap.h"

namespace {

namespace Prison = Lockbreak_reskin;

/// Every popup closed, without the steps that their own buttons take, so that each opens again next time.
void CloseEveryPopup(::UIManager& ui) {
    Prison::ButtonController& bar = *ui.buttonController;
    ui.checkPointUi->isTrigger = ui.reviveUi->isTrigger = ui.checkPointSkipUi->isTrigger = false;
    ui.loseUi->isTrigger = ui.winUi->isTrigger = false;
    // A shop can be open too, when its button and the settings' were tapped at once; closed later, it would
    // bring the prison's buttons back over another screen.
    bar.wifiUi->isTrigger = bar.shopUi->isTrigger = bar.shopUiNew->isTrigger = false;
    for (BaseUI* panel : std::initializer_list<BaseUI*>{
             ui.checkPointUi.Get(), ui.reviveUi.Get(), ui.checkPointSkipUi.Get(), ui.canNotSkipPanel.Get(),
             ui.loseUi.Get(), ui.winUi.Get(), bar.settingSoundUi.Get(), bar.wifiUi.Get(), bar.shopUi.Get(),
             bar.shopUiNew.Get(), bar.ratingPanel.Get()}) {
        panel->Hide();
    }
    bar.UihpBoss->Close();
}

constexpr float kLoseSeconds = 2;

/// What a death in the prison opens.
void OpenPopup(Player& player, PopupType popup) {
    if (Game::Type() != GameType::Ironward) return;
    ::UIManager& ui = Game::Ui();
    switch (popup) {
    case PopupType::Revive: ui.reviveUi->SetInfo(); break;
    case PopupType::Skip: ui.checkPointSkipUi->SetInfo(); break;
    case PopupType::NoSkip: ui.canNotSkipPanel->SetInfo(); break;
    case PopupType::Lose:
        // A fall to the ground below ends the life wherever it happens, and time waits for the choice.
        player.DelayedCall(kLoseSeconds, [] {
            if (Game::Type() != GameType::Ironward) return;
            Game::Ui().loseUi->SetInfo();
            Time::SetScale(0);
        });
        break;
    case PopupType::None: break;
    }
}

class IronwardFlow final : public ModeFlow {
    void Load(::GameManager& manager) override {
        Prison::FillPrisonTemplates(*manager.Pool);
        Prison::RegisterPrison();
        ::DebugOptions& debug = ::DebugOptions::Current();
        debug.Bind(::DebugOptions::NextCheckPointIronward, &Prison::DebugOptions::NextCheckPoint);
        // The prison's own entries.
        debug.Bind("NextCheckPoint", &Prison::DebugOptions::NextCheckPoint);
        debug.Bind("BackCheckPoint", &Prison::DebugOptions::BackCheckPoint);
    }
    void BuildPanels(::UIManager& ui) override {
        Prison::BuildPrisonPanels(ui);
        Game::Profile().IronwardProfile.onReset.Connect(*ui.timeMap, [&ui] { ui.timeMap->ResetTime(); });
    }
    void EquipPlayer(Player& player) override {
        Prison::AddPlayerWeapons(player);
        player.onPrisonPopup.Connect(player, [&player](PopupType popup) { OpenPopup(player, popup); });
    }
    TexturePtr CardPicture() const override { return Prison::PrisonCardPicture(); }

    void OnSelect() override { Game::Ui().LoadingInGame->LoadScene(SceneIndex::Ironward); }

    void OnHome() override {
        ::UIManager& ui = Game::Ui();
        CloseEveryPopup(ui);
        ui.buttonController->Close();
        ui.LoadingInGame->UnloadScene(SceneIndex::Ironward);
        // The wardrobes' looks belong to the prison; elsewhere the player wears what the outfit shop dresses it in.
        Prison::TakeOffPrisonLooks();
    }

    /// The prison skips through its own popups; the shared lose panel's skip only closes it.
    void OnSkip() override {}
    void OnHomeScreenShown() override { Game::Player().playerWeapons->ResetWeapon(); }
};

} // namespace

std::unique_ptr<ModeFlow> MakeIronwardFlow() { return std::make_unique<IronwardFlow>(); }
