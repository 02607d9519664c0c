// The prison's fittings that more than one room could use: swing doors, a key-card door, a hanging cage, a
// lift, a riding platform, knob gates, levers, vanishing planks, fire spouts, lasers and boost pads. Each is
// built where the escape has got to, into the current room, and lists on the plan what the pilot does there.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "modes/ironward/Props.h"
#include "modes/ironward/scenes/PrisonKit.h"

class TweenAnimation;

namespace Lockbreak_reskin {

class Bot_MPolice;
class EnemaStair;
class Laser;
class Sensor;
class SpawnFireBall;

/// A pad that tells its listeners when the player steps on it, once, and shows that it has been used. A
/// replay of its room's checkpoint offers it again.
class PlayerTouch final : public Component, public ISensor {
public:
    void Reset() override;
    Signal<> touched;
    Ref<SceneObject> look;

private:
    void OnTriggerEnter(Collider& other) override;
    bool isUsed = false;
};

/// A door in a doorway across the way at `z`, hinged at its right post, that swings away from the player.
Door& SwingDoor(Prison& prison, float z, Color color, float width = 3);
/// A card on a table at `card`, a reader by the way at `reader`, and a door across at `z` that opens only once
/// the card has been taken.
void KeyCardDoor(Prison& prison, Vec3 card, Vec3 reader, float z, Color color);
/// A cage hanging over `at`, that drops over whoever walks under it.
Ironcage& HangingCage(Prison& prison, Vec3 at);
/// A lift whose deck, `size` across, rests at `top` and goes down by `drop` and back when it is stepped on.
Elevator& Lift(Prison& prison, Vec3 top, Vec3 size, float drop);
/// Bars across the doorway at `z`, that go when the knob at `knob` is touched.
Gate& KnobGate(Prison& prison, Vec3 knob, float z, Doorknob::DoorType type);
/// A lever at `lever` that raises the bars across the doorway at `z`.
HandleGate& LeverGate(Prison& prison, Vec3 lever, float z);
/// A platform at `at` that rises by `rise` and back, over and over, once its knob at `knob` is touched, and
/// carries whoever stands on it.
Gate& DockLift(Prison& prison, Vec3 at, Vec3 knob, float rise);
/// A rotten plank across a channel of sludge at `z`, which gives way under a foot.
EnemaStair& RottenPlank(Prison& prison, float z, float x = 0);
/// A spout at `at` that spits a fire ball along +z every `seconds`.
SpawnFireBall& FireSpout(Prison& prison, Vec3 at, float seconds);
/// A beam across the way at `z` that rises and sinks under the floor; the pilot waits for it to sink.
Laser& SinkingBeam(Prison& prison, float z);
/// A bar spinning on a post at `at`.
Laser& SpinningBeam(Prison& prison, Vec3 at);
/// A pad at `at` that runs what it is connected to when the player steps on it.
PlayerTouch& BoostPad(Prison& prison, Vec3 at, std::string_view model, Color color);
/// A guard standing at `at` who comes running once `sensor` fires; the strip at `fenceX` keeps it in its pen.
Bot_MPolice& PenGuard(Prison& prison, Vec3 at, Sensor& sensor, float fenceX, float fromZ, float toZ);

} // namespace Lockbreak_reskin
