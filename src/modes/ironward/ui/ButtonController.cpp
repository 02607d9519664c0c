/*
 * Drives the prison's HUD and touch camera. The button bar polls the player each frame for what
 * depends on the weapon or the held item, while the ladder and box buttons change only when
 * something calls for it. Presses are passed on to the player, the popups or the UI manager. The
 * banner and the boss bar are driven by events instead, and tween their own widgets. The camera
 * parts add up the touch field's drags into angles or axes.
 */
#include "modes/ironward/ui/ButtonController.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/TouchField.h"
#include "game/hub/ShopPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/ui/BtnBooster.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/PrisonManagers.h"
#include "modes/ironward/Props.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/ui/PrisonPopups.h"

namespace Lockbreak_reskin {

namespace {
constexpr float kBarSeconds = 0.1f;
constexpr float kCounterPop = 1.3f;
// The time of one way only: with the two yoyo loops the counter's whole pop takes 0.1 s, and the
// message's 0.2 s.
constexpr float kCounterPopSeconds = 0.05f;
constexpr float kMessagePop = 1.1f;
constexpr float kMessagePopSeconds = 0.1f;
constexpr float kOrbitYawScale = 200;
} // namespace

// The bar

void ButtonController::OnStart() {
    _player = GameController::Instance->player;
    BtnPickLadder->SetActive(false);
    BtnDropLadder->SetActive(false);
    BtnOpenBoxLaundryRoom->SetActive(false);
}

// Sets these widgets again every frame, so a SetActive on one of them from elsewhere lasts only
// until the next update. A robot has no jump or jetpack buttons but keeps the centre mark; the
// rocket bazooka shows the mark without the fruit button.
void ButtonController::OnUpdate() {
    if (!_player) return;
    const WeaponType w = _player->WeaponType;
    const bool isRobot = w == WeaponType::Robot;
    btnJetPack->SetActive(btnBoosters.at(0)->use && !isRobot);
    btJump->SetActive(!isRobot);
    btnBossterJetPack->SetActive(!isRobot);
    btnBazoka->SetActive(w == WeaponType::BazookaFruit);
    iconKey->SetActive(_player->PickUpItemType == PickUpItemType::Key);
    iconWeapon->SetActive(w == WeaponType::Spoon);
    iconPickAxe->SetActive(w == WeaponType::Pickaxe);
    center->SetActive(w == WeaponType::BazookaFruit || w == WeaponType::BazookaRoket || isRobot);
}

void ButtonController::Jump() { Game::Player().playerMove->Jump(); }
void ButtonController::Shop() {
    // The bar goes away before the shop opens.
    Game::Ui().buttonController->Hide();
    shopUi->SetInfo();
}
void ButtonController::Setting() { settingSoundUi->SetInfo(); }
void ButtonController::SkinShop() { Game::Ui().ShopPanel->SetInfo(); }
void ButtonController::ShowLeaderBoard() { Game::Ui().LeaderBoardPanel->ShowBG(); }

// Acts on the ladder that the player's carriedLadder already refers to, then swaps the pick button
// for the drop button.
void ButtonController::OnPickLadderButtonPressed() {
    Player& player = Game::Player();
    if (player.carriedLadder) player.PickUpLadder(*player.carriedLadder);
    BtnPickLadder->SetActive(false);
    BtnDropLadder->SetActive(true);
}

void ButtonController::OnDropLadder() {
    Player& player = Game::Player();
    if (player.carriedLadder) player.PlaceLadder(*player.carriedLadder);
    BtnDropLadder->SetActive(false);
}

// A null box clears the reference, and a press on the button then does nothing.
void ButtonController::ShowOpenBoxLaundryRoom(bool show, BoxPickAxe* boxPickAxe) {
    BtnOpenBoxLaundryRoom->SetActive(show);
    _boxPickAxe = boxPickAxe ? Ref<BoxPickAxe>(*boxPickAxe) : Ref<BoxPickAxe>();
}

void ButtonController::OnOpenBoxLaundryRoom() {
    if (_boxPickAxe) Game::Player().OpenBoxLaundryRoom(*_boxPickAxe);
}

void ButtonController::Reset() {
    for (const Ref<BtnBooster>& booster : btnBoosters) booster->SetInfo();
    // Hides the jetpack at once instead of at the next OnUpdate.
    btnJetPack->SetActive(false);
}

// Its parts

void BtnShoot::ShootFruit() { Game::Player().playerWeapons->ShootFruit(); }

void BtnShoot::ChangeBullet(int bulletCount) {
    SceneObject& text = txBulletCount->Object();
    // A quick second shot may arrive in mid-pop. Stopping the old tween and going back to scale 1
    // keeps the counter from growing with each shot.
    bounce.Kill();
    text.SetLocalScale(1);
    // Runs on the real clock, so the pop does not depend on the game's time scale.
    bounce = Tweens().Scale(text, kCounterPop, kCounterPopSeconds).SetLoops(2, LoopType::Yoyo).SetClock(Clock::Real);
    txBulletCount->text = fmt::format("{0}", bulletCount);
}

// Enabling the button drops any cooldown left from before it was hidden.
void BtnCountDown::OnEnable() {
    if (circle_coolDown) circle_coolDown->fillAmount = 0;
    isShot = true;
}

void NotificationPanel::OnStart() {
    EventManager::Instance().AddListener(*this, &NotificationPanel::OnMessage);
    txmsg->Object().SetActive(false);
}

void NotificationPanel::OnDisable() { EventManager::Instance().RemoveListener(*this, &NotificationPanel::OnMessage); }

void NotificationPanel::OnMessage(const MessageEvent& e) {
    // Cancels the hiding set by the previous message. Without this, a message at 1.5 s would
    // vanish at 2 s with the first one's timer; now it stays until 3.5 s.
    tweener.Kill();
    SceneObject& text = txmsg->Object();
    text.SetActive(true);
    // Stops a pop still running on the text, so that the new one starts cleanly from scale 1.
    Tween::Kill(text);
    txmsg->text = e.message;
    txmsg->color = e.color;
    text.SetLocalScale(1);
    Tweens()
        .Scale(text, kMessagePop, kMessagePopSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .SetClock(Clock::Real);
    tweener = DelayedCall(kShowSeconds, [this] { txmsg->Object().SetActive(false); });
}

void UIHPBoss::SetInfo(Damageable& left, Damageable& right) {
    Object().SetActive(true);
    ableLeft = left;
    ableRight = right;
    // Sets the bar straight to the current health, then slides it on each hit. The handler keeps a
    // reference to the Image itself, so it stays valid after this lambda returns.
    const auto follow = [this](Damageable& side, Image& fill) {
        fill.fillAmount = side.HPPercent();
        // Disconnecting first keeps a second SetInfo with the same side from running two tweens
        // for each hit.
        side.acTakeDamage.Disconnect(*this);
        side.acTakeDamage.Connect(
            *this, [this, &fill](float fraction) { Tweens().Field(fill, fill.fillAmount, fraction, kBarSeconds); });
    };
    follow(left, *slideLeft);
    follow(right, *slideRight);
}

void UIHPBoss::Close() { Object().SetActive(false); }

void btnJetPack::OnPointerDown(const PointerEventData& event) {
    Player& player = Game::Player();
    if (player.playerJetpack->IsUseJetpack) player.playerJetpack->OnButtonDown();
    // The button covers part of the touch area, so the press is handed on to let the same finger
    // turn the camera.
    if (const auto* ui = Lockbreak_reskin::UIManager::Instance.Get(); ui && ui->TouchField) {
        ui->TouchField->OnPointerDown(event);
    }
}

void btnJetPack::OnPointerUp(const PointerEventData& event) {
    // Unlike the press, the release is not tied to IsUseJetpack, so a jetpack that ends while the
    // button is held still gets its release.
    Game::Player().playerJetpack->OnButtonUp();
    if (const auto* ui = Lockbreak_reskin::UIManager::Instance.Get(); ui && ui->TouchField) {
        ui->TouchField->OnPointerUp(event);
    }
}

// The camera by touch

void Cinetouch::OnStart() {
    const GameManager* manager = GameManager::Instance.Get();
    // Read once, so a later change of the camera type has no effect here. Without a manager the
    // orbit stays off.
    isOrbit = manager && manager->GameConfig.CameraType == CamType::OrbitRig;
}

void Cinetouch::OnUpdate() {
    if (!isOrbit || !touchField) return;
    const float dt = Time::Delta();
    // Only the yaw has the extra factor of 200: at the default sensitivity and a 0.02 s frame, a
    // drag of 3 adds 24 to axisX but 0.12 to axisY.
    axisX += touchField->TouchDist.x * kOrbitYawScale * SenstivityX * dt;
    axisY += touchField->TouchDist.y * SenstivityY * dt;
}

void CameraController::OnUpdate() {
    if (!touchField || !cameraRoot) return;
    xInput += touchField->TouchDist.x * sensivity;
    // The limits minX and maxX bound the pitch, the turn about the x axis; the yaw is free. The
    // stored value itself is clamped, so from 55 a drag of 50 stops at 60 rather than 65, and
    // dragging back takes effect at once.
    yInput = std::clamp(yInput + sensivity * touchField->TouchDist.y, minX, maxX);
    cameraRoot->SetEuler({yInput, xInput, 0});
}

void EventTutorial::OnStart() {
    if (tutorialMove) tutorialMove->SetActive(true);
}

// Every press hides the hint, and only OnStart shows it.
void EventTutorial::OnPointerDown(const PointerEventData&) {
    if (tutorialMove) tutorialMove->SetActive(false);
}

} // namespace Lockbreak_reskin
