// The escape, room by room: the cell, the guards' corridors, the vents and the sewer, the laundry, the
// kitchen with its chief, the yard with the bus, the roof and the helicopter.
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenAnimation.h"
#include "game/data/SceneIndex.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/scenery/FallCatcher.h"
#include "game/ui/BtnBooster.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/PrisonManagers.h"
#include "modes/ironward/Props.h"
#include "modes/ironward/Rooms.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/scenes/PrisonFittings.h"
#include "modes/ironward/scenes/PrisonKit.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"

namespace Lockbreak_reskin {

namespace {

constexpr RoomTheme kCells{Color::Hex(0xB8C4D9), Color::Hex(0xE9EDF7), Color::Hex(0xFF9330)};
constexpr RoomTheme kCorridor{Color::Hex(0xA7B8D6), Color::Hex(0xDDE6F5), Color::Hex(0x35A8FF)};
constexpr RoomTheme kVents{Color::Hex(0x9AA7BD), Color::Hex(0xC7D0DF), Color::Hex(0x6B778F)};
constexpr RoomTheme kSewer{Color::Hex(0x7E9C8A), Color::Hex(0xA9C2B0), Color::Hex(0x4E7A63)};
constexpr RoomTheme kLaundry{Color::Hex(0xC9E6F7), Color::Hex(0xF2FAFF), Color::Hex(0x26D3C0)};
constexpr RoomTheme kKitchen{Color::Hex(0xF3E2C0), Color::Hex(0xFFF6E6), Color::Hex(0xFF5360)};
constexpr RoomTheme kYard{Color::Hex(0x9ED36A), Color::Hex(0xC9C2B8), Color::Hex(0x8C8378)};
constexpr RoomTheme kRoof{Color::Hex(0xC9C2B8), Color::Hex(0xA89F94), Color::Hex(0xFFCB2B)};

constexpr float kCounterHeight = 0.9f;

/// A trigger round a solid piece, by which a weapon reaches it.
SceneObject& Reach(SceneObject& piece, std::string_view tag, Vec3 size) {
    SceneObject& reach = piece.AddChild("Reach").SetTag(tag).SetLayer(Layer::Ignore_Raycast);
    reach.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).SetTrigger();
    return reach;
}

SceneObject& Effect(SceneObject& parent, Color color, float size = 1.6f) {
    SceneObject& effect = parent.AddChild("Effect", {0, 1, 0});
    AddShape(effect, {.kind = ShapeKind::Sphere, .size = Vec3{size}, .color = color.WithAlpha(0.45f), .glow = 0.9f})
        .castsShadow = false;
    effect.SetActive(false);
    return effect;
}

// Dressing for the open rooms. None of it is solid: it stands on the walls, or lies flat on the floor.

/// A flat mark painted on the floor, its middle at `at`.
void FloorMark(Prison& prison, Vec3 at, Vec3 size, Color color) {
    SceneObject& room = prison.Here();
    SceneObject& mark = room.AddChild("Mark", room.ToLocalPoint(at));
    AddShape(mark, {.position = {0, 0.012f, 0}, .size = {size.x, 0.02f, size.z}, .color = color}).castsShadow = false;
}

/// Coils of wire along the tops of both walls, from `z` for `length` metres.
void RazorWire(Prison& prison, float z, float length) {
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& wire =
            prison.Block({side * (Prison::kHalfWidth + 0.3f), Prison::kWallHeight + 0.25f, z + length / 2},
                         {0.05f, 0.05f, length}, kSteel, false);
        for (float along = -length / 2 + 0.6f; along < length / 2; along += 0.9f) {
            AddShape(wire, {.kind = ShapeKind::Torus,
                            .position = {0, 0.28f, along},
                            .size = {0.55f, 0.04f, 0.55f},
                            .color = Color::Hex(0xB8C0CC),
                            .euler = {90, 0, 0}});
        }
    }
}

/// A tall pole with a floodlight on top, turned towards the middle of the way.
void Floodlight(Prison& prison, Vec3 at) {
    SceneObject& pole = prison.Block(at, {0.18f, 5.2f, 0.18f}, kSteel, false);
    const float inward = at.x > 0 ? -1.0f : 1.0f;
    AddShape(pole, {.position = {inward * 0.3f, 5.2f, 0}, .size = {0.7f, 0.1f, 0.1f}, .color = kSteel});
    AddShape(pole, {.position = {inward * 0.6f, 5.05f, 0},
                    .size = {0.5f, 0.3f, 0.8f},
                    .color = Color::Hex(0xFFF3A8),
                    .glow = 0.9f});
}

/// A mast on the wall's top with cross bars and a red light at its tip: seen from all over the roof.
void RadioMast(Prison& prison, float side, float z, float height) {
    SceneObject& mast = prison.Block({side * (Prison::kHalfWidth + 0.3f), Prison::kWallHeight + 0.25f, z},
                                     {0.3f, 0.2f, 0.3f}, kSteel, false);
    AddShape(
        mast,
        {.kind = ShapeKind::Cylinder, .position = {0, height / 2, 0}, .size = {0.1f, height, 0.1f}, .color = kWhite});
    for (float y = 1.0f; y < height - 0.3f; y += 1.2f) {
        AddShape(mast, {.position = {0, y, 0}, .size = {0.9f - y * 0.08f, 0.06f, 0.06f}, .color = Palette::Red});
    }
    AddShape(mast, {.kind = ShapeKind::Sphere,
                    .position = {0, height + 0.1f, 0},
                    .size = Vec3{0.26f},
                    .color = Palette::Red,
                    .glow = 1});
}

/// A dish on the wall's top, looking up at the sky.
void Dish(Prison& prison, float side, float z) {
    SceneObject& dish = prison.Block({side * (Prison::kHalfWidth + 0.3f), Prison::kWallHeight + 0.25f, z},
                                     {0.12f, 0.7f, 0.12f}, kSteel, false);
    AddShape(dish, {.kind = ShapeKind::Cone,
                    .position = {0, 0.95f, 0},
                    .size = {1.3f, 0.45f, 1.3f},
                    .color = kWhite,
                    .euler = {180 - 35, 0, side * 20}});
    AddShape(dish, {.kind = ShapeKind::Sphere, .position = {0, 1.2f, 0}, .size = Vec3{0.14f}, .color = Palette::Red});
}

/// A pipe along a wall at `height`, with its brackets, from `z` for `length`.
void WallPipe(Prison& prison, float side, float z, float length, float height, Color color) {
    SceneObject& pipe =
        prison.Block({side * (Prison::kHalfWidth - 0.2f), height, z + length / 2}, {0.05f, 0.05f, 0.05f}, color, false);
    AddShape(pipe, {.kind = ShapeKind::Cylinder,
                    .position = {0, 0, 0},
                    .size = {0.26f, length, 0.26f},
                    .color = color,
                    .euler = {90, 0, 0}});
    for (float along = -length / 2 + 1; along < length / 2; along += 3) {
        AddShape(pipe, {.position = {side * 0.1f, 0, along}, .size = {0.22f, 0.36f, 0.12f}, .color = kSteel});
    }
}

/// A weapon on a glowing stand.
Weapon& AddWeapon(Prison& prison, WeaponType type, std::string_view model, Vec3 at) {
    SceneObject& stand = prison.Trigger(Tag::Weapon, at, {1.4f, 1.6f, 1.4f}, ZoneLook::Pad, Paint::Usable);
    AddModel(stand, model, {0, 0.5f, 0}).SetLocalScale(1.6f);
    auto& weapon = stand.Add<Weapon>();
    weapon.WeaponType = type;
    return weapon;
}

// The cell block

