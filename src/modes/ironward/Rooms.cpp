/*
 * Runs the kitchen and the bus zone from events: bot deaths, replays, and the signals of the bus
 * and the boss trigger. A death event is a cue to look at the chief or boss itself, so its
 * argument goes unused. In the kitchen a dead chief opens the door and clears the props. In the
 * bus zone, Buss signals Zone6, which moves the camera and the player, and BossFight reports the
 * boss's death to it. A room answers a replay when the event's checkpoint matches its ID.
 */
#include "modes/ironward/Rooms.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/Tags.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonEvents.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/ui/ButtonController.h"

namespace Lockbreak_reskin {

namespace {
void PlayDefaultMusic() { AudioManager::Instance->PlayMusic(MusicType::Default, 1, true); }
} // namespace

// The kitchen's door

void DoorActionBot::OnEnable() { EventManager::Instance().AddListener(*this, &DoorActionBot::OnBotDie); }
void DoorActionBot::OnDisable() { EventManager::Instance().RemoveListener(*this, &DoorActionBot::OnBotDie); }

void DoorActionBot::OnBotDie(const BotDieEvent&) {
    // Other bots' deaths arrive here too, so a living chief keeps the door shut. With no chief
    // set, the first death opens it.
    if (isDoorOpened || (_botCheif && !_botCheif->IsDie())) return;
    isDoorOpened = true;
    OpenDoor();
}

void DoorActionBot::OpenDoor() {
    Tweens().LocalMove(*cua, pos_end, kOpenSeconds);
    Game::PlaySfx(SoundName::SfxSlideGate);
}

// Shuts the door and starts waiting for the chief again. The running move is killed before the
// position is set; otherwise it would go on pulling the door towards pos_end.
void DoorActionBot::Reset() {
    isDoorOpened = false;
    StopSequences();
    Tween::Kill(*cua);
    cua->SetLocalPosition(pos_cua);
    StartSequence(Wait());
}

Sequence DoorActionBot::Wait() {
    // Watches the chief's hit points directly, apart from the death event. With no chief set, this
    // wait does not end.
    co_await Until([this] { return _botCheif && _botCheif->hpCur <= 0; });
    isDoorOpened = true;
    OpenDoor();
}

// The kitchen

void Kitchen::OnStart() { EventManager::Instance().AddListener(*this, &Kitchen::OnReset); }

void Kitchen::OnEnable() { EventManager::Instance().AddListener(*this, &Kitchen::OnBotDie); }

void Kitchen::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &Kitchen::OnBotDie);
    EventManager::Instance().RemoveListener(*this, &Kitchen::OnReset);
}

void Kitchen::OnBotDie(const BotDieEvent&) {
    if (isCleanupStarted || !botCheif || !botCheif->IsDie()) return;
    CleanupAfterDeath();
}

void Kitchen::CleanupAfterDeath() {
    isCleanupStarted = true;
    for (const Ref<SceneObject>& object : allObj) object->SetActive(false);
    // The props vanish at once, but the chief's body stays for 2 more seconds.
    DelayedCall(
        kChiefGoneSeconds, [this] { botCheif->Object().SetActive(false); }, Clock::Game);
}

void Kitchen::OnReset(const ReplayEvent& e) {
    if (e.check_point != ID) return;
    botCheif->Object().SetActive(true);
    botCheif->Reset();
    // The door comes after the chief, because its reset starts a wait on hpCur. A wait begun while
    // that was still zero or less would open the door straight away.
    doorActionBot->Reset();
    if (bazooKa) bazooKa->SetActive(true);
    Player& player = Game::Player();
    player.bulletCount = 0;
    player.playerWeapons->ChangeBullet(0, true);
    PlayDefaultMusic();
}

// The bus

void Buss::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tag::Player) || istrigger) return;
    istrigger = true;
    MoveIn();
    // Sent before the player is hidden; Zone6 answers by aiming the camera at the bus.
    acBusReadyOut();
    Game::Player().Object().SetActive(false);
}

void Buss::MoveIn() {
    // Distance over speed gives the duration, so the pace is the same on any route: 30 units at
    // speed 6 take 5 seconds. On arrival the collider turns solid, and acBusIn then has Zone6 set
    // the player down.
    Tweens().LocalMove(Object(), end, Distance(start, end) / speed).SetEase(Ease::Linear).OnComplete([this] {
        _collider->SetTrigger(false);
        acBusIn();
    });
}

