/*
 * Sets the prison's frame rate, night sky and panel registry, and lets testers jump between
 * checkpoints. Progress and panels are read from the hub through Game::Profile and Game::Ui, while
 * the checkpoint list is reached through the running IronwardController. The UIManager here copies
 * the hub's references once, in Init. Without a controller the debug entries and the teleport bar
 * move nobody.
 */
#include "modes/ironward/PrisonManagers.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"

namespace {
constexpr int kFramesPerSecond = 60;

// Null while no prison mode is running or it has no checkpoint controller, so each caller tests
// the result.
Lockbreak_reskin::CheckPointController* Checkpoints() {
    IronwardController* mode = IronwardController::Instance.Get();
    return mode ? mode->checkPointController.Get() : nullptr;
}
} // namespace

void IronwardManager::Init() {
    Device::SetTargetFrameRate(kFramesPerSecond);
    Device::SetVerticalSync(false);
}

namespace Lockbreak_reskin {

void GameConfig::ChangeSkyNight() const {
    // Reads the saved checkpoint: 20 leaves the sky as it is, 21 changes it. Nothing here puts the
    // day sky back.
    if (IsNight(Game::Profile().IronwardProfile.checkPoint)) Lighting::Current().sky = skyNight;
}

PlayerProfile& GameManager::Profile() const { return Game::Profile(); }

void GameManager::Init() { Device::SetTargetFrameRate(kFramesPerSecond); }

void UIManager::Init() {
    // The leading :: is needed, since a plain UIManager inside this namespace means this class and
    // not the hub's.
    const ::UIManager& hub = Game::Ui();
    LoseUi = hub.loseUi;
    CheckPointUi = hub.checkPointUi;
    ReviveUi = hub.reviveUi;
    CheckPointSkipUi = hub.checkPointSkipUi;
    CanNotSkipPanel = hub.canNotSkipPanel;
    WinUi = hub.winUi;
    ButtonController = hub.buttonController;
    TouchField = hub.touchField;
    // These four hang on the button controller, so it must be taken first; without one they stay
    // empty.
    if (ButtonController) {
        SettingSoundUi = ButtonController->settingSoundUi;
        WifiUi = ButtonController->wifiUi;
        ShopUi = ButtonController->shopUi;
        ShopUiNew = ButtonController->shopUiNew;
    }
}

void CoinUi::UpdateCoin() {
    const GameManager* manager = GameManager::Instance.Get();
    if (txtCoin && manager) txtCoin->text = std::to_string(manager->coinData.coinTotal);
}

void HomePanel::OnStart() {
    if (StartButton) StartButton->onClick.Connect(*this, [this] { LoadSceneGamePlay(); });
}

void HomePanel::LoadSceneGamePlay() { Scenes::Load(kGameplayScene); }

void DebugOptions::NextCheckPoint() {
    if (CheckPointController* list = Checkpoints()) list->NextCheckPoint();
}

void DebugOptions::BackCheckPoint() {
    if (CheckPointController* list = Checkpoints()) list->BackCheckPoint();
}

void ToolsCheat::OnStart() {
    indexTele = 0;
    if (btnPreviousTele) btnPreviousTele->onClick.Connect(*this, [this] { PreviousTele(); });
    if (btnNextTele) btnNextTele->onClick.Connect(*this, [this] { NextTele(); });
}

void ToolsCheat::PreviousTele() {
    if (indexTele <= 0) return;
    MoveTo(--indexTele);
}

void ToolsCheat::NextTele() {
    const CheckPointController* list = Checkpoints();
    // With three checkpoints the index stops at 2, because 2 + 1 reaches the size. An empty list
    // stops it at 0.
    if (!list || indexTele + 1 >= int(list->listCheckPoint.size())) return;
    MoveTo(++indexTele);
}

void ToolsCheat::MoveTo(int index) {
    const CheckPointController* list = Checkpoints();
    if (!list || index >= int(list->listCheckPoint.size())) return;
    Game::Player().Object().SetPosition(list->listCheckPoint[std::size_t(index)]->Position());
}

void GenerateNavMesh::ActiveTarget(bool active) {
    for (const Ref<SceneObject>& target : _targets) {
        if (target) target->SetActive(active);
    }
}

void TestDebug::DebugLogTest() { Log::Info("Test Debug Log"); }

} // namespace Lockbreak_reskin
