// The bike: one body on a capsule, its frame, wheels and crank, the rider in the player's outfit bent onto
// the saddle, bars and pedals, the umbrella and the stabilisers, both hidden, and the ride's sounds.
#include "engine/animation/Animator.h"
#include "engine/animation/Constraints.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/effects/Effects.h"
#include "game/manager/AudioManager.h"
#include "game/manager/Game.h"
#include "game/player/CharacterModel.h"
#include "game/player/PlayerOutFit.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BicycleSounds.h"
#include "modes/bike_master/BikeAnimator.h"
#include "modes/bike_master/PlayerBike.h"
#include "modes/bike_master/ProceduralIKHandler.h"
#include "modes/bike_master/scenes/BikeCourse.h"

using PedalkitScripts::BicycleController;

namespace {

constexpr float kRadius = 0.35f;
constexpr float kHeight = 1.3f;
// Wide enough to rest on the twin rails: it reaches 0.95 to each side, and the rails lie between
// 0.55 and 1.0 from the middle. The capsule, with a radius of 0.35, fits between them and would
// drop through.
constexpr Vec3 kStabiliserBox{1.9f, 0.3f, 1.1f};
/// Where the rider's feet stand, so that the hips meet the saddle.
constexpr Vec3 kRiderSeat{0, 0.1f, -0.16f};
/// What the camera follows, at the rider's middle: the close riding camera then shows the head and both wheels,
/// with the rear wheel above the banner along the bottom edge.
constexpr float kLookAtHeight = 1.15f;
constexpr float kSoundRange = 40;

// Searches depth first, starting with the object itself, and the first match wins. A name that
// occurs twice below the object gives the one that comes first in child order.
SceneObject* FindBone(SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

SceneObject& Bone(SceneObject& object, std::string_view name) {
    SceneObject* bone = FindBone(object, name);
    // A missing bone stops the build at once and names itself, so the callers can use the result
    // without a check.
    if (!bone) throw std::runtime_error("the bike has no bone " + std::string(name));
    return *bone;
}

// The clip's name also names the child object that carries the source.
AudioSource& AddSound(SceneObject& bike, const std::string& clip, bool loop) {
    AudioSource& source = AudioManager::AddSound(bike.AddChild(clip), clip);
    source.loop = loop;
    source.range = kSoundRange;
    return source;
}

// Ties an arm or a leg to a target. The bone names are put together from the limb and the side: an
// arm with "L" uses ArmL, ForearmL and HandL, so the character's skeleton has to keep this naming.
TwoBoneConstraint& Limb(SceneObject& rider, std::string_view side, bool arm, SceneObject& target) {
    const std::string s(side);
    auto& limb = rider.Add<TwoBoneConstraint>();
    limb.root = Bone(rider, (arm ? "Arm" : "Leg") + s);
    limb.middle = Bone(rider, (arm ? "Forearm" : "Shin") + s);
    limb.tip = Bone(rider, (arm ? "Hand" : "Foot") + s);
    // Elbows bend backwards and knees forwards.
    limb.bendDirection = arm ? -kForward : kForward;
    limb.target = target;
    return limb;
}

/// The rider and the targets that hold it on the bike.
void AddRider(SceneObject& bike, SceneObject& model, BikeAnimator& animator) {
    CharacterModel& rider = AddCharacter(bike, CharacterRole::Player);
    rider.Object().SetLocalPosition(kRiderSeat);
    // The bike's animator drives the rider through these two, which is why it has to exist before
    // the rider is added.
    animator.outFit = rider.outFit;
    animator.animator = rider.animator;
    rider.animator->SetDefault(BikeAnimator::IS_IDLE_PARAM, true);

    SceneObject& targets = bike.AddChild("Targets");
    // The hip, chest and head targets hang from the bike itself and not from its model, so they
    // keep their place when the model's bones move.
    SceneObject& hip = targets.AddChild("HipTarget", {0, 1.02f, -0.16f});
    SceneObject& chest = targets.AddChild("ChestTarget", {0, 1.5f, 0.12f});
    // Three units ahead of the bike, so that the head looks forward along the ride.
    SceneObject& head = targets.AddChild("HeadTarget", {0, 1.7f, 3});
    // Children of the pedal bones, so the feet follow the pedals wherever they move. The two share
    // a name and are told apart by their parent.
    SceneObject& pedalL = Bone(model, "PedalL").AddChild("FootTarget", {0, 0.05f, 0});
    SceneObject& pedalR = Bone(model, "PedalR").AddChild("FootTarget", {0, 0.05f, 0});
    // Children of the frame bone, mirrored in x, so the hands stay on the bars when the frame
    // moves.
    SceneObject& gripL = Bone(model, "Frame").AddChild("GripL", {-0.3f, 1.1f, 0.41f});
    SceneObject& gripR = Bone(model, "Frame").AddChild("GripR", {0.3f, 1.1f, 0.41f});

    SceneObject& body = rider.Object();
    auto& hips = body.Add<ParentConstraint>();
    hips.bone = Bone(body, "Hips");
    hips.target = hip;
    auto& lean = body.Add<AimConstraint>();
    lean.bone = Bone(body, "Chest");
    lean.target = chest;
    // The chest may turn less than the head, which has a limit of 50.
    lean.limit = 40;
    auto& look = body.Add<AimConstraint>();
    look.bone = Bone(body, "Head");
    look.target = head;
    look.limit = 50;
    Limb(body, "L", true, gripL);
    Limb(body, "R", true, gripR);
    Limb(body, "L", false, pedalL);
    Limb(body, "R", false, pedalR);

    // The pose handler gets the same targets and constraints that were set up above, so what it
    // changes there shows on the rider. The grips are not passed on; they move with the frame
    // alone.
    auto& pose = bike.Add<ProceduralIKHandler>();
    pose.hipIKTarget = hip;
    pose.chestIKTarget = chest;
    pose.headIKTarget = head;
    pose.leftFootIKTarget = pedalL;
    pose.rightFootIKTarget = pedalR;
    pose.hipRange = hips;
    pose.chestRange = lean;
    pose.headRange = look;
}

void BuildBike(SceneObject& bike) {
    // Checkpoints and kill triggers react only to an object with the `Player` tag. Without it the
    // bike would pass through them with no effect.
    bike.SetTag(Tag::Player).SetLayer(Layer::Default);
    auto& body = bike.Add<Rigidbody>();
    body.mass = 60;
    body.drag = 0.15f;
    body.angularDrag = 0.5f;
    // Rotation about x and z is frozen, so contacts can turn the body about y but cannot tip it
    // over.
    body.frozenRotation = {true, false, true};
    auto& capsule = bike.Add<CapsuleCollider>(kRadius, kHeight, Vec3{0, kHeight / 2, 0});
    // The stabiliser box gets zero friction as well, so switching it on does not make the bike
    // grip more than the capsule does.
    capsule.SetFriction(0);
    // Raised by half its own height, so the underside of the box is level with the bike's origin.
    auto& stabiliserBox = bike.Add<BoxCollider>(kStabiliserBox, Vec3{0, kStabiliserBox.y / 2, -0.2f});
    stabiliserBox.SetFriction(0);
    // Starts off like the stabilisers' model below; `PlayerBike::SetStabilisers` later switches
    // both.
    stabiliserBox.SetEnabled(false);

    SceneObject& model = AddModel(bike, "bike");
    auto& controller = bike.Add<BicycleController>();
    controller.rb = body;
    // Wheels and crank are bones of the model, so the model has to be added before the controller
    // is filled in.
    controller.fPhysicsWheel = Bone(model, "WheelF");
    controller.rPhysicsWheel = Bone(model, "WheelR");
    controller.crank = Bone(model, "Crank");
    controller.torque = 3.6f;
    controller.topSpeed = 7.5f;
    controller.centerOfMassOffset = {0, 0.5f, 0};
    controller.oscillationAmount = 2;
    controller.leanCurve.scale = 8;
    controller.fastSpeedThreshold = 6.5f;
    // A hop clears the course's gaps; the double-jump booster's hop is capped much higher.
    controller.bunnyHopStrength = 6.4f;
    controller.jumpHeight = 11;
    controller.jumpCooldown = 0.6f;
    // Hidden from the start, as every new bike begins without boosters.
    controller.umbrellaObject = AddModel(bike, "bike_umbrella", {0.2f, 1.25f, 0.3f}).SetActive(false);
    controller.landingEffect = AddEffect(bike, "landingDust");

    auto& animator = bike.Add<BikeAnimator>();
    controller.bikeAnimator = animator;
    AddRider(bike, model, animator);

    auto& rider = bike.Add<PlayerBike>();
    // `PlayerBike::SetInfo` hands this child to the camera, so it has to be set before that call.
    rider.LookAt = bike.AddChild("LookAt", {0, kLookAtHeight, 0});
    rider.rb = body;
    rider.Collider = stabiliserBox;
    rider.stabilisers = AddModel(bike, "bike_stabilisers", {0, 0, -0.5f}).SetActive(false);
    // On the same object as the controller, because the booster component looks the controller up
    // there.
    rider.playerBoosterBike = bike.Add<PlayerBoosterBike>();

    auto& sounds = bike.Add<BicycleSounds>();
    sounds.bicycleController = controller;
    sounds.pedallingAudioSource = AddSound(bike, "Pedalling", true);
    sounds.freeWheelAudioSource = AddSound(bike, "FreeWheel", true);
    sounds.tyreHitFAudioSource = AddSound(bike, "TyreHit", false);
    // Both wheels share one source, so a change to its settings affects the front and the rear hit
    // alike.
    sounds.tyreHitRAudioSource = sounds.tyreHitFAudioSource;
    sounds.bodyHitAudioSource = AddSound(bike, "BodyHit", false);
}

} // namespace

// The pool receives a name and the function that builds a bike, not a finished bike.
void FillBikeTemplates(Pool& pool) { pool.Bike = {"Bike", BuildBike}; }
