/*
 * Runs the prison's doors, gates, keys, ladders, fans, boxes and boosts, mostly from trigger
 * zones. Handlers use PlayerOf or the Player tag to tell the player from other colliders, then set
 * a flag or pass the work to a partner: a knob to its gate, a switch to its ladders, a key card to
 * its cell. Tweens and sequences carry on after the handler has returned, so a reset must stop
 * them before it restores the old state. Moving carriers make the player their child and let go
 * through Release. The laundry box reports its content to the player by callback.
 */
#include "modes/ironward/Props.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/ui/ButtonController.h"

namespace Lockbreak_reskin {

namespace {
constexpr float kKeyPopSeconds = 0.1f;
constexpr float kKeyPopScale = 1.2f;
constexpr float kKeyFlySeconds = 0.2f;
constexpr float kGateBackSeconds = 1;
constexpr float kLidPause = 0.2f;
constexpr float kBoomPause = 0.1f;

// The tagged collider may sit on a child of the player, so the Player is looked up through the
// parents. Null for anything untagged, and for a tagged object with no Player there.
Player* PlayerOf(const Collider& other) {
    if (!other.HasTag(Tag::Player)) return nullptr;
    return other.Object().FindInParents<Player>();
}
// Dereferenced without a test: the hub must have its button controller before any prop here uses
// the HUD.
ButtonController& Hud() { return *Game::Ui().buttonController; }

/// Lets go of the player if it rides `carrier`.
void Release(const SceneObject& carrier) {
    Player* player = Game::FindPlayer();
    // The IsBelow test keeps a late exit from one carrier from pulling the player off another that
    // has already taken it.
    if (player && player->Object().IsBelow(carrier)) player->Object().SetParent(nullptr);
}
} // namespace

// Doors

void Door::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other) || isOpen) return;
    isOpen = true;
}

void Door::OnUpdate() {
    // isOpen works as a request: the trigger sets it, and this update starts the swing and clears
    // it, so the tween isn't started again on every frame.
    if (!isOpen) return;
    switch (doorState) {
    case DoorState::left: Tweens().Rotate(Object(), Vec3{0, 90, 0}, kSwingSeconds); break;
    case DoorState::right: Tweens().Rotate(Object(), Vec3{0, -90, 0}, kSwingSeconds); break;
    case DoorState::top: Tweens().Rotate(Object(), Vec3{90, 0, 0}, kSwingSeconds); break;
    case DoorState::down: Tweens().Rotate(Object(), Vec3{-90, 0, 0}, kSwingSeconds); break;
    case DoorState::leftMid: Tweens().LocalRotate(Object(), {0, 150, 0}, kSwingSeconds); break;
    case DoorState::Middle:
        // The middle door keeps isOpen set until CloseMiddle ends, so this flag is what stops a
        // new swing and a new sequence on each frame of the wait.
        if (isResetting) return;
        Tweens().LocalRotate(Object(), {0, -180, 0}, kSwingSeconds);
        StartSequence(CloseMiddle());
        break;
    }
    // One swing is enough; the middle door closes by itself.
    if (doorState != DoorState::Middle) isOpen = false;
}

Sequence Door::CloseMiddle() {
    isResetting = true;
    co_await Wait{kMiddleOpenSeconds};
    if (boxCollider) boxCollider->SetEnabled(false);
    Tweens().LocalRotate(Object(), {0, -84, 0}, kSwingSeconds);
    // Both flags fall together and only now: the update stays blocked through the wait, and the
    // next entry can ask for a new swing.
    isResetting = false;
    isOpen = false;
}

void Doorknob::OnEnable() { EventManager::Instance().AddListener(*this, &Doorknob::OnRetry); }
void Doorknob::OnDisable() { EventManager::Instance().RemoveListener(*this, &Doorknob::OnRetry); }
void Doorknob::OnRetry(const ReplayEvent&) { ResetToOrigin(); }

void Doorknob::ResetToOrigin() {
    doortype = DoorType::notMove;
    isOpen = false;
}

void Doorknob::OnTriggerEnter(Collider& other) {
    // An opened knob ignores further contacts until ResetToOrigin clears isOpen.
    if (isOpen || !gate) return;
    const bool byPlayer = PlayerOf(other) != nullptr;
    switch (doortype) {
    case DoorType::move:
        if (!byPlayer) return;
        // Must be set before CheckDoor, which reads isOpen back through the gate's own doorKnob
        // and hides the gate only when it is true.
        isOpen = true;
        gate->CheckDoor();
        if (tweenAnimation) tweenAnimation->Play();
        break;
    // Unlike the other two kinds, this one doesn't ask who came in: any collider that enters opens
    // the gate.
    case DoorType::notMove:
        isOpen = true;
        gate->CheckDoor();
        break;
    case DoorType::moveLoop:
        if (!byPlayer) return;
        isOpen = true;
        gate->LoopDoor();
        break;
    }
}

