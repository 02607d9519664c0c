/*
 * Turns the player's contact with plates, lockers, locks, mines and other traps into movement,
 * sound or death. Sensor::OnTriggerEnter finds the player and hands it to the subclass's Process,
 * which typically sets status, starts its tweens and calls action() for whoever is connected.
 * Carried things pass between pieces through the player: Box sets CarryItemType for ButtonDoor,
 * and Cabinet sets PickUpItemType for DoorKey. RoomPolice gathers the ISensor parts below it and
 * resets them when a life restarts at its checkpoint. Resets therefore stop running tweens before
 * they restore a pose.
 */
#include "modes/ironward/Sensors.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/Props.h"

namespace Lockbreak_reskin {

namespace {
constexpr Color kWarning{1, 0, 0, 1};
const Vec3 kPressed{0, 0, 0};
const Vec3 kRaised{0, 0.03f, 0};
const Vec3 kKeyFlyOffset{0, 1, 0};
constexpr float kStairReturnSeconds = 1;
constexpr float kLaserSeconds = 1;
constexpr float kLaserReach = 1;

// The tag is a quick filter; the Player itself may sit on a parent of the collider's object.
// Returns null for other things, and callers rely on that to ignore them.
Player* PlayerOf(const Collider& other) {
    if (!other.HasTag(Tag::Player)) return nullptr;
    return other.Object().FindInParents<Player>();
}
} // namespace

// Traps ask this just before they kill. A shield spares the player, but the trap still goes off
// and is spent.
bool IsShielded(const Player& player) { return player.playerBooster->BoosterUse(BoosterType::shield); }

void Sensor::OnTriggerEnter(Collider& other) {
    if (Player* player = PlayerOf(other)) Process(*player);
}

// Plates and buttons

void ButtonDoor::Process(Player& player) {
    // Without a carried box the plate stays up. With one, the box is used up and the collider goes
    // off, so the plate cannot fire again until Reset.
    if (player.CarryItemType != CarryItemType::Box) return;
    status = true;
    if (box) box->SetActive(true);
    _collider->SetEnabled(false);
    bt->SetLocalPosition(kPressed);
    if (_meshRenderer) _meshRenderer->SetColor(color);
    player.CarryItemType = CarryItemType::None;
    Game::PlaySfx(SoundName::SfxButtonDoor);
    // Called last, so a listener already finds status set and the box gone from the player's
    // hands.
    action();
}

void ButtonDoor::Reset() {
    status = false;
    if (box) box->SetActive(false);
    if (_meshRenderer) _meshRenderer->SetColor(red);
    _collider->SetEnabled(true);
    bt->SetLocalPosition(kRaised);
}

void ButtonDoorAuto::OnStart() {
    v_o_c1 = cua1->LocalPosition();
    v_o_c2 = cua2->LocalPosition();
}

void ButtonDoorAuto::Process(Player&) {
    status = true;
    // The goals are fixed local positions, not offsets, so entering again does not push the leaves
    // any further.
    Tweens().LocalMove(*cua1, _v_c1, time);
    Tweens().LocalMove(*cua2, _v_c2, time);
    if (state) state->SetActive(true);
    Game::PlaySfx(SoundName::SfxClickButton);
    Game::PlaySfx(SoundName::SfxSlideGate);
    action();
}

void ButtonDoorAuto::Reset() {
    status = false;
    if (state) state->SetActive(false);
    // A leaf still sliding would be drawn open again after being put back, so both moves are
    // killed first.
    Tween::Kill(*cua1);
    Tween::Kill(*cua2);
    cua1->SetLocalPosition(v_o_c1);
    cua2->SetLocalPosition(v_o_c2);
}

// The key's way: a locker, then the door

void Cabinet::Process(Player& player) {
    // Needs the spoon in hand, and works once until Reset. Setting status before the delays keeps
    // a second entry from starting another break.
    if (status || player.WeaponType != WeaponType::Spoon) return;
    status = true;
    player.playerAnimator->Attack(WeaponType::Spoon);
    DelayedCall(kBreakSeconds, [this, &player] {
        if (ef) ef->SetActive(true);
        cua->SetActive(false);
        Game::PlaySfx(SoundName::SfxBreakDoor);
        if (!key) return;
        key->SetActive(true);
        // The player owns the key from this moment, so DoorKey accepts it even while the model is
        // still on its way. The flight below is just for show.
        player.PickUpItemType = PickUpItemType::Key;
        DelayedCall(kKeySeconds, [this, &player] {
            Game::PlaySfx(SoundName::SfxCollectItem);
            // The goal is worked out once, when the flight starts: with the player at (4, 0, 2)
            // the key heads for (4, 1, 2), even if the player walks on.
            Tweens().Move(*key, player.Position() + kKeyFlyOffset, kFlySeconds).OnComplete([this] {
                key->SetActive(false);
            });
        });
    });
    // Runs at the moment of the hit, ahead of the delayed break and the key.
    action();
}

void Cabinet::Reset() {
    status = false;
    // Stops the tweens this cabinet owns, so that a key in flight does not leave point_start again
    // after being put back.
    Tween::KillOwnedBy([this](const Tracked& owner) { return &owner == this; });
    cua->SetActive(true);
    if (ef) ef->SetActive(false);
    if (key) {
        Tween::Kill(*key);
        key->SetPosition(point_start).SetActive(false);
    }
}

void DoorKey::OnStart() {
    euler_start = rotate->LocalEuler();
    if (_key) euler_key_start = {_key->LocalEuler().x, _key->LocalEuler().y};
}

void DoorKey::Process(Player& player) {
    if (status) return;
    // A player without the key gets a warning and status stays false, so the door can be tried
    // again. The key is not taken away here; RoomPolice::OnReset clears it.
    if (player.PickUpItemType != PickUpItemType::Key) {
        Announce(MessageEvent("Find the Key", kWarning.r, kWarning.g, kWarning.b, kWarning.a));
        return;
    }
    status = true;
    action();
    const auto openDoor = [this] {
        Tweens().LocalRotate(*rotate, euler, speed_rotate, RotateMode::Beyond360).SetEase(Ease::Linear);
        Game::PlaySfx(SoundName::SfxdoorOpen);
        if (_key) _key->SetActive(false);
    };
    // With no key model the door turns at once. Otherwise the key turns first, and the door
    // follows when that turn completes.
    if (!_key) return openDoor();
    _key->SetActive(true);
    Tweens().LocalRotate(*_key, euler_key, kTurnSeconds).OnComplete(openDoor);
}

void DoorKey::Reset() {
    Tween::Kill(*rotate);
    rotate->SetLocalEuler(euler_start);
    status = false;
    // Just x and y were kept in OnStart, so the key returns with z at 0.
    if (_key) _key->SetActive(false).SetLocalEuler({euler_key_start.x, euler_key_start.y, 0});
}

void TriggerBoss::Process(Player&) {
    // Status keeps the boss music and the action from starting over on each entry; Zone6::OnReplay
    // clears it for a sensor it holds.
    if (status) return;
    status = true;
    action();
    AudioManager::Instance->PlayMusic(MusicType::Boss, 1, true);
}

// Traps that a room sets again

void Boom::OnTriggerEnter(Collider& other) {
    Player* player = PlayerOf(other);
    // One blast per reset: the flag and the disabled collider both hold off further entries.
    if (!player || staus) return;
    staus = true;
    if (ef) ef->SetActive(true);
    Game::PlaySfx(SoundName::SfxBoom);
    if (meshRenderer) meshRenderer->SetEnabled(false);
    _collider->SetEnabled(false);
    if (!IsShielded(*player)) player->Die(PopupType::Revive);
}

void Boom::Reset() {
    staus = false;
    if (ef) ef->SetActive(false);
    if (meshRenderer) meshRenderer->SetEnabled(true);
    _collider->SetEnabled(true);
}

void Box::OnTriggerEnter(Collider& other) {
    Player* player = PlayerOf(other);
    // One box at a time: a player already carrying one leaves this box where it is.
    if (!player || player->CarryItemType == CarryItemType::Box) return;
    player->CarryItemType = CarryItemType::Box;
    Game::PlaySfx(SoundName::SfxCollectItem);
    Object().SetActive(false);
}

void Chest::OnTriggerEnter(Collider& other) {
    Player* player = PlayerOf(other);
    // Every entry lifts the lid and sets the bomb off again, until the room sets the chest back.
    if (!player) return;
    // Runs in three steps: the lid opens, the glow goes out and a fuse of kFuseSeconds starts,
    // then the bomb goes off. The blast takes the current player at any distance, and the shield
    // is looked up at that moment, so one that ends during the fuse does not help.
    Tweens().LocalRotate(*_lap, euler, kLidSeconds).OnComplete([this] {
        if (efGlow) efGlow->SetActive(false);
        DelayedCall(kFuseSeconds, [this] {
            if (boom) boom->SetActive(false);
            if (ef) ef->SetActive(true);
            Game::PlaySfx(SoundName::SfxBoom);
            Player& victim = Game::Player();
            if (!IsShielded(victim)) victim.Die(PopupType::Revive);
        });
    });
}

void Chest::Reset() {
    // Keeps a lid that is still opening from completing after the reset and lighting the fuse in
    // the new life.
    Tween::KillOwnedBy([this](const Tracked& owner) { return &owner == this; });
    if (boom) boom->SetActive(true);
    if (ef) ef->SetActive(false);
    if (efGlow) efGlow->SetActive(true);
    _lap->SetLocalEuler(euler_start);
}

void EnemaStair::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other) || isGone) return;
    isGone = true;
    for (const Ref<MeshRenderer>& part : _meshRenderers) {
        // All parts fade side by side, and the stair stays solid until a fade completes.
        Tweens()
            .Value(1, 0, kFadeSeconds, [part](float alpha) { part->OwnMaterial().color.a = alpha; })
            .SetEase(Ease::Linear)
            .OnComplete([this] { _collider->SetEnabled(false); });
    }
    // The delay equals the fade time, so the stair sinks after it has faded out. The goal is
    // measured from pos_start, not from the current height.
    Tweens().LocalMoveY(Object(), pos_start.y - kDrop, kFadeSeconds).SetDelay(kFadeSeconds);
}

