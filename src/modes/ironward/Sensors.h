// The triggers that the prison is built of: sensors that fire once and are armed again by their room on a
// replay, and the traps. Most traps kill through Player::Die(Revive) unless a shield is up; those that only
// carry the "Trap" or "TrapTele" tag are left to the player's own health.
#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/events/GameEvents.h"
#include "modes/ironward/PrisonInterfaces.h"

class Collider;
class Material;
class MeshRenderer;
class Rigidbody;
class AudioSource;

namespace Lockbreak_reskin {

class DoorAuto;
struct TrapSoundEvent;

/// Fires on the player's entry; what it does is the kind's. Others listen on `action`.
class Sensor : public Component {
public:
    virtual void Process(Player& player) = 0;

    bool status = false;
    Signal<> action;

protected:
    void OnTriggerEnter(Collider& other) override;
};

/// A pressure plate that needs a box to hold it down.
class ButtonDoor final : public Sensor, public ISensor {
public:
    void Process(Player& player) override;
    void Reset() override;

    Ref<SceneObject> box, bt;
    Ref<Collider> _collider;
    Ref<MeshRenderer> _meshRenderer;
    Color color = Color::Hex(0x4CD964), red = Color::Hex(0xE5484D);
};

/// A button that slides the two leaves of a gate open.
class ButtonDoorAuto final : public Sensor, public ISensor {
public:
    void Process(Player& player) override;
    void Reset() override;

    Ref<SceneObject> cua1, cua2, state;
    Vec3 _v_c1, _v_c2;
    float time = 1;
    Vec3 v_o_c1, v_o_c2;

private:
    void OnStart() override;
};

/// A locker that the spoon breaks open; it may hold the key.
class Cabinet final : public Sensor, public ISensor {
public:
    static constexpr float kBreakSeconds = 0.3f;
    static constexpr float kKeySeconds = 1;
    static constexpr float kFlySeconds = 0.3f;

    void Process(Player& player) override;
    void Reset() override;

    Ref<SceneObject> cua, ef, key;
    Vec3 point_start;
};

/// A locked door: it opens for a player who has the key.
class DoorKey final : public Sensor, public ISensor {
public:
    static constexpr float kTurnSeconds = 0.5f;

    void Process(Player& player) override;
    void Reset() override;

    Ref<SceneObject> rotate, _key;
    Vec3 euler, euler_key{0, 90, 0};
    float speed_rotate = 1;
    Vec3 euler_start;
    Vec2 euler_key_start;

private:
    void OnStart() override;
};

/// Wakes a boss fight: its listeners, then the boss music.
class TriggerBoss final : public Sensor {
public:
    void Process(Player& player) override;
};

/// A bomb on the floor.
class Boom final : public Component, public ISensor {
public:
    void Reset() override;

    Ref<SceneObject> ef;
    Ref<MeshRenderer> meshRenderer;
    Ref<Collider> _collider;
    bool staus = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A box to carry to a pressure plate.
class Box final : public Component, public ISensor {
public:
    void Reset() override { Object().SetActive(true); }

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A chest whose lid lifts on a bomb.
class Chest final : public Component, public ISensor {
public:
    static constexpr float kLidSeconds = 0.5f;
    static constexpr float kFuseSeconds = 1;

    void Reset() override;

    Ref<SceneObject> _lap, boom, ef, efGlow;
    Vec3 euler, euler_start;

private:
    void OnStart() override { euler_start = _lap->LocalEuler(); }
    void OnTriggerEnter(Collider& other) override;
};

/// A stair that fades and drops away under the player.
class EnemaStair final : public Component, public ISensor {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDrop = 2;

    void Reset() override;

    std::vector<Ref<MeshRenderer>> _meshRenderers;
    Ref<Collider> _collider;
    Vec3 pos_start;

private:
    void OnStart() override { pos_start = Object().LocalPosition(); }
    void OnTriggerEnter(Collider& other) override;
    bool isGone = false;
};

/// Sets the pieces of its room up afresh when a life starts again at its checkpoint.
class RoomPolice final : public Component {
public:
    void OnReset(const ReplayEvent& e);

    int ID = 0;
    std::vector<ISensor*> sensors;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    std::vector<Ref<Component>> sensorOwners;
};

/// One pusher of a loop trap: out to `end`, back to `start`, for ever.
struct TrapInfo {
    void Start(AudioSource* audioSource, bool enableSound);
    void MoveEnd();
    void UpdateSound(bool enableSound) { shouldPlaySound = enableSound; }

    Ref<SceneObject> trap;
    float start_delay = 0, start_speed = 1;
    Vec3 start;
    float end_delay = 0, end_speed = 1;
    Vec3 end;
    Ref<AudioSource> _audioSource;
    bool shouldPlaySound = false;
    /// The tweens belong to the trap.
    Ref<Component> owner;
};

class LoopTrap final : public Component {
public:
    void OnSoundTrap(const TrapSoundEvent& e);

    std::vector<TrapInfo> TrapInfos;
    Ref<AudioSource> _audioSource;
    int soundActivationCheckpoint = 23;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

class Laser final : public Component {
public:
    enum class LaseDirection : int { none, rotate, moveLeftRight, moveUpDown };

    void RotateState();
    void MoveLeftRight();
    void MoveUpDown();

    LaseDirection laseDirection = LaseDirection::none;

private:
    void OnStart() override;
};

class RotateLaser final : public Component {};

/// Rolls on, and goes back to its pool after seven seconds.
class FireBall final : public Component {
public:
    static constexpr float kLifeSeconds = 7;
    void DestroyFireBall(float seconds);
    Tween destroyTimer;

private:
    void OnEnable() override { DestroyFireBall(kLifeSeconds); }
    void OnDisable() override { destroyTimer.Kill(); }
};

class SpawnFireBall final : public Component {
public:
    float timeDelay = 3;
    Ref<SceneObject> parentSpawn;
    float time = 0;

private:
    void OnUpdate() override;
};

/// A glass floor that shatters under the player.
class Glass final : public Component {
public:
    std::vector<Ref<Rigidbody>> rigs;
    std::vector<Ref<Collider>> colliders;
    Ref<Collider> _collider;
    bool isFall = true;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

/// Lifts the player while inside.
class Wind final : public Component {
public:
    bool istrigger = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
};

/// Shuts the doors behind the player, once.
class TriggerCloseDoor final : public Component {
public:
    std::vector<Ref<DoorAuto>> _doorAuto;

private:
    void OnTriggerEnter(Collider& other) override;
};

class TriggerSoound final : public Component {
public:
    MusicType _musicType = MusicType::Default;
};

/// A plank that gives way shortly after the player steps on it. It is back for every new life, so that the
/// way on can always be crossed.
class WoodenTrap final : public Component {
public:
    static constexpr float kHoldSeconds = 0.5f;
    void OnReplay(const ReplayEvent&) { Object().SetActive(true); }

private:
    // It listens while switched off too: that is when it is needed.
    void OnCreate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Slides the lava's texture along.
class AnimLava final : public Component {
public:
    Ref<MeshRenderer> materialLava;
    float moveOffset = 0.1f;

private:
    void OnUpdate() override;
};

/// Whether the player's shield booster is running.
bool IsShielded(const Player& player);

} // namespace Lockbreak_reskin