void CellBlock(Prison& prison) {
    prison.Room("CellBlock", 30, kCells);
    prison.Checkpoint(0, 2.4f);
    prison.Solid("prison_bunk", {-5.6f, 0, 3}, 0);
    prison.Solid("prison_toilet", {5.6f, 0, 1.2f}, -90);
    prison.Solid("prison_sink", {5.8f, 0, 3.2f}, -90);
    prison.Dress("prison_lamp", {0, 3, 4});
    AddWeapon(prison, WeaponType::Spoon, "prison_spoon", {-3.5f, 0, 5.5f});
    prison.Walk(-3.5f, 5.5f);

    // The bars, with a rusty door that a spoon digs through.
    for (const float x : {-5.0f, 5.0f}) {
        SceneObject& bars = prison.Dress("prison_bars", {x, 0, 8});
        SolidBox(bars, {4, 3, 0.3f});
    }
    SceneObject& door = prison.Block({0, 0, 8}, {2.2f, kDoorHeight, 0.3f}, Color::Hex(0xC98A4B));
    auto& rusty = door.Add<DoorBreak>();
    rusty._meshRenderer = door.Find<MeshRenderer>();
    rusty._collider = door.Find<BoxCollider>();
    rusty.effe = Effect(door, Palette::Gold);
    Reach(door, Tag::ObjBreak, {2.6f, 2.4f, 1.6f});
    prison.Walk(0, 7.0f);
    prison.Wait(1.4f);
    prison.Walk(0, 10);
    prison.Checkpoint(0, 11);
    // A life that starts here, or a skip to here, finds a spoon for the locker on the shelf by the bunks.
    prison.Solid("prison_bunk", {-5.6f, 0, 12.5f}, 0);
    AddWeapon(prison, WeaponType::Spoon, "prison_spoon", {-2.6f, 0, 12.2f});
    prison.Walk(-2.6f, 12.2f);

    // A locker holds the key to the block's door. A cage hangs over the way there, for whoever strays under it.
    prison.Guarded(prison.Here());
    HangingCage(prison, {-4.2f, 0, 14.5f});
    SceneObject& locker = prison.Solid("prison_locker", {5.8f, 0, 17}, -90);
    SceneObject& lockerDoor = AddModel(locker, "prison_locker_door", {0, 0.03f, 0.31f});
    SceneObject& sensor = prison.Trigger(Tag::Untagged, {5, 0, 17}, {1.6f, 2, 1.6f});
    auto& cabinet = sensor.Add<Cabinet>();
    cabinet.cua = lockerDoor;
    cabinet.ef = Effect(locker, Palette::Gold, 1);
    SceneObject& key = AddModel(prison.Here(), "prison_key", prison.Here().ToLocalPoint({5.4f, 1, 17}));
    key.SetActive(false);
    cabinet.key = key;
    cabinet.point_start = key.Position();
    prison.Walk(4.6f, 17);
    prison.Wait(1.8f);

    prison.CrossWall(26, 3);
    SceneObject& hinge = prison.Here().AddChild("Hinge", prison.Here().ToLocalPoint({-1.5f, 0, 26}));
    SceneObject& leaf = hinge.AddChild("Leaf", {1.5f, 0, 0});
    AddShape(leaf, {.kind = ShapeKind::Bevel,
                    .position = {0, kDoorHeight / 2, 0},
                    .size = {3, kDoorHeight, 0.2f},
                    .color = Color::Hex(0x35A8FF)});
    SolidBox(leaf, {3, kDoorHeight, 0.2f});
    AddModel(leaf, "prison_key", {0.9f, 0.9f, -0.14f}).SetLocalScale(0.7f);
    SceneObject& lockSensor = prison.Trigger(Tag::Untagged, {0, 0, 25}, {3, 2, 1.2f}, ZoneLook::Pad, Palette::Gold);
    auto& lock = lockSensor.Add<DoorKey>();
    lock.rotate = hinge;
    lock.euler = {0, -100, 0};
    lock.speed_rotate = 0.8f;
    SceneObject& turningKey = AddModel(lockSensor, "prison_key", {0.9f, 0.6f, 0.7f});
    turningKey.SetActive(false);
    lock._key = turningKey;
    prison.Walk(0, 24.9f);
    prison.Wait(1.6f);
    prison.Walk(0, 28);
    prison.Checkpoint(0, 28.6f);
}

// The guards' corridors

void Corridors(Prison& prison) {
    SceneObject& room = prison.Room("Corridors", 40, kCorridor);
    prison.CrossWall(prison.z - 40, 3);
    const float z0 = prison.z - 40;
    // The block's door swings into the corridor; its latch lifts and its handle turns as it goes.
    Door& blockDoor = SwingDoor(prison, z0, kCorridor.trim);
    SceneObject& blockLeaf = *blockDoor.Object().Children().front();
    auto& latch = blockDoor.Object().Add<DoorKnob>();
    latch._obj = blockLeaf.AddChild("Latch", {0, 1.1f, -0.16f});
    AddShape(*latch._obj, {.size = {2.2f, 0.16f, 0.08f}, .color = Palette::Gold});
    SceneObject& handle = blockLeaf.AddChild("Handle", {-1.1f, 1.1f, -0.18f});
    AddShape(handle, {.position = {0.15f, 0, 0}, .size = {0.32f, 0.08f, 0.08f}, .color = kWhite});
    latch._anim = handle.Add<TweenAnimation>(TweenAnimation::Settings{
        .kind = TweenAnimation::Kind::Rotate, .to = {0, 0, -60}, .seconds = 0.3f, .relative = true});
    prison.Checkpoint(0, z0 + 3);
    prison.Guarded(room);

    // A box for the plate; the plate and the button open the gate together.
    SceneObject& crate = prison.Trigger(Tag::Untagged, {-5, 0, z0 + 8}, {1.2f, 1.4f, 1.2f});
    AddModel(crate, "prison_crate");
    crate.Add<Box>();
    // A searchlight's ring: whoever is caught in it is taken back to the cell, with no skipping.
    prison.Trigger(Tag::Untagged, {5, 0, z0 + 6}, {2.4f, 2, 2.4f}, ZoneLook::Pad, Color::Hex(0xFFF3A8))
        .Add<TrapCanNotSkip>();
    prison.Solid("prison_searchlight", {6.3f, 0, z0 + 6});
    prison.Walk(-5, z0 + 8);

    SceneObject& plate = prison.Trigger(Tag::Untagged, {5, 0, z0 + 12}, {1.6f, 1, 1.6f});
    auto& button = plate.Add<ButtonDoor>();
    SceneObject& top = plate.AddChild("Top", {0, 0.03f, 0});
    button._meshRenderer = &AddShape(top, {.kind = ShapeKind::Cylinder,
                                           .position = {0, 0.05f, 0},
                                           .size = {1.3f, 0.1f, 1.3f},
                                           .color = button.red,
                                           .glow = 0.3f});
    button.bt = top;
    button._collider = plate.Find<BoxCollider>();
    SceneObject& placed = AddModel(plate, "prison_crate", {0, 0.1f, 0});
    placed.SetActive(false);
    button.box = placed;
    prison.Walk(5, z0 + 12);

    SceneObject& press =
        prison.Trigger(Tag::Untagged, {-5, 0, z0 + 15}, {1.4f, 1.2f, 1.4f}, ZoneLook::Pad, Paint::Usable);
    auto& autoButton = press.Add<ButtonDoorAuto>();
    SceneObject& lamp = AddModel(press, "prison_lamp", {0, 1.2f, 0});
    lamp.SetActive(false);
    autoButton.state = lamp;
    prison.Walk(-5, z0 + 15);

    // The gate slides its two leaves aside once both have fired.
    prison.CrossWall(z0 + 20, 4);
    SceneObject& gate = room.AddChild("Gate", {0, 0, 20});
    auto& scifi = gate.Add<Door_scifi>();
    scifi._sensor1 = button;
    scifi._sensor2 = autoButton;
    const auto leaf = [&](float x) -> SceneObject& {
        SceneObject& part = gate.AddChild("Leaf", {x, 0, 0});
        AddShape(part, {.kind = ShapeKind::Box,
                        .position = {0, kDoorHeight / 2, 0},
                        .size = {2, kDoorHeight, 0.25f},
                        .color = Color::Hex(0x3D4660)});
        AddShape(part, {.kind = ShapeKind::Box,
                        .position = {0, kDoorHeight / 2, -0.14f},
                        .size = {1.6f, 0.15f, 0.02f},
                        .color = Palette::Red,
                        .glow = 0.8f});
        SolidBox(part, {2, kDoorHeight, 0.25f});
        return part;
    };
    scifi.cua1 = leaf(-1);
    scifi.cua2 = leaf(1);
    // Both sides of the gate move out of the doorway.
    autoButton.cua1 = prison.Dress("prison_lamp", {-6, 2.6f, z0 + 19.6f});
    autoButton.cua2 = prison.Dress("prison_lamp", {6, 2.6f, z0 + 19.6f});
    autoButton._v_c1 = autoButton.cua1->LocalPosition() + Vec3{0, 0, 0.4f};
    autoButton._v_c2 = autoButton.cua2->LocalPosition() + Vec3{0, 0, 0.4f};
    prison.Wait(2.4f);
    prison.Walk(0, z0 + 22);
    prison.Checkpoint(0, z0 + 23);
    prison.Guarded(room);
    // The guards' hall: they cannot reach past its doorways, so they chase only inside.
    prison.CrossWall(z0 + 25.5f, 3);
    prison.Trigger(Tag::Kill, {0, 0, z0 + 25.5f}, {4, 3, 1.2f});

    // Guards pace across the far hall; bombs lie by the walls.
    prison.Guard({-5, 0, z0 + 31}, {{-5.5f, 0, z0 + 28}, {-5.5f, 0, z0 + 36}});
    prison.Guard({5, 0, z0 + 35}, {{5.5f, 0, z0 + 29}, {5.5f, 0, z0 + 37}});
    for (const Vec3& at : {Vec3{-2.5f, 0, z0 + 27}, Vec3{2.8f, 0, z0 + 31}, Vec3{-2.2f, 0, z0 + 35}}) {
        SceneObject& spot = prison.Trigger(Tag::Untagged, at, {0.9f, 1, 0.9f});
        auto& bomb = spot.Add<Boom>();
        SceneObject& model = AddModel(spot, "prison_bomb");
        bomb.meshRenderer = model.Find<MeshRenderer>();
        bomb._collider = spot.Find<BoxCollider>();
        bomb.ef = Effect(spot, Palette::Orange, 2.4f);
    }
    KnobGate(prison, {0, 0, z0 + 37.6f}, z0 + 39.2f, Doorknob::DoorType::move);
    prison.Walk(0, z0 + 38);
    // Guards do not follow through the doorway.
    prison.Trigger(Tag::Kill, {0, 0, prison.z}, {4, 3, 1.2f});
}