void Gate::CheckDoor() {
    if (doorKnob && doorKnob->isOpen) Object().SetActive(false);
}

void Gate::LoopDoor() {
    // Ends an earlier loop first, so that two endless tweens don't pull the gate to different
    // heights.
    loopDoorRoutine.Kill();
    loopDoorRoutine = Tweens().LocalMoveY(Object(), valueMove, timeMove).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Gate::StopLoopDoor() {
    loopDoorRoutine.Kill();
    Tweens().Move(Object(), originPosition, kGateBackSeconds);
}

void GateMove::OnTriggerStay(Collider& other) {
    Player* player = PlayerOf(other);
    // Stay is raised again and again while the player stands here, so the parent is compared first
    // and set only when it differs.
    if (player && player->Object().Parent() != &Object()) player->Object().SetParent(&Object());
}

void GateMove::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) Release(Object());
}

// A carrier that is switched off while ridden must let go here as well, or the player would stay
// the child of a disabled object.
void GateMove::OnDisable() { Release(Object()); }

void HandleGate::OnStart() {
    if (gateOn) gateOn->SetActive(false);
    if (gateOff) gateOff->SetActive(true);
}

void HandleGate::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    if (gateOn) gateOn->SetActive(true);
    if (gateOff) gateOff->SetActive(false);
}

void DoorAuto::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other) || isTrigger) return;
    isTrigger = true;
    Tweens().LocalRotate(*door, euler, time);
}

void DoorAuto::CloseDoor() {
    // Set when closing too, so that a later entry can't swing the door open again.
    isTrigger = true;
    // An opening swing may still be under way and would work against the closing one.
    Tween::Kill(*door);
    Tweens().LocalRotate(*door, euler_start, time);
    // No longer a trigger, the collider turns solid and bars the way.
    if (_collider) _collider->SetTrigger(false);
}

void Door_scifi::OnStart() {
    // The closed places of both leaves, which Reset goes back to; Reset therefore relies on this
    // having run.
    s1 = cua1->LocalPosition();
    s2 = cua2->LocalPosition();
}

void Door_scifi::OnUpdate() {
    // Both sensors must be on at the same time. status then latches, so the slide and its sound
    // start once until Reset.
    if (status || !_sensor1 || !_sensor2 || !_sensor1->status || !_sensor2->status) return;
    status = true;
    Tweens().LocalMove(*cua1, {kLeafOpen, s1.y, s1.z}, kSlideSeconds);
    Tweens().LocalMove(*cua2, {-kLeafOpen, s2.y, s2.z}, kSlideSeconds);
    Game::PlaySfx(SoundName::SfxSlideGate);
}

void Door_scifi::Reset() {
    // A slide still running would overwrite the positions set below. If both sensors still report
    // true afterwards, the next update opens the leaves again, so they have to be cleared along
    // with the door.
    Tween::Kill(*cua1);
    Tween::Kill(*cua2);
    cua1->SetLocalPosition(s1);
    cua2->SetLocalPosition(s2);
    status = false;
}

// Keys and cards

void KeyDoor::OnEnable() {
    // Taking the key ends by deactivating it, so enabling it again is what makes it whole: back
    // home, takeable, and growing from nothing to 1.2 times its size.
    isTaken = false;
    Object().SetLocalPosition(home).SetLocalScale(0);
    Tweens().Scale(Object(), kKeyPopScale, kKeyPopSeconds).SetEase(Ease::OutBack);
}

void KeyDoor::OnTriggerEnter(Collider& other) {
    Player* player = PlayerOf(other);
    if (!player || isTaken) return;
    // The key stays active for the 0.2 seconds of its flight, and this keeps a second contact from
    // giving it twice.
    isTaken = true;
    player->PickUpItemType = PickUpItemType::Key;
    Game::PlaySfx(SoundName::SfxCollectItem);
    // The target is where the player stood at the moment of contact; the key doesn't follow a
    // player who runs on.
    Tweens().Move(Object(), player->Position(), kKeyFlySeconds).OnComplete([this] { Object().SetActive(false); });
}

void Cellscript::OnStart() {
    // The card reader's and the door's colliders stay off until PickKeyCard calls
    // EnableKeyCardBox, so neither reacts before the card is found.
    boxkeycard->SetEnabled(false);
    doorBox->SetEnabled(false);
}

void Cellscript::EnableKeyCardBox() {
    boxkeycard->SetEnabled(true);
    doorBox->SetEnabled(true);
    Log::Info("Got Key Card ");
}

void PickKeyCard::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    if (cellscript) cellscript->EnableKeyCardBox();
    Game::PlaySfx(SoundName::SfxCollectItem);
    Object().SetActive(false);
    Hud().iconKeyCard->SetActive(true);
}

