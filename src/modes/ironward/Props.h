// The prison's doors, gates, keys, buttons, ladders, fans, moving floors and pickups. Each reacts to the
// player entering, staying in or leaving its trigger, or to another piece calling it.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Forward.h"
#include "game/events/GameEvents.h"
#include "modes/ironward/PrisonInterfaces.h"

class Button;
class Collider;
class TweenAnimation;

namespace Lockbreak_reskin {

class Gate;
class Sensor;

/// A door that swings open when the player walks into it.
class Door final : public Component {
public:
    enum class DoorState : int { left, right, top, down, leftMid, Middle };
    static constexpr float kSwingSeconds = 0.5f;
    static constexpr float kMiddleOpenSeconds = 7;

    DoorState doorState = DoorState::left;
    bool isResetting = false, isOpen = false;
    Ref<Collider> boxCollider;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnUpdate() override;
    Sequence CloseMiddle();
};

/// A handle that opens its gate.
class Doorknob final : public Component {
public:
    enum class DoorType : int { move, notMove, moveLoop };

    void OnRetry(const ReplayEvent& e);
    void ResetToOrigin();

    DoorType doortype = DoorType::move;
    Ref<TweenAnimation> tweenAnimation;
    bool isOpen = false;
    float valueMove = 0, timeMove = 0;
    Ref<Gate> gate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};

class Gate final : public Component {
public:
    void CheckDoor();
    void LoopDoor();
    void StopLoopDoor();
    void BackToOrigin() {}

    Ref<Doorknob> doorKnob;
    float valueMove = 2, timeMove = 1;
    Tween loopDoorRoutine;
    Vec3 originPosition;

private:
    void OnStart() override { originPosition = Position(); }
};

/// A moving floor that carries whoever stands on it, and lets go when it goes.
class GateMove final : public Component {
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
};

class HandleGate final : public Component {
public:
    void OnPress() {}
    Ref<SceneObject> gateOn, gateOff;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Swings open on the first entry; once closed behind the player it stays shut.
class DoorAuto final : public Component {
public:
    void CloseDoor();

    Ref<SceneObject> door;
    Ref<Collider> _collider;
    Vec3 euler;
    float time = 0.6f;
    bool isTrigger = false;
    Vec3 euler_start;

private:
    void OnStart() override { euler_start = door->LocalEuler(); }
    void OnTriggerEnter(Collider& other) override;
};

/// Slides open once both of its sensors have fired.
class Door_scifi final : public Component, public ISensor {
public:
    static constexpr float kSlideSeconds = 2;
    static constexpr float kLeafOpen = 0.1f;
    void Reset() override;

    Ref<Sensor> _sensor1, _sensor2;
    Ref<SceneObject> cua1, cua2;
    bool status = false;
    Vec3 s1, s2;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// A key on the floor. Its room puts it back for a new life, so that the door it opens can be opened.
class KeyDoor final : public Component, public ISensor {
public:
    void Reset() override { Object().SetActive(true); }

private:
    void OnCreate() override { home = Object().LocalPosition(); }
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    bool isTaken = false;
    Vec3 home;
};

class Cellscript final : public Component {
public:
    void EnableKeyCardBox();
    Ref<Collider> boxkeycard, doorBox;

private:
    void OnStart() override;
};

/// A key card: it opens the card reader's door, and shows on the HUD.
class PickKeyCard final : public Component {
public:
    Ref<Cellscript> cellscript;

private:
    void OnTriggerEnter(Collider& other) override;
};

class DisableKeyCard final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// A button that plays its animation on every press.
class ButtonClick final : public Component {
public:
    Ref<SceneObject> btnRed, btnGreen;
    Ref<TweenAnimation> dot;

private:
    void OnTriggerEnter(Collider& other) override;
};

class ButtonMap1 final : public Component {
public:
    std::vector<Ref<TweenAnimation>> DOT;
    Ref<SceneObject> blue;

private:
    void OnTriggerEnter(Collider& other) override;
};

class Elevator final : public Component {
public:
    Ref<SceneObject> parentMove, parentObj, objOn, objOff;
    Ref<TweenAnimation> dot;
    bool isTrigger = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A cage that drops over the player and is carried along while the player stays in it. It never leaves
/// its own scene.
class Ironcage final : public Component {
public:
    Ref<TweenAnimation> tweenAnimation;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

/// Carries the player along with `posParent` while the player stands in it.
class ParentObject final : public Component {
public:
    Ref<SceneObject> posParent;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;
};

/// A ladder that swings into place.
class VerticalLadder final : public Component {
public:
    enum class RotateLadder : int { top, down, left, right };
    static constexpr float kSwingSeconds = 1;

    void RotateLadderState();
    void OnReplay(const ReplayEvent&) { RotateLadderState(); }

    RotateLadder rotateLadder = RotateLadder::down;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class LadderSwitch final : public Component {
public:
    void TurnOnLadder();
    std::vector<Ref<VerticalLadder>> verLedder;
    Ref<SceneObject> blueSwitch;
    bool isOn = false;

private:
    void OnTriggerEnter(Collider& other) override;
};

class LadderController final : public Component {
public:
    void TurnOnLadder();
    std::vector<Ref<VerticalLadder>> verLedder;
};

/// A ladder to carry: standing by it offers the pick-up button.
class LadderPickUp final : public Component {
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A fan that blows the player along +z.
class Fan final : public Component {
public:
    void ActiveFan();
    void OffFan();

    Ref<SceneObject> propeller, WindEffect;
    float rotationSpeed = 2;
    float slowDownDuration = 2;
    float pushForce = 10;
    Ref<Collider> collision;
    Vec3 euler1{0, 0, 360};
    Tween rotationTween;
    bool isOn = false;

private:
    void OnStart() override { ActiveFan(); }
    void OnTriggerEnter(Collider& other) override;
};

class ButtonFanOff final : public Component {
public:
    std::vector<Ref<Fan>> fans;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// A laundry box: the pickaxe, or a trap.
class BoxPickAxe final : public Component, public ISensor {
public:
    void DoOpenBox(std::function<void(bool)> callback);
    void OnOpenBox(std::function<void(bool)> callback) { DoOpenBox(std::move(callback)); }
    void Reset() override;

    std::vector<Ref<SceneObject>> lids;
    bool isPickAxe = false;
    std::vector<Ref<SceneObject>> EffectExplosion;
    Ref<SceneObject> ItemInBox;
    bool isOpened = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Sequence Open(std::function<void(bool)> callback);
};

class DoubleJumpBoost final : public Component {
public:
    void DounbleJump();
    float timeToReturnState = 10;
};

class JackPackBoost final : public Component {
public:
    void CreateJackPack();
    Ref<SceneObject> jetPackObject, timeLoad;
};

class JetPack final : public Component {
public:
    float timeToDestroy = 15;
    std::vector<Ref<SceneObject>> listeffect;

private:
    void OnEnable() override { remaining = timeToDestroy; }
    void OnUpdate() override;
    float remaining = 0;
};

class ShieldBoost final : public Component {
public:
    void CreateShield() {}
    Ref<Button> btnCreateShield;
    Ref<SceneObject> shieldObject;
    float timeDestroy = 0;

private:
    void OnStart() override;
};

} // namespace Lockbreak_reskin

/// A knob that plays its animation when the player touches it.
class DoorKnob final : public Component {
public:
    Ref<SceneObject> _obj;
    Ref<TweenAnimation> _anim;

private:
    void OnTriggerEnter(Collider& other) override;
};