/// A wall across the way with a doorway that a weapon must break open: a spoon's, or with `hard` a pickaxe's.
BreakBrick& AddBrickWall(Prison& prison, float z, bool hard) {
    prison.CrossWall(z, 3);
    SceneObject& bricks = prison.Block({0, 0, z}, {3, kDoorHeight, 0.5f}, hard ? Color::Hex(0x8C8378) : Paint::Brick);
    for (int row = 0; row < 5; ++row) {
        AddShape(bricks, {.kind = ShapeKind::Box,
                          .position = {0, 0.3f + 0.55f * float(row), -0.26f},
                          .size = {3, 0.05f, 0.02f},
                          .color = Color::Hex(0xFFF6E6)});
    }
    auto& wall = bricks.Add<BreakBrick>();
    wall.mesh = bricks.Find<MeshRenderer>();
    wall._collider = bricks.Find<BoxCollider>();
    wall.effe = Effect(bricks, hard ? Palette::Grey : Paint::Brick, 2.2f);
    Reach(bricks, hard ? Tag::ObjBreakPickAxe : Tag::ObjBreak, {3.4f, 2.4f, 2});
    prison.Walk(0, z - 1.2f);
    prison.Wait(1.4f);
    prison.Walk(0, z + 1.5f);
    return wall;
}

void Vents(Prison& prison) {
    SceneObject& room = prison.Room("Vents", 30, kVents);
    const float z0 = prison.z - 30;
    prison.CrossWall(z0, 3);
    // A swing door that lets the player in and shuts behind.
    SceneObject& swingHinge = room.AddChild("SwingHinge", room.ToLocalPoint({-1.5f, 0, z0}));
    AddShape(swingHinge.AddChild("Leaf", {1.5f, 0, 0}), {.kind = ShapeKind::Bevel,
                                                         .position = {0, kDoorHeight / 2, 0},
                                                         .size = {3, kDoorHeight, 0.15f},
                                                         .color = kVents.trim});
    SceneObject& swing = prison.Trigger(Tag::Untagged, {0, 0, z0}, {3, kDoorHeight, 0.8f});
    auto& door = swing.Add<DoorAuto>();
    door.door = swingHinge;
    door.euler = {0, -100, 0};
    door._collider = swing.Find<BoxCollider>();
    SceneObject& shut = prison.Trigger(Tag::Untagged, {0, 0, z0 + 2}, {6, 2, 0.8f});
    shut.Add<TriggerCloseDoor>()._doorAuto.emplace_back(door);
    prison.Checkpoint(0, z0 + 3);
    prison.Guarded(room);

    // A ladder lies flat until its switch stands it up against the ledge.
    const float ledge = z0 + 12;
    prison.Block({0, 0, ledge + 4}, {2 * Prison::kHalfWidth, 3, 8}, Color::Hex(0x8D99AE));
    SceneObject& hinge = room.AddChild("LadderHinge", room.ToLocalPoint({0, 0, ledge - 0.15f}));
    ::Ladder(hinge, {.at = {}, .height = 3, .yaw = 0});
    hinge.SetLocalEuler({0, 0, 90});
    auto& ladder = hinge.Add<VerticalLadder>();
    ladder.rotateLadder = VerticalLadder::RotateLadder::down;
    SceneObject& lever =
        prison.Trigger(Tag::Untagged, {-5, 0, z0 + 7}, {1.4f, 1.5f, 1.4f}, ZoneLook::Pad, Paint::Usable);
    auto& ladderSwitch = lever.Add<LadderSwitch>();
    ladderSwitch.verLedder.emplace_back(ladder);
    SceneObject& lamp = AddModel(lever, "prison_lamp", {0, 1.4f, 0});
    lamp.SetActive(false);
    ladderSwitch.blueSwitch = lamp;
    prison.Walk(-5, z0 + 7);
    prison.Wait(1.2f);
    // A plate at the ladder's foot stands it up too, for whoever comes back down the other way.
    PlayerTouch& foot = BoostPad(prison, {2.2f, 0, ledge - 1.4f}, "prison_lamp", Paint::Usable);
    auto& raiser = room.Add<LadderController>();
    raiser.verLedder.emplace_back(ladder);
    foot.touched.Connect(raiser, [&raiser] { raiser.TurnOnLadder(); });
    prison.Climb({0, 0, ledge - 0.6f}, {0, 3, ledge + 1.2f});

    // Up in the duct the fans blow the way on; a switch stills them to reach the checkpoint.
    for (const float z : {ledge + 2.5f, ledge + 5}) {
        SceneObject& fan = prison.Dress("prison_fan_frame", {-5.5f, 3, z}, 90);
        auto& blower = fan.Add<Fan>();
        blower.propeller = AddModel(fan, "prison_fan_blades", {0, 1.4f, 0.1f});
        blower.pushForce = 4;
        SceneObject& wind = prison.Trigger(Tag::Untagged, {0, 3, z}, {12, 2.5f, 1});
        blower.collision = wind.Find<BoxCollider>();
        wind.Add<Wind>();
    }
    SceneObject& off =
        prison.Trigger(Tag::Untagged, {0, 3, ledge + 6}, {1.4f, 1.5f, 1.4f}, ZoneLook::Pad, Paint::Usable);
    auto& stop = off.Add<ButtonFanOff>();
    for (Fan* fan : room.FindAllInChildren<Fan>(Search::All)) stop.fans.emplace_back(*fan);
    // Its lamp turns from red to green, and a light runs along the duct to the fans.
    auto& click = off.Add<ButtonClick>();
    click.btnRed = AddModel(off, "prison_lamp", {0.9f, 0, 0});
    click.btnGreen = off.AddChild("Green", {0.9f, 0, 0});
    AddShape(
        *click.btnGreen,
        {.kind = ShapeKind::Sphere, .position = {0, 1.1f, 0}, .size = Vec3{0.3f}, .color = Paint::Progress, .glow = 1});
    click.btnGreen->SetActive(false);
    SceneObject& runner = off.AddChild("Runner", {-5.9f, 1.4f, 0});
    AddShape(runner, {.kind = ShapeKind::Sphere, .size = Vec3{0.2f}, .color = Paint::Progress, .glow = 1}).castsShadow =
        false;
    click.dot = runner.Add<TweenAnimation>(
        TweenAnimation::Settings{.to = {-5.9f, 1.4f, -4}, .seconds = 0.8f, .ease = Ease::Linear});
    prison.Walk(0, ledge + 6.5f, 3);
    prison.Block({0, 0, ledge + 9}, {4, 3, 2}, Color::Hex(0x8D99AE)).SetName("Step");
    Stairs(room, {.at = room.ToLocalPoint({0, 3, ledge + 8}), .size = {4, -3, 0}, .color = kVents.trim}, 1);
    prison.Checkpoint(0, ledge + 9, 0).Object().SetLocalPosition(room.ToLocalPoint({0, 3, ledge + 9}));
    // A service lift beside the step goes down to the floor and comes back.
    Lift(prison, {-4, 3, ledge + 9.5f}, {3, 0.2f, 3}, 3);
    // Down again by a slope.
    Ramp(room, {.at = room.ToLocalPoint({0, 0, ledge + 16}), .size = {4, 3, 6}, .color = kVents.trim, .yaw = 180});
    prison.Walk(0, ledge + 10.5f, 3);
    prison.Walk(0, ledge + 17);
    prison.Walk(0, prison.z - 1);
}