void DisableKeyCard::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) Hud().iconKeyCard->SetActive(false);
}

// Buttons and animated pieces

void ButtonClick::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    if (btnRed) btnRed->SetActive(false);
    if (btnGreen) btnGreen->SetActive(true);
    if (dot) dot->Restart();
    Game::PlaySfx(SoundName::SfxButtonDoor);
}

void ButtonMap1::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    for (const Ref<TweenAnimation>& animation : DOT) animation->Play();
    if (blue) blue->SetActive(true);
}

void Elevator::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    if (objOff) objOff->SetActive(false);
    if (objOn) objOn->SetActive(true);
    if (dot) dot->Play();
}

void Ironcage::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other) && tweenAnimation) tweenAnimation->Play();
}

void Ironcage::OnTriggerStay(Collider& other) {
    // It goes along with the player, but stays a part of its own scene.
    const Player* player = PlayerOf(other);
    if (!player) return;
    const Vec3 at = Position(), to = player->Position();
    // Only x and z come from the player; the cage keeps its own height, so a jump doesn't lift it.
    Object().SetPosition({to.x, at.y, to.z});
}

void ParentObject::OnTriggerStay(Collider& other) {
    Player* player = PlayerOf(other);
    // The parent is posParent, which may be another object than the one with this trigger, so the
    // player can ride a piece that has no trigger itself.
    if (player && posParent && player->Object().Parent() != posParent.Get())
        player->Object().SetParent(posParent.Get());
}

void ParentObject::OnTriggerExit(Collider& other) {
    if (PlayerOf(other) && posParent) Release(*posParent);
}

void ParentObject::OnDisable() {
    if (posParent) Release(*posParent);
}

// Ladders

void VerticalLadder::OnEnable() { EventManager::Instance().AddListener(*this, &VerticalLadder::OnReplay); }
void VerticalLadder::OnDisable() { EventManager::Instance().RemoveListener(*this, &VerticalLadder::OnReplay); }

void VerticalLadder::RotateLadderState() {
    Vec3 to{};
    switch (rotateLadder) {
    case RotateLadder::top: to = {0, 0, 180}; break;
    case RotateLadder::down: to = {0, 0, 0}; break;
    case RotateLadder::left: to = {0, 0, 90}; break;
    case RotateLadder::right: to = {0, 90, 0}; break;
    }
    Tweens().Rotate(Object(), to, kSwingSeconds);
}

void LadderSwitch::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other) || isOn) return;
    TurnOnLadder();
}

void LadderSwitch::TurnOnLadder() {
    // Latches the switch: later entries do nothing while isOn holds.
    isOn = true;
    if (blueSwitch) blueSwitch->SetActive(true);
    for (const Ref<VerticalLadder>& ladder : verLedder) ladder->RotateLadderState();
    Game::PlaySfx(SoundName::SfxButtonDoor);
}

void LadderController::TurnOnLadder() {
    for (const Ref<VerticalLadder>& ladder : verLedder) ladder->RotateLadderState();
}

void LadderPickUp::OnTriggerEnter(Collider& other) {
    Player* player = PlayerOf(other);
    if (!player || player->isCarryingLadder) return;
    // Set as soon as the ladder is in reach, before any button is pressed; isCarryingLadder tells
    // whether one is really held. While one is held, the early return keeps another ladder from
    // replacing it.
    player->carriedLadder = Object();
    Hud().ShowPickLadderButton(true);
}

void LadderPickUp::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) Hud().ShowPickLadderButton(false);
}

// Fans

void Fan::ActiveFan() {
    if (isOn) return;
    isOn = true;
    if (!propeller) return;
    if (WindEffect) WindEffect->SetActive(true);
    if (collision) collision->SetEnabled(true);
    // One loop lasts 1 / rotationSpeed seconds: at a speed of 2, half a second. Incremental loops
    // go on from the last angle, and linear easing avoids a jerk between them.
    rotationTween = Tweens()
                        .LocalRotate(*propeller, euler1, 1 / rotationSpeed, RotateMode::Beyond360)
                        .SetEase(Ease::Linear)
                        .SetLoops(Tween::kForever, LoopType::Incremental);
}

void Fan::OnTriggerEnter(Collider& other) {
    if (Player* player = PlayerOf(other); player && isOn)
        player->rb->AddForce(kForward * pushForce, ForceMode::Impulse);
}

