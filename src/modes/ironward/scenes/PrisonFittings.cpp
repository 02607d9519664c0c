/*
 * Builds the prison's set pieces out of shapes, colliders and behaviour components, and links
 * those components to one another, mostly handing one back for the caller to adjust. Positions
 * come in as world coordinates and are turned into the current room's own, by the fitting itself
 * or by Block, Trigger and Solid, so a room has to be open before a fitting is built. KeyCardDoor,
 * RottenPlank and SinkingBeam also append pilot steps, in the order the player meets the obstacle;
 * the other fittings leave the plan as it was, and their callers have to list the steps.
 */
#include "modes/ironward/scenes/PrisonFittings.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/Tags.h"
#include "game/player/Player.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/scenes/PrisonTemplates.h"

namespace Lockbreak_reskin {

namespace {
constexpr float kLeafDepth = 0.2f;
constexpr float kBarsDepth = 0.3f;
constexpr float kPlankHeight = 0.35f;
constexpr Color kSludge = Color::Hex(0x6FBF73);

// Two lamps can share one spot, one lit and one inactive, so that swapping which is active reads
// as a change of colour. Lift builds its pair that way.
SceneObject& Lamp(SceneObject& parent, Vec3 at, Color color, bool on) {
    SceneObject& lamp = parent.AddChild("Lamp", at);
    AddShape(lamp, {.kind = ShapeKind::Sphere, .size = Vec3{0.22f}, .color = color, .glow = 1}).castsShadow = false;
    lamp.SetActive(on);
    return lamp;
}

/// A row of bars across a doorway `width` wide, standing on its middle.
SceneObject& Bars(SceneObject& parent, Vec3 at, float width) {
    SceneObject& bars = parent.AddChild("Bars", at);
    // The count is of gaps, so the loop makes one bar more: a width of 3 gives 10 gaps and 11
    // bars, from -1.5 to 1.5. The width has to be at least 0.3, as a count of zero would divide by
    // zero below.
    const int count = int(width / 0.3f);
    for (int i = 0; i <= count; ++i) {
        AddShape(bars, {.kind = ShapeKind::Cylinder,
                        .position = {-width / 2 + width * float(i) / float(count), kDoorHeight / 2, 0},
                        .size = {0.08f, kDoorHeight, 0.08f},
                        .color = kSteel});
    }
    for (const float y : {0.2f, kDoorHeight - 0.15f}) {
        AddShape(bars, {.position = {0, y, 0}, .size = {width, 0.12f, 0.14f}, .color = kSteel});
    }
    return bars;
}

/// A knob on a short post, whose handle turns when it is used.
TweenAnimation& Knob(SceneObject& pad) {
    AddShape(pad,
             {.kind = ShapeKind::Cylinder, .position = {0, 0.55f, 0}, .size = {0.14f, 1.1f, 0.14f}, .color = kSteel});
    SceneObject& handle = pad.AddChild("Handle", {0, 1.15f, 0});
    // Set off by 0.22, the grip reaches from -0.03 to 0.47, so the handle turns about its end and
    // not about its middle.
    AddShape(handle, {.position = {0.22f, 0, 0}, .size = {0.5f, 0.1f, 0.1f}, .color = Palette::Gold, .glow = 0.3f});
    // The turn is relative, 80 degrees from wherever the handle stands. Nothing starts it here:
    // the caller gives the tween to its Doorknob.
    return handle.Add<TweenAnimation>(TweenAnimation::Settings{
        .kind = TweenAnimation::Kind::Rotate, .to = {0, 0, -80}, .seconds = 0.4f, .relative = true});
}
} // namespace

// The flag is set and the look hidden before the listeners run, so a listener that brings on
// another enter can't fire the pad twice. Anything without the player's tag is ignored and doesn't
// use the pad up.
void PlayerTouch::OnTriggerEnter(Collider& other) {
    if (isUsed || !other.HasTag(Tag::Player)) return;
    isUsed = true;
    if (look) look->SetActive(false);
    touched();
}

// Restores the pad itself only. What the listeners did on the first touch is theirs to undo.
void PlayerTouch::Reset() {
    isUsed = false;
    if (look) look->SetActive(true);
}

Door& SwingDoor(Prison& prison, float z, Color color, float width) {
    SceneObject& room = prison.Here();
    // The hinge is the turning point, so it sits at the right post and the leaf hangs back from it
    // by half the width. For a width of 3 the hinge is at x = 1.5, and the leaf, shifted by -1.5,
    // is centred on the way and fills -1.5 to 1.5.
    SceneObject& hinge = room.AddChild("SwingDoor", room.ToLocalPoint({width / 2, 0, z}));
    SceneObject& leaf = hinge.AddChild("Leaf", {-width / 2, 0, 0});
    AddShape(leaf, {.kind = ShapeKind::Bevel,
                    .position = {0, kDoorHeight / 2, 0},
                    .size = {width, kDoorHeight, kLeafDepth},
                    .color = color});
    // The pane's back lies on the leaf's front face, at -0.1, and stands out by 0.02, so the two
    // surfaces don't fight for the same depth.
    AddShape(leaf, {.position = {0, 2, -0.11f}, .size = {0.9f, 0.5f, 0.02f}, .color = Color::Hex(0x9DDCFF)});
    SolidBox(leaf, {width, kDoorHeight, kLeafDepth});
    // It feels the player coming well before the leaf, so that it is out of the way in time.
    auto& door = hinge.Add<Door>();
    // In the hinge's space the zone runs from 2.7 before the door to 0.1 before it, which is the
    // leaf's front face. It belongs to the hinge and the solid box to the leaf, which lets the two
    // have different layers below.
    door.boxCollider = &hinge.Add<BoxCollider>(Vec3{width, 2, 2.6f}, Vec3{-width / 2, 1, -1.4f}).SetTrigger();
    hinge.SetLayer(Layer::Ignore_Raycast);
    leaf.SetLayer(Layer::Default);
    return door;
}

// Cellscript is the shared state of the lock: the card's zone, the reader's zone and the door's
// trigger are all stored in it, and PickKeyCard and DisableKeyCard both point back to it. A new
// part of the lock has to be linked to the same cell.
void KeyCardDoor(Prison& prison, Vec3 card, Vec3 reader, float z, Color color) {
    SceneObject& room = prison.Here();
    // The opening has to match the leaf, which takes SwingDoor's default width of 3.
    prison.CrossWall(z, 3);
    Door& door = SwingDoor(prison, z, color);
    auto& cell = room.AddChild("CardLock").Add<Cellscript>();
    cell.doorBox = door.boxCollider;
    prison.Solid("prison_table", {card.x, 0, card.z});
    // The zone reaches 1.2 out from the middle of the table, so the card can be taken from beside
    // the table. The card's model is a child of the zone and is carried by the same object that
    // the cell keeps as its card.
    SceneObject& pick = prison.Trigger(Tag::Untagged, {card.x, 0, card.z}, {2.4f, 2, 2.4f});
    AddModel(pick, "prison_keycard", {0, 0.85f, 0});
    pick.Add<PickKeyCard>().cellscript = cell;
    cell.card = pick;

    // The reader lights its dots when the card is shown to it, and puts the card away.
    SceneObject& post = prison.Block({reader.x, 0, reader.z}, {0.4f, 1.3f, 0.3f}, kSteel);
    // Shifted 0.6 toward the player, the zone covers from 1.3 before the post's middle to 0.1
    // behind it.
    SceneObject& read = prison.Trigger(Tag::Untagged, {reader.x, 0, reader.z - 0.6f}, {2.4f, 2, 1.4f});
    cell.boxkeycard = read.Find<BoxCollider>();
    read.Add<DisableKeyCard>().cellscript = cell;
    auto& lights = read.Add<ButtonMap1>();
    for (int i = 0; i < 3; ++i) {
        SceneObject& dot = post.AddChild("Dot", {-0.1f + 0.1f * float(i), 1.1f, -0.17f});
        AddShape(dot, {.kind = ShapeKind::Sphere, .size = Vec3{0.07f}, .color = Paint::Progress, .glow = 1});
        // The dots start at a fifth of their size and grow to full. Started together, they are
        // delayed by 0, 0.15 and 0.3 seconds, so the last is done after 0.3 + 0.25 = 0.55 seconds,
        // inside the pilot's wait of 0.8.
        dot.SetLocalScale(0.2f);
        lights.DOT.emplace_back(dot.Add<TweenAnimation>(TweenAnimation::Settings{
            .kind = TweenAnimation::Kind::Scale, .to = Vec3{1}, .seconds = 0.25f, .delay = 0.15f * float(i)}));
    }
    lights.blue = Lamp(post, {0, 1.38f, 0}, Paint::Usable, false);
    Lamp(post, {0, 1.38f, 0}, Palette::Red, true);

    // The stop is 1.1 short of the table's middle, which is inside the card's zone, as that
    // reaches 1.2. The card has to come before the reader in the plan, since the pilot takes the
    // steps in the order they are added.
    prison.Walk(card.x, card.z - 1.1f);
    // By the reader, and in front of the door, which opens.
    prison.Walk(reader.x - 1.3f, reader.z - 0.6f);
    prison.Wait(0.8f);
    prison.Walk(0, z + 1.5f);
}

Ironcage& HangingCage(Prison& prison, Vec3 at) {
    constexpr float hang = 2.4f, side = 1.6f, tall = 2.1f;
    SceneObject& room = prison.Here();
    // The cage's origin is its bottom, so a drop of exactly `hang` puts that bottom at `at`.
    SceneObject& cage = room.AddChild("Cage", room.ToLocalPoint(at + Vec3{0, hang, 0}));
    for (const float x : {-side / 2, side / 2}) {
        for (const float z : {-side / 2, side / 2}) {
            AddShape(cage, {.kind = ShapeKind::Cylinder,
                            .position = {x, tall / 2, z},
                            .size = {0.08f, tall, 0.08f},
                            .color = kSteel});
        }
    }
    for (int i = 1; i < 5; ++i) {
        // Four bars between the corner posts split a side into five equal gaps: with a side of 1.6
        // they stand at -0.48, -0.16, 0.16 and 0.48. Each offset is used on all four sides.
        const float offset = -side / 2 + side * float(i) / 5;
        for (const Vec3& bar : {Vec3{offset, tall / 2, -side / 2}, Vec3{offset, tall / 2, side / 2},
                                Vec3{-side / 2, tall / 2, offset}, Vec3{side / 2, tall / 2, offset}}) {
            AddShape(cage,
                     {.kind = ShapeKind::Cylinder, .position = bar, .size = {0.05f, tall, 0.05f}, .color = kSteel});
        }
    }
    AddShape(cage, {.kind = ShapeKind::Bevel,
                    .position = {0, tall, 0},
                    .size = {side + 0.1f, 0.12f, side + 0.1f},
                    .color = kSteel});
    AddShape(cage, {.kind = ShapeKind::Cylinder,
                    .position = {0, tall + 0.6f, 0},
                    .size = {0.05f, 1.2f, 0.05f},
                    .color = Color::Hex(0x8C8378)});
    // It feels who is under it while it hangs, and who is in it once it is down.
    cage.SetLayer(Layer::Ignore_Raycast);
    // One box serves both states because it moves with the cage. It spans 2.4 below the cage's
    // bottom to 2.1 above it, so while the cage hangs it reaches down to `at`, and once the cage
    // is down its upper part still covers the inside. Changing `hang` or `tall` keeps this true,
    // as both the size and the centre come from them.
    cage.Add<BoxCollider>(Vec3{side, hang + tall, side}, Vec3{0, (tall - hang) / 2, 0}).SetTrigger();
    auto& trap = cage.Add<Ironcage>();
    trap.tweenAnimation = cage.Add<TweenAnimation>(TweenAnimation::Settings{.kind = TweenAnimation::Kind::Move,
                                                                            .to = {0, -hang, 0},
                                                                            .seconds = 0.35f,
                                                                            .ease = Ease::InQuad,
                                                                            .relative = true});
    return trap;
}

Elevator& Lift(Prison& prison, Vec3 top, Vec3 size, float drop) {
    SceneObject& room = prison.Here();
    // `top` is the surface the rider stands on, so the deck's shape and its solid box both lie in
    // the 0.2 below the origin.
    SceneObject& deck = room.AddChild("Lift", room.ToLocalPoint(top));
    AddShape(deck,
             {.kind = ShapeKind::Bevel, .position = {0, -0.1f, 0}, .size = {size.x, 0.2f, size.z}, .color = kSteel});
    AddShape(deck, {.position = {0, 0.01f, 0}, .size = {size.x - 0.5f, 0.02f, size.z - 0.5f}, .color = Palette::Gold});
    SolidBox(deck, {size.x, 0.2f, size.z}, {0, -0.2f, 0});
    // The shaft's frame, down to the floor below.
    for (const float x : {-size.x / 2, size.x / 2}) {
        // The posts stand at the deck's far edge and rise 1.2 above its resting height. They
        // aren't solid, so they can't block a rider stepping off.
        prison.Block(top + Vec3{x, -drop, size.z / 2}, {0.15f, drop + 1.2f, 0.15f}, Palette::Gold, false);
    }
    SceneObject& ride = deck.AddChild("Ride");
    ride.SetLayer(Layer::Ignore_Raycast);
    // The trigger is on a child because it needs a layer of its own, while the deck stays solid.
    // It is 0.15 smaller on each side, so brushing the deck's edge doesn't count as riding.
    ride.Add<BoxCollider>(Vec3{size.x - 0.3f, 1.2f, size.z - 0.3f}, Vec3{0, 0.6f, 0}).SetTrigger();
    ride.Add<ParentObject>().posParent = deck;
    auto& lift = ride.Add<Elevator>();
    lift.parentMove = deck;
    lift.parentObj = room;
    lift.objOff = Lamp(deck, {size.x / 2, 1.2f, size.z / 2}, Palette::Red, true);
    lift.objOn = Lamp(deck, {size.x / 2, 1.2f, size.z / 2}, Paint::Progress, false);
    // Down, a pause, and back up for the next rider.
    lift.dot = deck.Add<TweenAnimation>(TweenAnimation::Settings{.kind = TweenAnimation::Kind::Move,
                                                                 .to = {0, -drop, 0},
                                                                 .seconds = 2.2f,
                                                                 .ease = Ease::InOutQuad,
                                                                 .delay = 0.4f,
                                                                 .loops = 2,
                                                                 .loopType = LoopType::Yoyo,
                                                                 .relative = true});
    return lift;
}

Gate& KnobGate(Prison& prison, Vec3 knob, float z, Doorknob::DoorType type) {
    SceneObject& room = prison.Here();
    // The bars fill a doorway of 3 but no wall is built round them, so the caller adds a CrossWall
    // of that width at the same `z`.
    SceneObject& bars = Bars(room, room.ToLocalPoint({0, 0, z}), 3);
    SolidBox(bars, {3, kDoorHeight, kBarsDepth});
    auto& gate = bars.Add<Gate>();
    SceneObject& pad = prison.Trigger(Tag::Untagged, knob, {3, 2, 1.2f}, ZoneLook::Pad, Palette::Gold);
    auto& handle = pad.Add<Doorknob>();
    handle.doortype = type;
    handle.tweenAnimation = Knob(pad);
    handle.gate = gate;
    // The knob and the gate each hold the other, so both links have to be set whenever one of them
    // is replaced.
    gate.doorKnob = handle;
    return gate;
}

HandleGate& LeverGate(Prison& prison, Vec3 lever, float z) {
    SceneObject& room = prison.Here();
    SceneObject& shut = Bars(room, room.ToLocalPoint({0, 0, z}), 3);
    SolidBox(shut, {3, kDoorHeight, kBarsDepth});
    // The raised bars are the same set squeezed to 0.15 of its height and placed just under the
    // top of the doorway. They get no solid box, unlike the shut ones, so the way beneath them is
    // open.
    SceneObject& raised = Bars(room, room.ToLocalPoint({0, kDoorHeight - 0.4f, z}), 3);
    raised.SetLocalScale({1, 0.15f, 1});
    SceneObject& pad = prison.Trigger(Tag::Untagged, lever, {3, 2, 1.2f}, ZoneLook::Pad, Paint::Usable);
    SceneObject& stick = pad.AddChild("Lever", {1.3f, 0, 0});
    AddShape(stick, {.position = {0, 0.4f, 0}, .size = {0.4f, 0.8f, 0.3f}, .color = kSteel});
    Lamp(stick, {0, 0.95f, 0}, Palette::Red, true);
    auto& handle = pad.Add<HandleGate>();
    // The names go by the lever and not by the bars: `gateOn` is the raised set and `gateOff` the
    // one that blocks the way.
    handle.gateOn = raised;
    handle.gateOff = shut;
    return handle;
}

Gate& DockLift(Prison& prison, Vec3 at, Vec3 knob, float rise) {
    SceneObject& room = prison.Here();
    SceneObject& deck = room.AddChild("DockLift", room.ToLocalPoint(at));
    AddShape(deck,
             {.kind = ShapeKind::Bevel, .position = {0, 0.1f, 0}, .size = {2.4f, 0.2f, 2.4f}, .color = Palette::Gold});
    SolidBox(deck, {2.4f, 0.2f, 2.4f});
    SceneObject& ride = deck.AddChild("Ride");
    ride.SetLayer(Layer::Ignore_Raycast);
    // The zone begins at 0.2, the deck's top, so it feels whoever stands on the platform and not
    // what is beneath it.
    ride.Add<BoxCollider>(Vec3{2.2f, 1.2f, 2.2f}, Vec3{0, 0.8f, 0}).SetTrigger();
    ride.Add<GateMove>();
    auto& gate = deck.Add<Gate>();
    // This is the height to reach and not the distance to travel: from 0.5 with a rise of 2 it is
    // 2.5.
    gate.valueMove = at.y + rise;
    gate.timeMove = 2.5f;
    // The dock it rises to.
    prison.Block(at + Vec3{0, 0, 2.2f}, {2.4f, rise, 2}, Color::Hex(0x8C8378));
    SceneObject& pad = prison.Trigger(Tag::Untagged, knob, {1.2f, 2, 1.2f}, ZoneLook::Pad, Palette::Gold);
    auto& handle = pad.Add<Doorknob>();
    handle.doortype = Doorknob::DoorType::moveLoop;
    handle.tweenAnimation = Knob(pad);
    handle.gate = gate;
    gate.doorKnob = handle;
    return gate;
}

// The parameters go `z` first and then `x`, the other way round from Walk. The plank is 2.4 long
// over a channel of 1.4, so it rests on 0.5 of floor at either end, and its top at 0.35 is above
// the channel's deadly 0.25.
EnemaStair& RottenPlank(Prison& prison, float z, float x) {
    SceneObject& channel =
        prison.Trigger(Tag::GroundDie, {0, 0, z}, {2 * Prison::kHalfWidth, 0.25f, 1.4f}, ZoneLook::Pad, kSludge);
    auto& flow = channel.Add<AnimLava>();
    flow.materialLava = &AddShape(
        channel, {.position = {0, 0.1f, 0}, .size = {2 * Prison::kHalfWidth - 0.1f, 0.02f, 1.3f}, .color = kSludge},
        Material::Water());
    flow.materialLava->castsShadow = false;
    SceneObject& plank = prison.Block({x, 0, z}, {1.8f, kPlankHeight, 2.4f}, Color::Hex(0x8B6B4A));
    // A step up, like a stair's.
    plank.SetName("RottenPlank").SetLayer(Layer::Stair);
    auto& stair = plank.Add<EnemaStair>();
    // This has to run before the trigger is added further down. While the plank has a single box
    // collider, Find can only return the solid one.
    stair._collider = plank.Find<BoxCollider>();
    stair._meshRenderers.emplace_back(*plank.Find<MeshRenderer>());
    stair.pos_start = plank.LocalPosition();
    // It feels a foot only on its far end, and goes once the player is over.
    plank.Add<BoxCollider>(Vec3{1.8f, 0.4f, 1}, Vec3{0, 0.5f, 0.7f}).SetTrigger();
    // Both stops lie beyond the plank's ends, which are 1.2 from `z`, and share its `x`, so the
    // straight line between them stays on the wood.
    prison.Walk(x, z - 1.8f);
    prison.Walk(x, z + 1.9f);
    return stair;
}

SpawnFireBall& FireSpout(Prison& prison, Vec3 at, float seconds) {
    // A ball's life times its speed is as far as it can fly. The scorched lane below is cut to
    // this length, so it follows when either constant changes: 2 seconds at a speed of 5 would
    // give 10.
    const float reach = FireBall::kLifeSeconds * FireBallFlight::kSpeed;
    SceneObject& room = prison.Here();
    SceneObject& spout = room.AddChild("FireSpout", room.ToLocalPoint(at));
    AddShape(spout, {.kind = ShapeKind::Cylinder,
                     .position = {0, 0, -0.2f},
                     .size = {0.7f, 0.5f, 0.7f},
                     .color = kSteel,
                     .euler = {90, 0, 0}});
    AddShape(spout, {.kind = ShapeKind::Disc,
                     .position = {0, 0, 0.06f},
                     .size = {0.5f, 0.5f, 0},
                     .color = Palette::Orange,
                     .glow = 1});
    // The balls fly along the lane, the way the spout faces.
    SceneObject& lane = spout.AddChild("Lane");
    auto& spawner = spout.Add<SpawnFireBall>();
    spawner.timeDelay = seconds;
    spawner.parentSpawn = lane;
    // A lane of scorched tiles shows where they fly.
    prison.Block({at.x, 0, at.z + reach / 2}, {1, 0.03f, reach}, Color::Hex(0x5A3E36), false);
    return spawner;
}

Laser& SinkingBeam(Prison& prison, float z) {
    SceneObject& room = prison.Here();
    for (const float x : {-Prison::kHalfWidth + 0.3f, Prison::kHalfWidth - 0.3f}) {
        prison.Block({x, 0, z}, {0.5f, 2.2f, 0.5f}, kSteel);
    }
    SceneObject& beam = room.AddChild("Beam", room.ToLocalPoint({0, 1, z}));
    // The shape alone is laid on its side, by its euler angles; the object isn't turned, so the
    // collider below has its long side along x. At 2 * kHalfWidth - 1.2 the beam stops 0.05 short
    // of either post.
    AddShape(beam, {.kind = ShapeKind::Cylinder,
                    .size = {0.12f, 2 * Prison::kHalfWidth - 1.2f, 0.12f},
                    .color = Paint::Danger,
                    .euler = {0, 0, 90},
                    .glow = 1})
        .castsShadow = false;
    beam.SetTag(Tag::Trap).Add<BoxCollider>(Vec3{2 * Prison::kHalfWidth - 1.2f, 0.2f, 0.2f}).SetTrigger();
    beam.Add<Rigidbody>().SetKinematic();
    auto& laser = beam.Add<Laser>();
    laser.laseDirection = Laser::LaseDirection::moveUpDown;
    prison.Walk(0, z - 1.2f);
    // At -0.25 the top of the beam's collider, which is 0.2 high, is at -0.15, so the floor is
    // clear when the pilot sets off. The stop before and the walk after have to stay on either
    // side of this wait.
    prison.WaitLow({beam}, -0.25f);
    prison.Walk(0, z + 1.6f);
    return laser;
}

Laser& SpinningBeam(Prison& prison, Vec3 at) {
    SceneObject& room = prison.Here();
    // The post stands behind the bar: its front is 0.15 past `at.z` and the bar's collider ends at
    // 0.1, so the bar can spin without cutting into it.
    prison.Block({at.x, 0, at.z + 0.3f}, {0.4f, at.y + 0.2f, 0.3f}, kSteel);
    SceneObject& bar = room.AddChild("SpinningBeam", room.ToLocalPoint(at));
    AddShape(bar, {.kind = ShapeKind::Cylinder, .size = {0.12f, 2.2f, 0.12f}, .color = Paint::Danger, .glow = 1})
        .castsShadow = false;
    // The bar reaches 1.1 from its middle, so with `at.y` at 1.1 its tip just touches the floor.
    // Unlike in SinkingBeam, the shape and the collider both stand upright.
    bar.SetTag(Tag::Trap).Add<BoxCollider>(Vec3{0.2f, 2.2f, 0.2f}).SetTrigger();
    bar.Add<Rigidbody>().SetKinematic();
    bar.Add<RotateLaser>();
    auto& laser = bar.Add<Laser>();
    laser.laseDirection = Laser::LaseDirection::rotate;
    return laser;
}

PlayerTouch& BoostPad(Prison& prison, Vec3 at, std::string_view model, Color color) {
    SceneObject& pad = prison.Trigger(Tag::Untagged, at, {1.4f, 1.6f, 1.4f}, ZoneLook::Pad, color);
    auto& touch = pad.Add<PlayerTouch>();
    // The look is a child of its own, so PlayerTouch can hide it while the pad stays active and
    // can be offered again.
    SceneObject& look = pad.AddChild("Look", {0, 0.6f, 0});
    AddModel(look, model).SetLocalScale(1.3f);
    look.Add<TweenAnimation>(TweenAnimation::Settings{.kind = TweenAnimation::Kind::Rotate,
                                                      .to = {0, 360, 0},
                                                      .seconds = 2.5f,
                                                      .ease = Ease::Linear,
                                                      .loops = Tween::kForever,
                                                      .relative = true,
                                                      .autoPlay = true});
    touch.look = look;
    return touch;
}

// The pen is closed by the fence, two end strips and the room's side wall, so `fromZ` has to be
// less than `toZ`, and `at` has to lie between the fence and that wall.
Bot_MPolice& PenGuard(Prison& prison, Vec3 at, Sensor& sensor, float fenceX, float fromZ, float toZ) {
    Bot_MPolice& guard = prison.Police(at);
    guard._sensor = sensor;
    // Bots keep out of a strip that kills; a fence shows it. Its ends run to the wall.
    prison.Trigger(Tag::Kill, {fenceX, 0, (fromZ + toZ) / 2}, {0.6f, 2, toZ - fromZ});
    // The sign of `fenceX` picks the wall: at -2 the pen lies against the left wall, and the end
    // strips are centred between -2 and -kHalfWidth. Zero counts as the right side.
    const float wall = fenceX < 0 ? -Prison::kHalfWidth : Prison::kHalfWidth;
    for (const float z : {fromZ, toZ}) {
        prison.Trigger(Tag::Kill, {(fenceX + wall) / 2, 0, z}, {std::abs(wall - fenceX), 2, 0.6f});
        prison.Block({(fenceX + wall) / 2, 0, z}, {std::abs(wall - fenceX), 1.6f, 0.08f}, kSteel.WithAlpha(0.35f));
    }
    // The 0.01 keeps a last post that rounding would push past the end. Posts come every 1.5, so a
    // pen of 6 gets five with one at each end, while a pen of 7 has its last post 1 short of the
    // end.
    for (float z = fromZ; z <= toZ + 0.01f; z += 1.5f) {
        prison.Block({fenceX, 0, z}, {0.12f, 1.6f, 0.12f}, kSteel, false);
    }
    prison.Block({fenceX, 0, (fromZ + toZ) / 2}, {0.08f, 1.6f, toZ - fromZ}, kSteel.WithAlpha(0.35f));
    prison.Block({fenceX, 1.55f, (fromZ + toZ) / 2}, {0.12f, 0.1f, toZ - fromZ}, kSteel, false);
    return guard;
}

} // namespace Lockbreak_reskin