void Sewer(Prison& prison) {
    SceneObject& room = prison.Room("Sewer", 30, kSewer);
    const float z0 = prison.z - 30;
    prison.CrossWall(z0, 3);
    prison.Checkpoint(0, z0 + 3);
    prison.Guarded(room);

    // A rotten plank over the first channel gives way behind the player.
    RottenPlank(prison, z0 + 7);
    // Dirty water on both sides, and pushers sweeping the bridge between.
    for (const float x : {-4.6f, 4.6f}) {
        SceneObject& water =
            prison.Trigger(Tag::TrapTele, {x, 0, z0 + 14}, {4.8f, 0.4f, 14}, ZoneLook::Pad, Color::Hex(0x6FBF73));
        // The sludge's surface creeps along the channel.
        auto& sludge = water.Add<AnimLava>();
        sludge.materialLava =
            &AddShape(water, {.position = {0, 0.12f, 0}, .size = {4.7f, 0.02f, 13.9f}, .color = Color::Hex(0x6FBF73)},
                      Material::Water());
        sludge.materialLava->castsShadow = false;
        sludge.moveOffset = 0.15f;
    }
    auto& loop = room.AddChild("Pushers").Add<LoopTrap>();
    for (const float z : {z0 + 10, z0 + 15, z0 + 20}) {
        SceneObject& pusher = room.AddChild("Pusher", room.ToLocalPoint({-3.2f, 0, z}));
        AddShape(pusher, {.kind = ShapeKind::Bevel,
                          .position = {0, 0.6f, 0},
                          .size = {1.2f, 1.2f, 1.2f},
                          .color = Paint::Danger,
                          .glow = 0.3f});
        pusher.SetTag(Tag::Trap).Add<BoxCollider>(Vec3{1.2f, 1.2f, 1.2f}, Vec3{0, 0.6f, 0}).SetTrigger();
        pusher.Add<Rigidbody>().SetKinematic();
        loop.TrapInfos.push_back({.trap = pusher,
                                  .start_delay = 0.4f,
                                  .start_speed = 1.6f,
                                  .end_delay = 0.4f,
                                  .end_speed = 1.6f,
                                  .end = pusher.LocalPosition() + Vec3{6.4f, 0, 0}});
        prison.Walk(0, z - 1.6f);
        prison.WaitClear({pusher}, 2.6f);
        prison.Walk(0, z + 1.6f);
    }
    prison.Checkpoint(0, z0 + 24);
    prison.Guarded(room);
    SceneObject& key = AddModel(room, "prison_key", room.ToLocalPoint({-3, 0, z0 + 26}));
    key.SetTag(Tag::Untagged).Add<BoxCollider>(Vec3{1, 1.4f, 1}, Vec3{0, 0.5f, 0}).SetTrigger();
    key.Add<KeyDoor>();
    prison.Walk(-3, z0 + 26);
    prison.CrossWall(z0 + 28.5f, 3);
    SceneObject& hinge = room.AddChild("GrateHinge", room.ToLocalPoint({-1.5f, 0, z0 + 28.5f}));
    SceneObject& grate = AddModel(hinge, "prison_bars", {1.5f, 0, 0});
    grate.SetLocalScale({0.75f, 1, 1});
    SolidBox(grate, {4, kDoorHeight, 0.3f});
    SceneObject& lock = prison.Trigger(Tag::Untagged, {0, 0, z0 + 27.6f}, {3, 2, 1}, ZoneLook::Pad, Palette::Gold);
    auto& keyLock = lock.Add<DoorKey>();
    keyLock.rotate = hinge;
    keyLock.euler = {0, -100, 0};
    keyLock.speed_rotate = 0.8f;
    prison.Walk(0, z0 + 27.4f);
    prison.Wait(1.4f);
    prison.Solid("prison_barrel", {-5.5f, 0, z0 + 4});
    prison.Solid("prison_barrel", {5.5f, 0, z0 + 27});
    prison.Walk(0, prison.z - 1);
}

void Laundry(Prison& prison) {
    SceneObject& room = prison.Room("Laundry", 30, kLaundry);
    const float z0 = prison.z - 30;
    prison.CrossWall(z0, 3);
    prison.Checkpoint(0, z0 + 3);
    prison.Guarded(room);
    for (const float z : {6.0f, 9.0f, 12.0f, 18.0f, 21.0f}) {
        prison.Solid("prison_washer", {-6.2f, 0, z0 + z}, 90);
    }
    prison.Solid("prison_basket", {5.8f, 0, z0 + 14});

    // Two laundry boxes: one hides the pickaxe, the other a bomb.
    const auto box = [&](float x, bool pickaxe) {
        SceneObject& crate = prison.Trigger(Tag::Untagged, {x, 0, z0 + 8}, {2, 1.6f, 2});
        auto& laundry = crate.Add<BoxPickAxe>();
        laundry.isPickAxe = pickaxe;
        SceneObject& body = AddModel(crate, "prison_basket");
        body.SetLocalScale(1.3f);
        SceneObject& lid = crate.AddChild("Lid", {0, 0.68f, 0});
        AddShape(
            lid,
            {.kind = ShapeKind::Cylinder, .size = {0.72f, 0.08f, 0.72f}, .color = Color::Hex(0xA9825A), .sides = 10});
        laundry.lids.emplace_back(lid);
        SceneObject& item = AddModel(crate, pickaxe ? "prison_pickaxe" : "prison_bomb", {0, 0.5f, 0});
        laundry.ItemInBox = item;
        laundry.EffectExplosion.emplace_back(Effect(crate, pickaxe ? Palette::Gold : Palette::Orange, 2));
        return &crate;
    };
    box(-3, false);
    box(3, true);
    prison.Tap("ButtonController.OnOpenBoxLaundryRoom", 3, z0 + 7.2f);
    prison.Wait(0.8f);
    AddBrickWall(prison, z0 + 16, true);
    prison.Checkpoint(0, z0 + 20);
    // The pickaxe stays in the laundry.
    prison.Trigger(Tag::Untagged, {0, 0, z0 + 24}, {2 * Prison::kHalfWidth, 2, 1}).Add<TriggerSetNoneWeapon>();
    // Dryers and the folding corner at the back, where the staff leave their cards.
    for (const float z : {24.0f, 26.5f}) prison.Solid("prison_washer", {-6.2f, 0, z0 + z}, 90);
    prison.Solid("prison_basket", {6.0f, 0, z0 + 25.5f});
    prison.Solid("prison_basket", {5.6f, 0, z0 + 19.5f}, 30);
    // The way on to the kitchen is the staff's: a card from the folding table opens it.
    KeyCardDoor(prison, {4.6f, 0, z0 + 22.4f}, {2.4f, 0, z0 + 26.6f}, z0 + 28, kLaundry.trim);
    prison.Walk(0, prison.z - 1);
}