void Buss::MoveOut() {
    // With the collider off nothing would hold the body up, so gravity goes first.
    if (_rigidbody) _rigidbody->useGravity = false;
    _collider->SetEnabled(false);
    Tweens().LocalMove(Object(), start, Distance(start, end) / speed).SetEase(Ease::Linear).OnComplete([this] {
        acBusOut();
    });
}

// The bus zone

void Zone6::OnStart() {
    player = Game::Player();
    // Covers a session that begins at this checkpoint; OnReplay hands out the spoon for later
    // lives.
    if (Game::Profile().IronwardProfile.checkPoint == ID) player->playerWeapons->ChangeWeapon(WeaponType::Spoon);
    Buss->acBusIn.Connect(*this, [this] { BusIn(); });
    Buss->acBusReadyOut.Connect(*this, [this] { BusReadyOut(); });
}

void Zone6::OnEnable() { EventManager::Instance().AddListener(*this, &Zone6::OnReplay); }
void Zone6::OnDisable() { EventManager::Instance().RemoveListener(*this, &Zone6::OnReplay); }

void Zone6::BusReadyOut() {
    if (camFollowBus) camFollowBus->SetActive(true);
    FollowPlayer::Instance->SetTarget(Buss->Object());
}

void Zone6::BusIn() {
    if (camFollowBus) camFollowBus->SetActive(false);
    // Undoes the hiding done in Buss::OnTriggerEnter. The exit point gives the position and the
    // yaw, so a tilt of that point is not passed on.
    player->Object().SetActive(true);
    player->PlaceAt(pointOutBus->Position(), pointOutBus->EulerAngles().y);
    FollowPlayer::Instance->SetTarget(*player->pointLookAt);
}

void Zone6::OnBossDie() {
    PlayDefaultMusic();
    player->playerWeapons->ChangeWeapon(WeaponType::Spoon);
    if (DoorActionBot) DoorActionBot->SetActive(false);
    if (arrow) arrow->SetActive(true);
    if (robotReward) robotReward->SetActive(false);
    Game::Ui().buttonController->UihpBoss->Close();
    DelayedCall(kCameraBackSeconds, [this] { FollowPlayer::Instance->SetTarget(*player->pointLookAt); });
}

void Zone6::OnReplay(const ReplayEvent& e) {
    if (e.check_point != ID) return;
    // A sensor such as TriggerBoss ignores entries while its status is set, so clearing it lets
    // the fight be triggered again.
    if (Sensor) Sensor->status = false;
    player->Damageable->SetInfo();
    player->playerWeapons->ChangeWeapon(WeaponType::Spoon);
    if (robotReward) robotReward->SetActive(true);
    if (bazookaReward) bazookaReward->SetActive(true);
    if (DoorActionBot) DoorActionBot->SetActive(true);
    if (arrow) arrow->SetActive(false);
    PlayDefaultMusic();
    Game::Ui().buttonController->UihpBoss->Close();
    Log::Info("Reset checkpoint {0}", e.check_point);
}

// The boss

void BossFight::OnStart() {
    if (trigger) {
        trigger->action.Connect(*this, [this] {
            if (!boss || boss->IsDie()) return;
            // It sleeps out of sight until the fight begins.
            boss->Object().SetActive(true);
        });
    }
}

void BossFight::OnEnable() {
    EventManager::Instance().AddListener(*this, &BossFight::OnBotDie);
    EventManager::Instance().AddListener(*this, &BossFight::OnReplay);
}

void BossFight::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &BossFight::OnBotDie);
    EventManager::Instance().RemoveListener(*this, &BossFight::OnReplay);
}

void BossFight::OnBotDie(const BotDieEvent&) {
    if (boss && boss->IsDie() && zone) zone->OnBossDie();
}

void BossFight::OnReplay(const ReplayEvent& e) {
    if (!zone || e.check_point != zone->ID || !boss) return;
    // Set back and hidden, the boss waits for the trigger's action as it did before the first
    // fight.
    boss->Reset();
    boss->Object().SetActive(false);
}

} // namespace Lockbreak_reskin