void EnemaStair::Reset() {
    isGone = false;
    // Must come before the new fades below: they belong to this stair as well and would be killed
    // with the old ones.
    Tween::KillOwnedBy([this](const Tracked& owner) { return &owner == this; });
    for (const Ref<MeshRenderer>& part : _meshRenderers) {
        // Starts from the present alpha, so a stair caught at 0.4 climbs from 0.4 to 1 without a
        // jump. The collider and position come back at once.
        Tweens().Value(part->OwnMaterial().color.a, 1, kStairReturnSeconds,
                       [part](float alpha) { part->OwnMaterial().color.a = alpha; });
    }
    _collider->SetEnabled(true);
    Object().SetLocalPosition(pos_start);
}

// Rooms

void RoomPolice::OnStart() {
    sensors.clear();
    sensorOwners.clear();
    for (Component* part : Object().ComponentsBelow(Search::All)) {
        // The two lists are filled together and share their indices: the raw pointer is what gets
        // called, and the Ref beside it tells whether the component still exists.
        if (auto* sensor = dynamic_cast<ISensor*>(part)) {
            sensors.push_back(sensor);
            sensorOwners.emplace_back(*part);
        }
    }
}

void RoomPolice::OnEnable() { EventManager::Instance().AddListener(*this, &RoomPolice::OnReset); }
void RoomPolice::OnDisable() { EventManager::Instance().RemoveListener(*this, &RoomPolice::OnReset); }