/// A crate of fruit for the bazooka, on the floor.
Ammobox& AddAmmo(Prison& prison, Vec3 at) {
    SceneObject& spot = prison.Trigger(Tag::Bullet, at, {1.2f, 1.4f, 1.2f});
    auto& box = spot.Add<Ammobox>();
    box._collider = spot.Find<BoxCollider>();
    AddModel(spot, "prison_crate");
    for (const char* fruit : {"prison_fruit1", "prison_orange", "prison_fruit3", "prison_meat"}) {
        SceneObject& skin = AddModel(spot, fruit, {0, 0.5f, 0});
        skin.SetLocalScale(1.4f);
        box.skins.emplace_back(skin);
    }
    box.ef = Effect(spot, Palette::Gold, 1.2f);
    box.ef->SetActive(true);
    return box;
}

void KitchenRoom(Prison& prison) {
    SceneObject& room = prison.Room("Kitchen", 36, kKitchen);
    const float z0 = prison.z - 36;
    prison.CrossWall(z0, 3);
    prison.Checkpoint(0, z0 + 3);

    auto& kitchen = room.Add<Kitchen>();
    kitchen.ID = int(prison.list.listCheckPoint.size()) - 1;
    kitchen.bazooKa = AddWeapon(prison, WeaponType::BazookaFruit, "prison_bazooka", {-4.5f, 0, z0 + 6}).Object();
    prison.Walk(-4.5f, z0 + 6);
    for (const Vec3& at : {Vec3{4.5f, 0, z0 + 5}, Vec3{4.5f, 0, z0 + 8}, Vec3{-4.5f, 0, z0 + 9}, Vec3{-2, 0, z0 + 9.5f},
                           Vec3{2, 0, z0 + 9.5f}}) {
        AddAmmo(prison, at);
        prison.Walk(at.x, at.z);
    }

    // A strip of hot plates keeps the cook in its kitchen; it cools, sinking away, when the cook is down.
    const float counter = z0 + 12;
    for (const float x : {-5.9f, 5.9f}) prison.Block({x, 0, counter}, {2.2f, kCounterHeight, 1}, Color::Hex(0xFF9330));
    SceneObject& shutter = room.AddChild("HotPlates", room.ToLocalPoint({0, 0, counter}));
    Zone(shutter, Tag::Trap, {.at = {}, .size = {9.6f, 0.5f, 1.6f}, .color = Paint::Danger}, ZoneLook::Pad);
    for (const float x : {-3.6f, -1.2f, 1.2f, 3.6f}) {
        AddShape(shutter, {.kind = ShapeKind::Cylinder,
                           .position = {x, 0.08f, 0},
                           .size = {1, 0.05f, 1},
                           .color = Color::Hex(0xFF6A3D),
                           .glow = 0.9f,
                           .sides = 12});
    }
    shutter.Add<TrapCanNotSkip>();
    auto& door = room.AddChild("KitchenDoor").Add<DoorActionBot>();
    door.cua = shutter;
    door.pos_end = shutter.LocalPosition() + Vec3{0, -3, 0};

    Bot_Cheif& chief =
        prison.Chief({0, 0, counter + 5}, {{-4, 0, counter + 3}, {4, 0, counter + 7}, {0, 0, counter + 8}}, "", 3);
    kitchen.botCheif = chief;
    kitchen.doorActionBot = door;
    door._botCheif = chief;
    prison.Solid("prison_stove", {-5.6f, 0, counter + 6}, 90);
    prison.Solid("prison_table", {5, 0, counter + 5}, 90);
    for (const Vec3& at :
         {Vec3{-5.6f, 0.9f, counter + 6}, Vec3{5, 0.8f, counter + 5}, Vec3{5.4f, 0.8f, counter + 4.4f}}) {
        kitchen.allObj.emplace_back(prison.Dress("prison_pot", at));
    }
    // The grill spits coals along the wall behind the cook.
    FireSpout(prison, {6.3f, 0.7f, counter + 1.2f}, 1.8f);
    prison.Walk(0, counter - 1.8f);
    prison.Shoot(chief.Object(), 0, counter - 1.8f);
    prison.Wait(3.2f);

    LeverGate(prison, {0, 0, z0 + 22.6f}, z0 + 24.6f);
    prison.CrossWall(z0 + 24, 3);
    // The cook stays in its kitchen, also when a later life starts with it on its feet.
    prison.Trigger(Tag::Kill, {0, 0, z0 + 24}, {4, 3, 1.2f});
    prison.Walk(0, z0 + 25);
    prison.Trigger(Tag::Untagged, {0, 0, z0 + 25.5f}, {3, 2.5f, 1}).Add<ResetBazoka>();
    prison.Checkpoint(0, z0 + 27);
    prison.Checkpoint(0, z0 + 32);
    prison.Walk(0, prison.z - 1);
}