void Fan::OffFan() {
    if (!isOn) return;
    isOn = false;
    // Without a propeller ActiveFan set isOn but started no tween, so there is nothing to slow
    // down. Past this line a propeller was there when the fan started, which the callbacks below
    // rely on.
    if (!rotationTween.IsPlaying()) return;
    if (collision) collision->SetEnabled(false);
    if (WindEffect) WindEffect->SetActive(false);
    rotationTween.Kill();
    Tweens()
        .Value(rotationSpeed, 0, slowDownDuration,
               [this](float speed) {
                   // The tweened value counts turns per second, falling from rotationSpeed to 0.
                   // At 2 turns and a frame of 0.02 seconds the blades move 0.02 * 2 * 360 = 14.4
                   // degrees.
                   propeller->Rotate({0, 0, speed * Time::Delta() * 360});
               })
        .OnComplete([this] { propeller->SetRotation(Quat{}); });
}

void ButtonFanOff::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    for (const Ref<Fan>& fan : fans) fan->OffFan();
    Game::PlaySfx(SoundName::SfxButtonDoor);
}

// The laundry box

void BoxPickAxe::OnTriggerEnter(Collider& other) {
    // The HUD is given this box, so its button knows which one to open; leaving passes null and
    // drops it.
    if (PlayerOf(other) && !isOpened) Hud().ShowOpenBoxLaundryRoom(true, this);
}

void BoxPickAxe::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) Hud().ShowOpenBoxLaundryRoom(false, nullptr);
}

void BoxPickAxe::DoOpenBox(std::function<void(bool)> callback) {
    if (isOpened) return;
    StartSequence(Open(std::move(callback)));
}

// The callback is taken by value so that the sequence owns it through its waits; a reference could
// dangle once DoOpenBox has returned.
Sequence BoxPickAxe::Open(std::function<void(bool)> callback) {
    for (const Ref<SceneObject>& lid : lids) {
        lid->SetActive(false);
        // One lid vanishes per frame, so five lids take five frames before the pause starts.
        co_await NextFrame;
    }
    isOpened = true;
    co_await Wait{kLidPause};
    // Runs 0.2 seconds after the last lid and 0.1 seconds before the explosion shows. The player
    // gets the pickaxe, or may die, at this point.
    if (callback) callback(isPickAxe);
    co_await Wait{kBoomPause};
    for (const Ref<SceneObject>& effect : EffectExplosion) effect->SetActive(true);
    if (ItemInBox) ItemInBox->SetActive(false);
    Hud().ShowOpenBoxLaundryRoom(false, nullptr);
}

void BoxPickAxe::Reset() {
    // Comes first: an opening stopped halfway must not hide more lids or call back to the player
    // after the box is restored.
    StopSequences();
    isOpened = false;
    for (const Ref<SceneObject>& lid : lids) lid->SetActive(true);
    for (const Ref<SceneObject>& effect : EffectExplosion) effect->SetActive(false);
    if (ItemInBox) ItemInBox->SetActive(true);
}

// Boosts

void DoubleJumpBoost::DounbleJump() {
    Game::Player().jumpState = JumpState::Double;
    // Captures nothing and asks for the player afresh when the time is up, so no reference is held
    // through the delay.
    DelayedCall(timeToReturnState, [] { Game::Player().jumpState = JumpState::Single; });
}

void JackPackBoost::CreateJackPack() {
    if (jetPackObject) jetPackObject->SetActive(true);
    if (timeLoad) timeLoad->SetActive(true);
    Hud().btnJetPack->SetActive(true);
}

void JetPack::OnUpdate() {
    Player& player = Game::Player();
    for (const Ref<SceneObject>& effect : listeffect) effect->SetActive(player.isFlying);
    // Time runs down whether the player flies or not. At zero the button, the flight and this
    // object all go off, which also ends these updates.
    remaining -= Time::Delta();
    if (remaining > 0) return;
    Hud().btnJetPack->SetActive(false);
    player.isFlying = false;
    Object().SetActive(false);
}

void ShieldBoost::OnStart() {
    if (btnCreateShield) btnCreateShield->onClick.Connect(*this, [this] { CreateShield(); });
}

// The player's part in them

void Player::OpenBoxLaundryRoom(BoxPickAxe& box) {
    box.DoOpenBox([this](bool isPickAxe) {
        // The return ends the callback here, so a box with the pickaxe never reaches the deadly
        // branch.
        if (isPickAxe) return playerWeapons->ChangeWeapon(WeaponType::Pickaxe);
        // A box without the pickaxe kills only a player who can move, isn't already dead and whose
        // playerHealth has isTrigger set.
        if (!isCannotMove && !isDie && playerHealth->isTrigger) Die(PopupType::Revive);
    });
}

} // namespace Lockbreak_reskin

// Differs from Lockbreak_reskin::Doorknob by one capital letter. It drives no gate and keeps no
// flag: every entry by a collider with the Player tag hides the object and plays the animation
// from its start.
void DoorKnob::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Player)) return;
    if (_obj) _obj->SetActive(false);
    if (_anim) _anim->Restart();
}
