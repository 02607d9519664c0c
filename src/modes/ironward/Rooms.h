// Two rooms that run a script of their own: the kitchen, whose chief the player shoots down with fruit,
// and the bus zone, which hands out the spoon, carries the player off in a bus and ends with a boss.
// Each sets itself up afresh when a life starts again at its checkpoint.
#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/events/GameEvents.h"

class Collider;
class Rigidbody;

namespace Lockbreak_reskin {

class Bot_Cheif;
class Sensor;

class DoorActionBot final : public Component {
public:
    static constexpr float kOpenSeconds = 3;

    void OnBotDie(const BotDieEvent& e);
    void OpenDoor();
    void Reset();
    /// Opens the door once the chief is down.
    Sequence Wait();

    Ref<Bot_Cheif> _botCheif;
    Ref<SceneObject> cua;
    Vec3 pos_end;
    bool isDoorOpened = false;
    Vec3 pos_cua;

private:
    void OnStart() override { pos_cua = cua->LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;
};

class Kitchen final : public Component {
public:
    static constexpr float kChiefGoneSeconds = 2;

    void OnBotDie(const BotDieEvent& e);
    void OnReset(const ReplayEvent& e);
    void CleanupAfterDeath();

    int ID = 0;
    std::vector<Ref<SceneObject>> allObj;
    Ref<Bot_Cheif> botCheif;
    Ref<DoorActionBot> doorActionBot;
    Ref<SceneObject> bazooKa;
    bool isCleanupStarted = false;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The bus that takes the player across the yard.
class Buss final : public Component {
public:
    void MoveIn();
    void MoveOut();

    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _collider;
    Vec3 start, end;
    float speed = 6;
    Signal<> acBusIn, acBusReadyOut, acBusOut;
    bool istrigger = false;

private:
    void OnStart() override { start = Object().LocalPosition(); }
    void OnTriggerEnter(Collider& other) override;
};

class Zone6 final : public Component {
public:
    static constexpr float kCameraBackSeconds = 5;

    void BusIn();
    void BusReadyOut();
    void BusOut() {}
    /// The bus zone's boss is down.
    void OnBossDie();
    void OnReplay(const ReplayEvent& e);

    int ID = 0;
    Ref<Lockbreak_reskin::Buss> Buss;
    Ref<Lockbreak_reskin::Sensor> Sensor;
    Ref<SceneObject> DoorActionBot, arrow, bazookaReward, robotReward, camFollowBus, pointOutBus;
    Ref<Player> player;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Lockbreak_reskin

namespace Lockbreak_reskin {

/// The bus zone's boss: a robot that wakes when its trigger fires and is shot down with fruit.
class BossFight final : public Component {
public:
    Ref<Bot_Cheif> boss;
    Ref<Zone6> zone;
    Ref<Lockbreak_reskin::Sensor> trigger;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBotDie(const BotDieEvent& e);
    void OnReplay(const ReplayEvent& e);
};

} // namespace Lockbreak_reskin