void Yard(Prison& prison) {
    SceneObject& room = prison.Room("Yard", 50, kYard);
    const float z0 = prison.z - 50;
    prison.CrossWall(z0, 3);
    prison.Checkpoint(0, z0 + 3);
    for (const Vec3& at : {Vec3{-5.2f, 0, z0 + 20}, Vec3{5.2f, 0, z0 + 12}}) {
        prison.Solid("prison_tower", at, 0, 0.7f).Add<LightDistance>();
    }
    // A spare ladder leans on the wall, and a lift serves the loading dock.
    SceneObject& spare = Ladder(room, {.at = room.ToLocalPoint({6.6f, 0, z0 + 5}), .height = 3, .yaw = 90});
    spare.Add<BoxCollider>(Vec3{1.6f, 2, 1.6f}, Vec3{0, 1, 0}).SetTrigger();
    spare.Add<LadderPickUp>();
    DockLift(prison, {5.6f, 0, z0 + 22}, {3.6f, 0, z0 + 20.4f}, 2.4f);

    // The bus waits at its stop and drives the player across the yard.
    SceneObject& bus = room.AddChild("Bus", room.ToLocalPoint({0, 0, z0 + 10}));
    AddModel(bus, "prison_bus");
    auto& ride = bus.Add<Buss>();
    ride._collider = bus.Add<BoxCollider>(Vec3{3, 2.7f, 7}, Vec3{0, 1.35f, 0}).SetTrigger();
    ride._rigidbody = bus.Add<Rigidbody>().SetKinematic();
    ride.end = bus.LocalPosition() + Vec3{0, 0, 17};
    ride.speed = 8;
    prison.Board(0, z0 + 8);

    auto& zone = room.AddChild("BusZone").Add<Zone6>();
    zone.Buss = ride;
    zone.pointOutBus = room.AddChild("BusExit", room.ToLocalPoint({3.6f, 0, z0 + 31}));
    prison.Checkpoint(3.6f, z0 + 32);
    zone.ID = int(prison.list.listCheckPoint.size()) - 1;

    // The yard's robot wakes when the player steps into its ring; fruit brings it down.
    zone.bazookaReward = AddWeapon(prison, WeaponType::BazookaFruit, "prison_bazooka", {-4, 0, z0 + 33}).Object();
    prison.Walk(-4, z0 + 33);
    for (const Vec3& at :
         {Vec3{4.5f, 0, z0 + 34}, Vec3{-4.5f, 0, z0 + 35.5f}, Vec3{4.5f, 0, z0 + 36.5f}, Vec3{0, 0, z0 + 34.5f}}) {
        AddAmmo(prison, at);
        prison.Walk(at.x, at.z);
    }
    SceneObject& ring = prison.Trigger(Tag::Untagged, {0, 0, z0 + 37.5f}, {12, 2, 1.2f}, ZoneLook::Pad, Paint::Danger);
    auto& wake = ring.Add<TriggerBoss>();
    zone.Sensor = wake;
    // The alarm brings a guard running from the kennels, who meets the fence.
    PenGuard(prison, {-5.8f, 0, z0 + 18}, wake, -4.2f, z0 + 13, z0 + 27);
    Bot_Cheif& robot = prison.Chief({0, 0, z0 + 45}, {{-3, 0, z0 + 43}, {3, 0, z0 + 44}}, "prison_robot", 3);
    robot.speedMove = 0.8f;
    robot.speedTarget = 0.9f;
    robot.Object().SetActive(false);
    auto& fight = room.AddChild("BossFight").Add<BossFight>();
    fight.boss = robot;
    fight.zone = zone;
    fight.trigger = wake;
    zone.robotReward = prison.Dress("prison_sign", {4.6f, 0, z0 + 47});
    prison.Walk(0, z0 + 38.2f);
    prison.Shoot(robot.Object(), 0, z0 + 35);

    // The exercise corner: benches, a bar of weights and a hoop.
    for (const float z : {z0 + 40.5f, z0 + 44.5f}) {
        SceneObject& bench = prison.Block({-6.1f, 0, z}, {0.8f, 0.45f, 2.2f}, Paint::Wood);
        AddShape(bench, {.position = {0.35f, 0.8f, 0}, .size = {0.1f, 0.5f, 2.2f}, .color = Paint::Wood});
    }
    SceneObject& weights = prison.Block({-5.9f, 0, z0 + 42.5f}, {0.1f, 0.1f, 0.1f}, Color::Hex(0x3D4660), false);
    AddShape(weights, {.kind = ShapeKind::Cylinder,
                       .position = {0, 0.35f, 0},
                       .size = {0.06f, 1.6f, 0.06f},
                       .color = Palette::Grey,
                       .euler = {90, 0, 0}});
    for (const float z : {-0.7f, 0.7f}) {
        AddShape(weights, {.kind = ShapeKind::Cylinder,
                           .position = {0, 0.35f, z},
                           .size = {0.7f, 0.12f, 0.7f},
                           .color = Color::Hex(0x3D4660),
                           .euler = {90, 0, 0}});
    }
    SceneObject& hoop = prison.Block({6.4f, 0, z0 + 43}, {0.2f, 3.2f, 0.2f}, kWhite);
    AddShape(hoop, {.position = {-0.2f, 3.3f, 0}, .size = {0.08f, 1.1f, 1.6f}, .color = kWhite});
    AddShape(hoop, {.kind = ShapeKind::Torus,
                    .position = {-0.6f, 3.0f, 0},
                    .size = {0.6f, 0.06f, 0.6f},
                    .color = Palette::Orange});

    // The yard's walls carry wire along their tops, floodlights stand over it and the court's lines are
    // painted by the hoop; a lane runs down each side.
    RazorWire(prison, z0 + 0.5f, 49);
    for (const Vec3& at : {Vec3{-6.7f, 0, z0 + 8}, Vec3{6.7f, 0, z0 + 29}, Vec3{-6.7f, 0, z0 + 38}}) {
        Floodlight(prison, at);
    }
    for (const float x : {-6.2f, 6.2f}) FloorMark(prison, {x, 0, z0 + 24}, {0.14f, 0, 44}, kWhite);
    FloorMark(prison, {4.4f, 0, z0 + 43}, {0.12f, 0, 3.4f}, kWhite);
    FloorMark(prison, {5.3f, 0, z0 + 41.3f}, {1.9f, 0, 0.12f}, kWhite);
    FloorMark(prison, {5.3f, 0, z0 + 44.7f}, {1.9f, 0, 0.12f}, kWhite);
    FloorMark(prison, {-5.9f, 0, z0 + 42.5f}, {1.6f, 0, 5.6f}, Color::Hex(0x6E8BB8));

    // The gate out of the yard stays shut until the robot is down; an arrow then shows the way.
    prison.CrossWall(z0 + 48, 3);
    SceneObject& gate = prison.Block({0, 0, z0 + 48}, {3, kDoorHeight, 0.4f}, Color::Hex(0x3D4660));
    zone.DoorActionBot = gate;
    zone.arrow = prison.Dress("prison_arrow", {0, 0.05f, z0 + 46}, 0, 1.5f);
    zone.arrow->SetActive(false);
    prison.Wait(1);
    // The roof comes into view from the gate.
    prison.Trigger(Tag::Untagged, {0, 0, z0 + 49.4f}, {3, 2, 0.8f}).Add<BoxMap>().MapID =
        int(prison.list.listCheckPoint.size());
    prison.Walk(0, prison.z - 1);
}

/// Switches on the HUD's booster of that kind, as its button would, without an ad.
void RunBooster(BoosterType type, float seconds) {
    for (const Ref<BtnBooster>& button : Game::Ui().buttonController->btnBoosters) {
        if (button && button->BoosterType == type && !button->use) button->UseBoosterForTime(seconds);
    }
}

/// A humming box of the roof's air, with its fan on top.
void RoofUnit(Prison& prison, Vec3 at) {
    SceneObject& unit = prison.Block(at, {1.6f, 1.1f, 1.3f}, Color::Hex(0xD7DCE4));
    AddShape(unit, {.kind = ShapeKind::Cylinder,
                    .position = {0, 1.13f, 0},
                    .size = {0.95f, 0.06f, 0.95f},
                    .color = Color::Hex(0x3D4660),
                    .sides = 14});
    AddShape(unit, {.position = {0, 1.17f, 0}, .size = {0.9f, 0.04f, 0.12f}, .color = Color::Hex(0x8C8378)});
    AddShape(unit, {.position = {0, 0.55f, -0.66f}, .size = {1.2f, 0.6f, 0.02f}, .color = Color::Hex(0x9AA7BD)});
}

/// A skylight across the roof: whoever steps into it falls to the yard below. A plank bridges it, for a moment.
void Skylight(Prison& prison, float z, float plankX) {
    const Color glass = Color::Hex(0x5C7CF5);
    prison.Trigger(Tag::GroundDie, {0, 0, z}, {2 * Prison::kHalfWidth, 0.25f, 1.4f}, ZoneLook::Pad, glass);
    SceneObject& plank = prison.Block({plankX, 0, z}, {1.6f, 0.35f, 2.4f}, Paint::Wood);
    plank.SetName("Plank");
    plank.Add<BoxCollider>(Vec3{1.6f, 0.4f, 2.4f}, Vec3{0, 0.5f, 0}).SetTrigger();
    plank.Add<WoodenTrap>();
    prison.Walk(plankX, z - 1.8f);
    prison.Walk(plankX, z + 1.9f);
}