void RoomPolice::OnReset(const ReplayEvent& e) {
    if (e.check_point != ID || sensors.empty()) return;
    Player& player = Game::Player();
    // Carried things are dropped along with the reset, so a box or key from the last life cannot
    // work a plate or a lock in this one.
    player.CarryItemType = CarryItemType::None;
    player.PickUpItemType = PickUpItemType::None;
    for (std::size_t i = 0; i < sensors.size(); ++i) {
        if (sensorOwners[i]) sensors[i]->Reset();
    }
}

// Loop traps

void TrapInfo::Start(AudioSource* audioSource, bool enableSound) {
    _audioSource = audioSource ? Ref<AudioSource>(*audioSource) : Ref<AudioSource>();
    shouldPlaySound = enableSound;
    if (!trap || !owner) return;
    start = trap->LocalPosition();
    // Start and MoveEnd call each other on completion, which makes the loop. The speeds are used
    // as seconds: delays of 1 and 2 with speeds of 0.5 and 3 give a cycle of 6.5 seconds. The
    // callbacks hold this entry's address, so it must stay in place in memory while the loop runs.
    owner->Tweens().LocalMove(*trap, end, start_speed).SetDelay(start_delay).SetEase(Ease::Linear).OnComplete([this] {
        MoveEnd();
    });
    // Plays as the cycle begins, so the sound comes before start_delay has passed.
    if (_audioSource && shouldPlaySound) _audioSource->Play();
}

void TrapInfo::MoveEnd() {
    owner->Tweens().LocalMove(*trap, start, end_speed).SetDelay(end_delay).SetEase(Ease::Linear).OnComplete([this] {
        Start(_audioSource.Get(), shouldPlaySound);
    });
}

void LoopTrap::OnStart() {
    _audioSource = Object().Find<AudioSource>() ? Ref<AudioSource>(*Object().Find<AudioSource>()) : Ref<AudioSource>();
    // Each pusher starts when the trap does; its sound only from the checkpoint on where it is heard.
    const bool loud = Game::Profile().IronwardProfile.checkPoint >= soundActivationCheckpoint;
    for (TrapInfo& info : TrapInfos) {
        // Start returns without moving anything if the owner is unset, so this goes first.
        info.owner = *this;
        info.Start(_audioSource.Get(), loud);
    }
}

void LoopTrap::OnEnable() { EventManager::Instance().AddListener(*this, &LoopTrap::OnSoundTrap); }
void LoopTrap::OnDisable() { EventManager::Instance().RemoveListener(*this, &LoopTrap::OnSoundTrap); }

