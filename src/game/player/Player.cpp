/*
 * Runs the shared character's life: reset for a run, death, retry and revival, with its melee blow
 * and carried ladder. Both forms of Die set isDie, which blocks further deaths and blows until
 * Retry or SetInfo clears it. The form with a popup also takes the joystick away, then opens the
 * losing panel after a wait or raises onPrisonPopup. LeaveMode takes back what a mode changed and
 * ends in Retry.
 */
#include "game/player/Player.h"

#include "engine/physics/Physics.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Tags.h"
#include "game/data/TrackingNames.h"
#include "game/hub/LosePanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "services/tracking/TrackingManager.h"

namespace {
constexpr float kAttackSeconds = 0.5f;
constexpr float kAttackReach = 2;
const Vec3 kAttackOffset{0.5f, 0, 0};
constexpr int kTargetsLookedAt = 2;
constexpr float kBlockSearchDepth = 3;
} // namespace

void Player::OnCreate() {
    Damageable->acDie.Connect(*this, [this] { Die(PopupType::Revive); });
}

void Player::SetInfo() {
    // A death of the last run must not open its panel in this one.
    StopSequences();
    bulletCount = 0;
    isDie = isCannotMove = isAttack = false;
    playerAnimator->SetIDle();
    playerBooster->SetInfo();
    onSetInfo();
    // Runs after onSetInfo, so if a listener changes HP there, the new value is what fills HPCur.
    Damageable->SetInfo();
    FollowPlayer::Instance->SetTarget(*pointLookAt);
    if (!Joystick) Joystick = Game::Ui().floatingJoystick;
}

void Player::PlaceAt(Vec3 position, float yaw) {
    Object().SetParent(nullptr);
    Object().SetPose(position, Euler(0, yaw, 0));
    rb->velocity = {};
}

void Player::LeaveMode() {
    StopSequences();
    playerHealth->StopAllRoutinesInlava();
    // Only a ladder still in hand is destroyed here; one that was placed has moved to the level's
    // scene and goes with it.
    if (isCarryingLadder && carriedLadder) carriedLadder->Destroy();
    isCarryingLadder = isWind = isMove = isJump = false;
    CarryItemType = CarryItemType::None;
    PickUpItemType = PickUpItemType::None;
    playerAnimator->SetLadder(false);
    playerAnimator->SetWin(false);
    _textName->SetActive(false);
    Object().SetParent(nullptr);
    Object().SetActive(true);
    playerTrans->SetActive(true);
    rb->SetKinematic(false);
    // StopSequences may have cut off OpenLosePanelLater before it gave the joystick back; Retry
    // does so.
    Retry();
}

void Player::Die() {
    if (isDie) return;
    isCannotMove = false;
    isDie = true;
    playerAnimator->Die();
    Game::PlaySfx(SoundName::SfxDie);
}

void Player::Die(PopupType popup) {
    // Gone from the scene (aboard a bus or a helicopter): a blow that was on its way misses.
    if (isDie || !Object().IsActive()) return;
    Die();
    playerMove->useJoystick = false;
    const GameType mode = Game::Type();
    if (popup == PopupType::Lose && mode != GameType::Ironward) {
        StartSequence(OpenLosePanelLater());
    } else if (popup != PopupType::None) {
        onPrisonPopup(popup);
    }
    // A Lose in Skyvault both opens the losing panel and is counted here; one in Ironward raises
    // onPrisonPopup and is counted; in other modes it is not counted.
    if (popup != PopupType::Lose || (mode != GameType::Ironward && mode != GameType::Skyvault)) return;
    ++dieCOunt;
    ++deathsAtCurrentCheckpoint;
    TrackingManager::TrackEvent(TrackingEvent::die_at_check_point, std::to_string(currentCheckpointID),
                                std::string(EnumName(mode)));
}

Sequence Player::OpenLosePanelLater() {
    co_await WaitUtils::Wait3Secs;
    Game::Ui().LosePanel->SetInfo(GameType::ColorRun);
    playerMove->useJoystick = true;
}

void Player::Retry() {
    playerMove->useJoystick = true;
    isCannotMove = isDie = false;
    playerAnimator->SetIDle();
}

void Player::Revive() {
    Retry();
    Damageable->Revive();
    playerHealth->isTrigger = false;
}

void Player::Attack() {
    if (isDie || isAttack) return;
    isAttack = true;
    playerAnimator->Attack();
    Game::PlaySfx(SoundName::SfxAttack);
    // The blow lands at once. The half second below only holds back the next one.
    if (TWIAttackTarget* enemyTarget = FindEnemyTarget()) enemyTarget->GetDamageable().TakeDamage(1, nullptr, false);
    // SetInfo clears isAttack but leaves the delay running. If a new blow came 0.3 s after the old
    // one, the old call would end it after 0.2 s instead of 0.5.
    attackEnd.Kill();
    attackEnd = DelayedCall(kAttackSeconds, [this] { isAttack = false; });
}

TWIAttackTarget* Player::FindEnemyTarget() const {
    return FindNearestAttackTarget(Object(),
                                   {Position() + kAttackOffset, kAttackReach, layerMaskAttack, kTargetsLookedAt});
}

void Player::PickUpLadder(SceneObject& ladder) {
    if (isCarryingLadder) return;
    carriedLadder = ladder;
    isCarryingLadder = true;
    ladder.SetParent(ladderHoldPoint.Get());
    // The real ladder travels along hidden, while the animator shows its own prop.
    ladder.SetActive(false).SetLocalEuler({0, -180, 0});
    playerAnimator->SetLadder(true);
    CarryItemType = CarryItemType::Ladder;
}

void Player::PlaceLadder(SceneObject& ladder) {
    if (!isCarryingLadder) return;
    carriedLadder = ladder;
    isCarryingLadder = false;
    // It belongs to the level, and must go when that does.
    ladder.MoveToScene(*Scenes::Loaded().back());
    ladder.SetActive(true);
    playerAnimator->SetLadder(false);
    CarryItemType = CarryItemType::None;
}

bool Player::IsOnBlock() const {
    const auto hit = Physics::Raycast(Position(), kDown, kBlockSearchDepth, {kAllLayers, Triggers::Include, rb.Get()});
    // Only the hit that the ray reports is judged: another surface there gives false, even with a
    // block beneath it.
    return hit && hit->collider->HasTag(Tag::FixedBlock);
}