void Roof(Prison& prison) {
    SceneObject& room = prison.Room("Roof", 60, kRoof);
    const float z0 = prison.z - 60;
    prison.CrossWall(z0, 3);
    prison.Checkpoint(0, z0 + 3);
    Skylight(prison, z0 + 7, 0);
    prison.Checkpoint(0, z0 + 11);
    // Glass panes over the next skylight crack under a foot; the plank is the safer way.
    Skylight(prison, z0 + 15, 0);
    for (const float x : {-4.2f, 4.2f}) {
        SceneObject& pane = prison.Block({x, 0, z0 + 15}, {2.6f, 0.3f, 1.6f}, Color::Hex(0x9DDCFF).WithAlpha(0.6f));
        auto& glass = pane.Add<Glass>();
        glass._collider = pane.Find<BoxCollider>();
        auto& shard = pane.AddChild("Shard").Add<Rigidbody>();
        shard.SetKinematic();
        shard.useGravity = false;
        glass.rigs.emplace_back(shard);
        glass.colliders.emplace_back(shard.Object().Add<BoxCollider>(Vec3{1, 0.05f, 1}));
        glass.colliders.back()->SetEnabled(false);
    }
    prison.Checkpoint(0, z0 + 19);
    prison.Guarded(room);

    // Laser posts sweep the middle of the roof; the way is round them by the parapet.
    for (const float z : {z0 + 23.0f, z0 + 25.5f}) {
        SceneObject& post = room.AddChild("Laser", room.ToLocalPoint({0, 0, z}));
        AddShape(post, {.kind = ShapeKind::Box,
                        .position = {0, 1.2f, 0},
                        .size = {0.25f, 2.4f, 0.25f},
                        .color = Paint::Danger,
                        .glow = 1});
        post.SetTag(Tag::Trap).Add<BoxCollider>(Vec3{0.3f, 2.4f, 0.3f}, Vec3{0, 1.2f, 0}).SetTrigger();
        post.Add<Rigidbody>().SetKinematic();
        post.Add<Laser>().laseDirection = Laser::LaseDirection::moveLeftRight;
    }
    prison.Walk(4.5f, z0 + 21);
    prison.Walk(4.5f, z0 + 27);
    prison.Checkpoint(0, z0 + 27);

    // A chest by the wall: whoever lifts its lid meets a bomb.
    SceneObject& chest = prison.Trigger(Tag::Untagged, {-5.5f, 0, z0 + 31}, {1.4f, 1.2f, 1.2f});
    AddModel(chest, "prison_chest_base");
    auto& trap = chest.Add<Chest>();
    trap._lap = AddModel(chest, "prison_chest_lid", {0, 0.5f, -0.3f});
    trap.euler = {-70, 0, 0};
    trap.boom = AddModel(chest, "prison_bomb", {0, 0.25f, 0});
    trap.boom->SetLocalScale(0.6f);
    trap.ef = Effect(chest, Palette::Orange, 2.4f);
    trap.efGlow = Effect(chest, Palette::Gold, 1.2f);
    trap.efGlow->SetActive(true);
    prison.Checkpoint(0, z0 + 35);
    Skylight(prison, z0 + 39, 0);
    prison.Checkpoint(0, z0 + 43);
    SinkingBeam(prison, z0 + 47);
    prison.Checkpoint(0, z0 + 51);
    SpinningBeam(prison, {-5, 1.3f, z0 + 56});
    for (const Vec3& at : {Vec3{-5.5f, 0, z0 + 12}, Vec3{5.5f, 0, z0 + 44}, Vec3{5.5f, 0, z0 + 57}}) {
        prison.Solid("prison_searchlight", at).Add<LightDistance>();
    }
    for (const Vec3& at : {Vec3{-5.8f, 0, z0 + 4}, Vec3{5.8f, 0, z0 + 9}, Vec3{-5.8f, 0, z0 + 21},
                           Vec3{5.8f, 0, z0 + 36}, Vec3{-5.8f, 0, z0 + 44}, Vec3{5.8f, 0, z0 + 49.5f}}) {
        RoofUnit(prison, at);
    }
    // The water tank on its legs, seen from all over the roof.
    SceneObject& tank = prison.Block({-5.4f, 0, z0 + 34.2f}, {0.2f, 0.2f, 0.2f}, Color::Hex(0x8C8378), false);
    for (const Vec3& leg :
         {Vec3{-0.6f, 1.2f, -0.6f}, Vec3{0.6f, 1.2f, -0.6f}, Vec3{-0.6f, 1.2f, 0.6f}, Vec3{0.6f, 1.2f, 0.6f}}) {
        AddShape(tank, {.kind = ShapeKind::Cylinder,
                        .position = leg,
                        .size = {0.12f, 2.4f, 0.12f},
                        .color = Color::Hex(0x8C8378)});
    }
    AddShape(tank, {.kind = ShapeKind::Cylinder,
                    .position = {0, 3.3f, 0},
                    .size = {1.9f, 1.8f, 1.9f},
                    .color = Color::Hex(0x35A8FF)});
    AddShape(
        tank,
        {.kind = ShapeKind::Cone, .position = {0, 4.5f, 0}, .size = {2.1f, 0.6f, 2.1f}, .color = Color::Hex(0xE5484D)});
    tank.Add<BoxCollider>(Vec3{1.4f, 4.8f, 1.4f}, Vec3{0, 2.4f, 0});

    // Pipes run along the parapet, dishes and a mast stand on it, and the way is marked in yellow.
    WallPipe(prison, -1, z0 + 1, 58, 0.5f, Color::Hex(0x7FA7C9));
    WallPipe(prison, 1, z0 + 1, 58, 1.9f, Color::Hex(0xE5484D));
    Dish(prison, 1, z0 + 9);
    Dish(prison, -1, z0 + 33);
    RadioMast(prison, 1, z0 + 46, 5.5f);
    for (const float x : {-2.6f, 2.6f}) FloorMark(prison, {x, 0, z0 + 41}, {0.16f, 0, 18}, Palette::Gold);

    // Boosts on the roof's edges: springs, a shield, and a jet pack to try.
    PlayerTouch& springs = BoostPad(prison, {5.2f, 0, z0 + 31}, "prison_arrow", Palette::Gold);
    auto& jump = springs.Object().Add<DoubleJumpBoost>();
    springs.touched.Connect(jump, [&jump] { jump.DounbleJump(); });
    PlayerTouch& shield = BoostPad(prison, {5.2f, 0, z0 + 53}, "prison_lamp", Paint::Usable);
    auto& guard = shield.Object().Add<ShieldBoost>();
    guard.timeDestroy = 10;
    shield.touched.Connect(guard, [&guard] {
        guard.CreateShield();
        RunBooster(BoosterType::shield, guard.timeDestroy);
    });
    PlayerTouch& pack = BoostPad(prison, {-5.2f, 0, z0 + 50}, "prison_bazooka", Palette::Orange);
    auto& jetpack = pack.Object().Add<JackPackBoost>();
    SceneObject& fuel = pack.Object().AddChild("Fuel", {0, 0.1f, 0});
    AddShape(fuel, {.kind = ShapeKind::Torus, .size = {1.2f, 0.08f, 1.2f}, .color = Palette::Orange, .glow = 0.8f})
        .castsShadow = false;
    auto& flight = fuel.Add<JetPack>();
    flight.listeffect.emplace_back(Effect(fuel, Palette::Orange, 0.8f));
    fuel.SetActive(false);
    jetpack.jetPackObject = fuel;
    jetpack.timeLoad = fuel;
    pack.touched.Connect(jetpack, [&jetpack, &flight] {
        jetpack.CreateJackPack();
        RunBooster(BoosterType::jetpack, flight.timeToDestroy);
    });
    prison.Walk(0, prison.z - 1);
}