void LoopTrap::OnSoundTrap(const TrapSoundEvent& e) {
    for (TrapInfo& info : TrapInfos) info.UpdateSound(e.EnableSound);
}

// Lasers and fire

void Laser::OnStart() {
    // A laser set to none stays still; a value outside the enum throws.
    switch (laseDirection) {
    case LaseDirection::none: return;
    case LaseDirection::rotate: return RotateState();
    case LaseDirection::moveLeftRight: return MoveLeftRight();
    case LaseDirection::moveUpDown: return MoveUpDown();
    }
    throw std::out_of_range("laseDirection");
}

void Laser::RotateState() {
    // Incremental loops build on one another: from z at 0, each second adds 180 degrees, a full
    // turn every two seconds.
    Tweens()
        .Rotate(Object(), Vec3{0, 0, 180}, kLaserSeconds, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
}

void Laser::MoveLeftRight() {
    Tween line = Tweens().Timeline();
    const Vec3 at = Position();
    // The goals are world positions: x goes to 1, then to -1, while y and z keep their starting
    // values. Yoyo then plays the same path backwards.
    line.Append(Tweens().Move(Object(), {kLaserReach, at.y, at.z}, kLaserSeconds));
    line.Append(Tweens().Move(Object(), {-kLaserReach, at.y, at.z}, kLaserSeconds));
    line.SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Laser::MoveUpDown() {
    Tween line = Tweens().Timeline();
    const Vec3 at = Position();
    line.Append(Tweens().MoveY(Object(), kLaserReach, kLaserSeconds));
    line.Append(Tweens().MoveY(Object(), -kLaserReach, kLaserSeconds));
    line.SetLoops(Tween::kForever, LoopType::Yoyo);
    (void)at;
}

void FireBall::DestroyFireBall(float seconds) {
    // A new call replaces the old deadline: 5 seconds asked for, then 5 more after 3 have passed,
    // removes the ball at 8 seconds, not at 5.
    destroyTimer.Kill();
    destroyTimer = DelayedCall(
        seconds, [this] { Game::Pool().DestroyFireBall(Object()); }, Clock::Game);
}

void SpawnFireBall::OnUpdate() {
    time += Time::Delta();
    // The clock runs on even without a parent, so a ball is due at once if one is set late. The
    // delay must be exceeded, not just reached.
    if (!parentSpawn || time <= timeDelay) return;
    time = 0;
    FireBall& ball = Game::Pool().InstantiateFireBall();
    ball.Object().SetPosition(Position());
    // Keeping the world pose leaves the ball at the spawner, wherever the parent stands.
    ball.Object().SetParent(parentSpawn.Get(), Keep::World);
}

// Pieces that stay as they fall

void Glass::OnCollisionEnter(const Collision& collision) {
    // Panes without isFall are solid and ignore every hit.
    if (!isFall) return;
    _collider->SetEnabled(false);
    if (!collision.other.HasTag(Tag::Player)) return;
    for (std::size_t i = 0; i < rigs.size(); ++i) {
        // Pieces stay frozen until the player lands; gravity and leaving kinematic mode together
        // let them drop. The collider list may be shorter than the body list.
        rigs[i]->useGravity = true;
        rigs[i]->SetKinematic(false);
        if (i < colliders.size()) colliders[i]->SetEnabled(true);
    }
}

void Wind::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) istrigger = true;
}
void Wind::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) istrigger = false;
}
void Wind::OnUpdate() {
    // Copies the flag to the player each frame, if there is a player and this is the Ironward
    // mode.
    if (Player* player = Game::FindPlayer(); player && Game::Type() == GameType::Ironward) player->isWind = istrigger;
}

void TriggerCloseDoor::OnTriggerEnter(Collider& other) {
    if (!PlayerOf(other)) return;
    for (const Ref<DoorAuto>& door : _doorAuto) door->CloseDoor();
    // Switches itself off, so the doors are closed once.
    Object().SetActive(false);
}

// Listens from creation to destruction, not just while enabled: the trap deactivates itself and
// must still hear a replay afterwards.
void WoodenTrap::OnCreate() { EventManager::Instance().AddListener(*this, &WoodenTrap::OnReplay); }
void WoodenTrap::OnDestroy() { EventManager::Instance().RemoveListener(*this, &WoodenTrap::OnReplay); }

void WoodenTrap::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) DelayedCall(kHoldSeconds, [this] { Object().SetActive(false); });
}

void AnimLava::OnUpdate() {
    // The offset comes from the total time, so the flow does not depend on the frame rate: at 0.1
    // per second it stands at 3 after 30 seconds.
    if (materialLava) materialLava->OwnMaterial().textureOffset = {0, float(Time::Now()) * moveOffset};
}

} // namespace Lockbreak_reskin