void Helipad(Prison& prison) {
    SceneObject& room = prison.Room("Helipad", 40, kRoof);
    const float z0 = prison.z - 40;
    prison.CrossWall(z0, 3);
    prison.Checkpoint(0, z0 + 3);
    prison.Checkpoint(0, z0 + 10);
    // A new life here starts without a weapon: the spoon for the wall lies ready.
    AddWeapon(prison, WeaponType::Spoon, "prison_spoon", {3.5f, 0, z0 + 11.5f});
    prison.Walk(3.5f, z0 + 11.5f);

    // A guard keeps the pad. Breaking the last wall lets it chase.
    Bot& guard = prison.Guard({5, 0, z0 + 38}, {{-5.5f, 0, z0 + 38.5f}, {5.5f, 0, z0 + 38.5f}});
    guard.requireTriggerToChase = true;
    BreakBrick& wall = AddBrickWall(prison, z0 + 14, false);
    wall.bot = guard;
    wall.shouldTriggerBot = true;
    prison.Checkpoint(0, z0 + 18);
    prison.CrossWall(z0 + 22, 3);
    prison.Trigger(Tag::Kill, {0, 0, z0 + 22}, {4, 3, 1.2f});

    // A rope over the parapet: the way down on foot, for whoever would rather not fly. A hook bites the
    // wall's top; the knotted rope climbs its inner face, runs over and hangs down the outside.
    constexpr float ropeX = -6.2f;
    SceneObject& rope =
        prison.Trigger(Tag::Untagged, {ropeX, 0, z0 + 26}, {1.4f, 2, 1.6f}, ZoneLook::Pad, Paint::Progress);
    rope.Add<CheckPointWin>();
    const Color hemp = Color::Hex(0xE2B86B);
    const float inner = -Prison::kHalfWidth - ropeX + 0.08f, outer = inner - 0.76f, top = Prison::kWallHeight + 0.3f;
    const auto strand = [&](Vec3 at, float length, Vec3 euler) {
        AddShape(rope, {.kind = ShapeKind::Cylinder,
                        .position = at,
                        .size = {0.12f, length, 0.12f},
                        .color = hemp,
                        .euler = euler});
    };
    strand({inner, top / 2, 0}, top, {});
    strand({(inner + outer) / 2, top, 0}, inner - outer, {0, 0, 90});
    strand({outer, top / 2 + 0.2f, 0}, top - 0.4f, {});
    for (float y = 0.5f; y < top - 0.2f; y += 0.55f) {
        AddShape(rope, {.kind = ShapeKind::Sphere, .position = {inner, y, 0}, .size = Vec3{0.22f}, .color = hemp});
    }
    // The hook, its claws over the outer edge.
    AddShape(rope, {.position = {(inner + outer) / 2, top + 0.07f, 0}, .size = {0.95f, 0.1f, 0.34f}, .color = kSteel});
    for (const float z : {-0.13f, 0.13f}) {
        AddShape(rope, {.kind = ShapeKind::Cone,
                        .position = {outer - 0.06f, top - 0.12f, z},
                        .size = {0.1f, 0.34f, 0.1f},
                        .color = kSteel,
                        .euler = {180, 0, 0}});
    }
    // A green pennant on the hook, seen from the pad: the way out.
    AddShape(rope, {.kind = ShapeKind::Cylinder,
                    .position = {(inner + outer) / 2, top + 0.6f, 0},
                    .size = {0.05f, 1.1f, 0.05f},
                    .color = kSteel});
    AddShape(rope, {.position = {(inner + outer) / 2 + 0.35f, top + 0.95f, 0},
                    .size = {0.65f, 0.4f, 0.04f},
                    .color = Paint::Progress,
                    .glow = 0.4f});
    // What is left of it lies coiled at its foot, and a green arrow on the floor points the way.
    for (const float y : {0.05f, 0.13f}) {
        AddShape(rope, {.kind = ShapeKind::Torus,
                        .position = {inner + 0.55f, y, 0.45f},
                        .size = {0.55f - y, 0.08f, 0.55f - y},
                        .color = hemp});
    }
    prison.Dress("prison_arrow", {ropeX + 2.2f, 0.02f, z0 + 26}, -90, 1.2f);

    RoofUnit(prison, {5.8f, 0, z0 + 24});
    RoofUnit(prison, {-5.8f, 0, z0 + 34});
    SceneObject& sock = prison.Block({5.6f, 0, z0 + 35}, {0.2f, 0.2f, 0.2f}, kWhite, false);
    AddShape(sock,
             {.kind = ShapeKind::Cylinder, .position = {0, 1.8f, 0}, .size = {0.1f, 3.6f, 0.1f}, .color = kWhite});
    AddShape(sock, {.kind = ShapeKind::Cone,
                    .position = {-0.6f, 3.4f, 0},
                    .size = {0.45f, 1.2f, 0.45f},
                    .color = Palette::Orange,
                    .euler = {0, 0, 90}});

    SceneObject& pad = prison.Block({0, 0, z0 + 31}, {6, 0.08f, 6}, Paint::Reward, false);
    pad.SetName("Helipad");
    // The pad's H, a ring of landing lights round it, fuel by the wall and a mast over it all.
    for (const float x : {-1.2f, 1.2f}) FloorMark(prison, {x, 0.08f, z0 + 31}, {0.5f, 0, 3.6f}, kWhite);
    FloorMark(prison, {0, 0.08f, z0 + 31}, {1.9f, 0, 0.5f}, kWhite);
    for (int i = 0; i < 12; ++i) {
        const float turn = float(i) * 6.2832f / 12;
        SceneObject& light = prison.Block({3.7f * std::cos(turn), 0, z0 + 31 + 3.7f * std::sin(turn)},
                                          {0.22f, 0.12f, 0.22f}, kSteel, false);
        AddShape(light, {.kind = ShapeKind::Sphere,
                         .position = {0, 0.18f, 0},
                         .size = Vec3{0.2f},
                         .color = Paint::Progress,
                         .glow = 1})
            .castsShadow = false;
    }
    for (const Vec3& at : {Vec3{6.3f, 0, z0 + 28.5f}, Vec3{6.3f, 0, z0 + 29.6f}, Vec3{5.5f, 0, z0 + 29}}) {
        prison.Solid("prison_barrel", at);
    }
    RadioMast(prison, -1, z0 + 38, 6);
    Dish(prison, 1, z0 + 14);
    RazorWire(prison, z0 + 0.5f, 20);
    WallPipe(prison, -1, z0 + 1, 20, 0.5f, Color::Hex(0x7FA7C9));
    // Warning stripes in front of the last wall, which a spoon breaks.
    for (int i = 0; i < 7; ++i) {
        FloorMark(prison, {-2.4f + 0.8f * float(i), 0, z0 + 12.9f}, {0.8f, 0, 0.6f},
                  i % 2 == 0 ? Palette::Gold : Palette::Ink);
    }
    SceneObject& heli = room.AddChild("Helicopter", room.ToLocalPoint({0, 0.1f, z0 + 31}));
    AddModel(heli, "prison_heli");
    heli.Add<BoxCollider>(Vec3{3, 2.4f, 5}, Vec3{0, 1.2f, 0}).SetTrigger();
    auto& flight = heli.Add<Hellicorp>();
    flight.localPos1 = heli.LocalPosition() + Vec3{0, 30, 40};
    flight.euler1 = {-15, 0, 0};
    prison.Walk(0, z0 + 31);
}

} // namespace

void BuildPrison(SceneObject& root) {
    root.Add<IronwardController>();
    root.AddChild("IronwardManager").Add<IronwardManager>();
    root.AddChild("GameManager").Add<GameManager>();
    root.AddChild("UIManager").Add<UIManager>();
    root.Add<WifiChecker>();

    Prison prison(root);
    CellBlock(prison);
    Corridors(prison);
    Vents(prison);
    Sewer(prison);
    Laundry(prison);
    KitchenRoom(prison);
    Yard(prison);
    Roof(prison);
    Helipad(prison);
    prison.Finish();
    prison.list.Validate();

    const float length = prison.z;
    Border(root, {0, 0, length / 2}, {2 * Prison::kHalfWidth + 2, 30, length + 2});
    // A fall ends the life, as a trap does.
    KillFloor(root, {0, -20, length / 2}, {400, length + 200}).Get<FallCatcher>().onFell = [](SceneObject& body) {
        if (auto* player = body.Find<Player>()) player->Die(PopupType::Revive);
    };
    BakeNavigation(root);
}

void RegisterPrison() { Scenes::Register({SceneIndex::Ironward, std::to_string(SceneIndex::Ironward), BuildPrison}); }

} // namespace Lockbreak_reskin
