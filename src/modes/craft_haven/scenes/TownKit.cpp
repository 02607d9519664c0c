/*
 * Supplies the building blocks from which the town is put together: roads, plots, the car,
 * portals, houses and the places round the ring. Each method adds objects under root, or under the
 * parent it is given, and several leave points or bot groups in map, pool or court for other code
 * to use. Bot groups are created switched off and wait for MapSetUp::Initialize. Things that touch
 * the player's aim depend on layers and triggers set here, so those settings matter as much as the
 * shapes.
 */
#include "modes/craft_haven/scenes/TownKit.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/ui/Canvas.h"
#include "game/data/Tags.h"
#include "game/manager/ModeFlow.h"
#include "game/player/CharacterModel.h"
#include "game/scenery/Pieces.h"
#include "game/ui/Widgets.h"
#include "modes/craft_haven/AmbientBots.h"
#include "modes/craft_haven/MapSetUp.h"
#include "modes/craft_haven/Portals.h"
#include "modes/craft_haven/Usables.h"
#include "modes/craft_haven/scenes/Templates.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"

namespace {

constexpr float kRoadTop = 0.04f;
constexpr float kSlabDepth = 0.3f;
// The length of a painted dash and also of the gap after it.
constexpr float kDash = 2.4f;
constexpr float kKerb = 0.25f;
constexpr Color kWater = Color::Hex(0x4FC3F7);
constexpr Color kPavement = Color::Hex(0xE9EDF7);

struct PortalLook {
    GameType mode;
    const char* name;
    Color color;
};
constexpr PortalLook kPortalLooks[] = {
    {GameType::Skyvault, "SKYVAULT", Color::Hex(0x35A8FF)},
    {GameType::LavaMode, "LAVA RISE", Color::Hex(0xFF7A30)},
    {GameType::ToiletWar, "TOILET WAR", Color::Hex(0x26C9C0)},
    {GameType::ColorRun, "COLOR BLOCK RUN", Color::Hex(0xFF74BC)},
    {GameType::HideAndSeek, "HIDE AND SEEK", Color::Hex(0xA76BFF)},
    {GameType::Ironward, "IRONWARD", Color::Hex(0x7C8BB8)},
};

const PortalLook& LookOf(GameType mode) {
    for (const PortalLook& look : kPortalLooks) {
        if (look.mode == mode) return look;
    }
    // A mode without an entry borrows the first look, so the caller gets a valid reference in any
    // case.
    return kPortalLooks[0];
}

/// Paint without a collider.
void Mark(SceneObject& parent, Vec3 centre, Vec3 size, Color color, float yaw = 0) {
    // The box is placed by its centre, so half of its height lies below the given point.
    AddShape(parent, {.kind = ShapeKind::Box, .position = centre, .size = size, .color = color, .euler = {0, yaw, 0}},
             Material::Plain(color))
        .castsShadow = false;
}

CharacterModel& AddWalker(SceneObject& object, NavAgent*& agent) {
    CharacterModel& character = AddCharacter(object, CharacterRole::Bot);
    // Handed back through the parameter, because the return value is already taken by the
    // character and the bots need both.
    agent = &object.Add<NavAgent>();
    agent->speed = 3.5f;
    agent->radius = 0.4f;
    return character;
}

AquaBotState& AddSwimmer(SceneObject& group, Vec3 at) {
    SceneObject& object = group.AddChild("AquaBot", at);
    object.SetLayer(Layer::Bot);
    NavAgent* agent = nullptr;
    CharacterModel& character = AddWalker(object, agent);
    auto& bot = object.Add<AquaBotState>();
    // The swimmer still lacks its points here; Town::Pool assigns both lists after this returns.
    bot.navAgent = *agent;
    bot.animator = character.animator;
    return bot;
}

GardenBotState& AddGardenWalker(SceneObject& group, Vec3 at) {
    SceneObject& object = group.AddChild("GardenBot", at);
    object.SetLayer(Layer::Bot);
    NavAgent* agent = nullptr;
    CharacterModel& character = AddWalker(object, agent);
    // 1.8 tall and centred at 0.9, so the capsule stands on the object's origin.
    object.Add<CapsuleCollider>(0.35f, 1.8f, Vec3{0, 0.9f, 0});
    auto& body = object.Add<Rigidbody>();
    // The agent does the walking; the kinematic body lets the walker take part in collisions
    // without being pushed.
    body.SetKinematic(true);
    body.frozenRotation = {.x = true, .z = true};
    auto& bot = object.Add<GardenBotState>();
    bot.navMeshAgent = *agent;
    bot.anim = character.animator;
    bot.rb = body;
    return bot;
}

} // namespace

void Town::Road(SceneObject& roads, Vec3 at, Vec2 size, Color color) {
    SceneObject& road =
        Platform(roads, {.at = {at.x, kRoadTop, at.z}, .size = {size.x, kSlabDepth, size.y}, .color = color});
    road.SetTag(Tag::Ground);
    // The longer side gives the direction of the dashes; a square piece counts as running along z.
    const bool alongX = size.x > size.y;
    const float length = alongX ? size.x : size.y;
    // Dashes keep clear of both ends and repeat every 4.8. On the road of length 68 they run from
    // -31.6 to 30.8, which makes 14, and on the one of 52 from -23.6 to 19.6, which makes 10. A
    // road of 4.8 or shorter gets none.
    for (float d = -length / 2 + kDash; d < length / 2 - kDash; d += 2 * kDash) {
        const Vec3 centre = alongX ? Vec3{at.x + d, kRoadTop + 0.01f, at.z} : Vec3{at.x, kRoadTop + 0.01f, at.z + d};
        Mark(roads, centre, alongX ? Vec3{kDash, 0.02f, 0.25f} : Vec3{0.25f, 0.02f, kDash}, kWhite);
    }
}

void Town::Plot(Vec3 at, Vec2 size, Color color) {
    // The layer is set on purpose: the player's builder accepts Layer::Ground as a place for
    // furniture.
    SceneObject& plot = Platform(
        root,
        {.at = {at.x, at.y + 0.1f, at.z}, .size = {size.x, 0.3f, size.y}, .color = color, .layer = Layer::Ground});
    plot.SetName("Plot");
    for (const float side : {-1.0f, 1.0f}) {
        // The strip is 0.3 wide and its centre lies 0.15 inside the edge, so its outer side is
        // flush with the plot. At a depth of 12 it covers 5.7 to 6.
        Mark(root, {at.x, at.y + 0.12f, at.z + side * (size.y / 2 - 0.15f)}, {size.x, 0.06f, 0.3f}, Palette::Green);
        Mark(root, {at.x + side * (size.x / 2 - 0.15f), at.y + 0.12f, at.z}, {0.3f, 0.06f, size.y}, Palette::Green);
    }
}

void Town::Car(Vec3 at, float yaw) {
    SceneObject& object = root.AddChild("Car", at).SetLocalEuler({0, yaw, 0});
    // The collider sits on this object, so the layer has to be set here for the aim's mask to find
    // the car.
    object.SetLayer(Layer::ObjUse);
    SceneObject& body = AddModel(object, "ch_buggy");
    // Off at the start; ObjectCanUse below holds the reference through which it is switched on.
    body.Add<Outline>().SetEnabled(false);
    // Covers 0.4 to 1.5 above the origin. The space underneath is left to the wheels, so the body
    // does not scrape on the ground.
    object.Add<BoxCollider>(Vec3{2, 1.1f, 3.6f}, Vec3{0, 0.95f, 0});
    auto& rigidbody = object.Add<Rigidbody>();
    rigidbody.mass = 800;
    auto& vehicle = object.Add<Vehicle>();
    vehicle.wheelRadius = 0.35f;
    vehicle.springTravel = 0.25f;
    vehicle.topSpeed = 16;
    vehicle.groundLayers = MaskOf(Layer::Default, Layer::Ground);
    // Has to come before the loop, which goes through the wheels made here and gives each one a
    // model at its mount.
    vehicle.AddFourWheels(1.9f, 2.4f);
    for (::Vehicle::Wheel& wheel : vehicle.wheels) {
        SceneObject& model = AddModel(object, "ch_wheel", wheel.mount);
        wheel.model = model;
    }
    object.Add<BlobShadow>().radius = 2;
    // Its button slots are still empty, and CarController reads an empty slot as not pressed, so
    // the car stands still until they are filled.
    auto& controller = object.Add<CarController>();
    controller.vehicle = vehicle;
    auto& usable = object.Add<ObjectCanUse>();
    usable.objectType = ObjectType::Car;
    usable.outLine = body.Get<Outline>();
    // The leading colons are needed because inside this method plain Car names Town::Car.
    auto& car = object.Add<::Car>();
    car.objectCanUse = usable;
    // A child of the car, so it follows without code of its own: 4.2 above, 8.5 behind and tilted
    // by 16 degrees.
    SceneObject& view = object.AddChild("CarCamera", {0, 4.2f, -8.5f});
    view.SetLocalEuler({16, 0, 0});
    auto& camera = view.Add<Camera>();
    camera.priority = 10;
    // Stays off until Car::OnUpdate sees that the player has joined.
    camera.SetEnabled(false);
    car.cam = camera;
    car.objArrow = AddModel(object, "ch_arrow", {0, 3.2f, 0});
}

void Town::Portal(Vec3 at, float yaw, GameType mode) {
    const PortalLook& look = LookOf(mode);
    // Decides only the look of the arch. The gate is added either way, and PortalTele asks again
    // when the player walks in.
    const bool isOpen = Modes::IsOffered(mode);
    SceneObject& arch = AddModel(root, "ch_portal", at).SetLocalEuler({0, yaw, 0});
    PaintSlot(arch, "trim", look.color);
    PaintSlot(arch, "glow", isOpen ? look.color.WithAlpha(0.75f) : Color::Hex(0xA7B0C8).WithAlpha(0.5f));
    // The posts are 0.5 wide at 1.8 from the middle, which leaves an opening of 3.1 between them.
    for (const float side : {-1.8f, 1.8f}) {
        arch.Add<BoxCollider>(Vec3{0.5f, 4.4f, 0.5f}, Vec3{side, 2.2f, 0});
    }
    // The trigger is a child of its own, so PortalTele can switch it off while the arch stays
    // visible. At 3 wide it fits between the posts, and it covers 0.3 to 0.9 in front of the
    // arch's middle, clear of the posts themselves.
    SceneObject& gate = arch.AddChild("PortalTele", {0, 0, 0.6f});
    gate.Add<BoxCollider>(Vec3{3, 3.8f, 0.6f}, Vec3{0, 2.1f, 0}).SetTrigger();
    gate.Add<PortalTele>().gameType = mode;
    // Keeps the unseen gate from catching rays that are meant for things behind it.
    gate.SetLayer(Layer::Ignore_Raycast);
    AddNameTag(arch, 5.4f, look.name, kWhite).fontSize = 40;
    if (!isOpen) AddNameTag(arch, 3.6f, "Coming soon", Palette::Gold);
}

void Town::House(Vec3 at, float yaw, Color wall, Color roof) {
    SceneObject& house = Prop(root, "ch_house", at, yaw);
    PaintSlot(house, "wall", wall);
    PaintSlot(house, "roof", roof);
}

void Town::Stall(Vec3 at, float yaw) {
    SceneObject& stall = root.AddChild("FurnitureStall", at).SetLocalEuler({0, yaw, 0});
    Wall(stall, {.size = {3, 1.1f, 1.2f}, .color = Color::Hex(0xC98A4B)});
    Wall(stall, {.at = {-1.4f, 0, 0}, .size = {0.2f, 3, 0.2f}, .color = Color::Hex(0x8E5A34)});
    Wall(stall, {.at = {1.4f, 0, 0}, .size = {0.2f, 3, 0.2f}, .color = Color::Hex(0x8E5A34)});
    // The roof is centred at 3.1 and 0.3 thick, so its underside at 2.95 sits just over the tops
    // of the two posts and no gap shows.
    AddShape(stall,
             {.kind = ShapeKind::Box, .position = {0, 3.1f, 0}, .size = {3.4f, 0.3f, 1.6f}, .color = Palette::Green},
             Material::Plain(Palette::Green));
    // The goods stand at 1.1, the height of the counter, and are scaled down to fit on it.
    Dress(stall, "ch_chair_2", {-0.7f, 1.1f, 0}, 30, 0.8f);
    Dress(stall, "ch_table_5", {0.7f, 1.1f, 0}, 0, 0.6f);
    SceneObject& canvas = AddWorldCanvas(stall, 3.9f, {300, 90});
    // The sign stays fixed to the stall instead of turning towards the viewer.
    canvas.Get<Canvas>().facesCamera = false;
    AddCard(canvas, Stretched(), Palette::Ink).radius = 20;
    // The panel gets references to the coin and the label; the label reads "0" until something
    // writes to it.
    auto& bar = canvas.Add<BarPanelCrarfHaven>();
    bar.icon = AddPicture(canvas, At(Anchor::Left, {44, 0}, {64, 64}), CoinPicture()).Object();
    bar.txGold = AddLabel(canvas, Stretched({84, 0, 12, 0}), "0", TextStyles::Title.Sized(50).Tinted(Palette::Gold));
}

void Town::Ceiling(float height, float side) {
    SceneObject& lid = root.AddChild("Ceiling", {0, height, 0});
    lid.SetLayer(Layer::Ignore_Raycast);
    // One thick and centred half a unit up, so the underside lies exactly at the given height.
    lid.Add<BoxCollider>(Vec3{side, 1, side}, Vec3{0, 0.5f, 0});
    // Its top would bake as a second town of floor that nobody can reach.
    lid.Add<NavIgnore>();
}

void Town::Pool(Vec3 centre) {
    const Vec2 water{12, 18};
    // The rim, with a gap in the west side where steps lead into the water.
    const float rimX = water.x / 2 + 0.5f, rimZ = water.y / 2 + 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        // Two wider than the water, so these walls also close the corners. Their centres lie half
        // a unit outside the water, which puts the inner faces right at its edge.
        Wall(root, {.at = centre + Vec3{0, 0, side * rimZ}, .size = {water.x + 2, 0.5f, 1}, .color = kWhite});
    }
    Wall(root, {.at = centre + Vec3{rimX, 0, 0}, .size = {1, 0.5f, water.y}, .color = kWhite});
    for (const float side : {-1.0f, 1.0f}) {
        // Each piece is 7 long and centred 5.5 from the middle, so it covers 2 to 9. Between them
        // stays the gap of 4, from -2 to 2.
        Wall(root, {.at = centre + Vec3{-rimX, 0, side * 5.5f}, .size = {1, 0.5f, 7}, .color = kWhite});
    }
    // Paint has no collider, so players and swimmers pass through the surface. The strip below it
    // is the pool's floor colour.
    Mark(root, centre + Vec3{0, 0.3f, 0}, {water.x, 0.6f, water.y}, kWater.WithAlpha(0.7f));
    Mark(root, centre + Vec3{0, 0.02f, 0}, {water.x, 0.03f, water.y}, Color::Hex(0x2F8FD8));
    Platform(root, {.at = centre + Vec3{-rimX - 4, 0.05f, 0}, .size = {7, 0.3f, water.y + 3}, .color = kPavement});
    for (const float z : {-6.0f, 0.0f, 6.0f}) Prop(root, "ch_umbrella", centre + Vec3{-rimX - 4.5f, 0, z});
    Dress(root, "ch_ring", centre + Vec3{2, 0.6f, 4}, 0);
    for (const Vec3& spot : {Vec3{-3, 0, -5}, Vec3{3, 0, -4}, Vec3{-2, 0, 3}, Vec3{3, 0, 6}, Vec3{0, 0, 0}}) {
        // One of the points inside the pool, between which the swimmers move; the list is complete
        // only after the insertion further down.
        pool.water.emplace_back(root.AddChild("SwimPoint", centre + spot));
    }
    for (const Vec3& spot : {Vec3{-rimX - 3, 0, -7}, Vec3{-rimX - 5, 0, 7}, Vec3{-rimX - 4, 0, 0}}) {
        pool.land.emplace_back(root.AddChild("PoolSidePoint", centre + spot));
    }
    // The first water point lies just inside the steps, so that every swimmer can reach it.
    pool.water.insert(pool.water.begin(), root.AddChild("SwimPoint", centre + Vec3{-rimX + 2, 0, 0}));
    SceneObject& group = root.AddChild("Swimmers");
    // Switched off before the swimmers go in. MapSetUp::Initialize finds the group through
    // BotGroup and switches it on, or leaves it off where IsIos is set.
    group.SetActive(false);
    map.BotGroup.emplace_back(group);
    for (const Vec3& spot : {Vec3{-rimX - 3, 0, -5}, Vec3{-rimX - 5, 0, 3}, Vec3{-rimX - 3, 0, 5}}) {
        AquaBotState& swimmer = AddSwimmer(group, centre + spot);
        // Assigned after both lists are complete, so each swimmer gets the entry point at the
        // front of the water list.
        swimmer.listPosSwim = pool.water;
        swimmer.listPosSwimMove = pool.land;
    }
}

void Town::Garden(Vec3 centre) {
    // Two paths, each 3 wide, that cross in the middle. The garden's way points below all lie on
    // them.
    Platform(root, {.at = centre + Vec3{0, 0.04f, 0}, .size = {3, 0.3f, 36}, .color = Paint::Sand});
    Platform(root, {.at = centre + Vec3{0, 0.04f, 0}, .size = {22, 0.3f, 3}, .color = Paint::Sand});
    const Color petals[] = {Color::Hex(0xFF74BC), Color::Hex(0xFFCB2B), Color::Hex(0xFF6B6B), Color::Hex(0xA76BFF)};
    int k = 0;
    for (const float x : {-6.5f, 6.5f}) {
        for (const float z : {-9.0f, 9.0f}) {
            // Beds of 8 by 10 cover 2.5 to 10.5 in x and 4 to 14 in z from the middle, which
            // leaves a strip of 1 between a bed and the path's edge.
            Kerb(root, {.at = centre + Vec3{x, 0, z}, .size = {8, 0.35f, 10}, .color = Paint::Wood});
            for (int f = 0; f < 6; ++f) {
                // Two rows of three: the remainder gives the column and the quotient the row.
                // Flower 4 stands in column 1 and row 1, which is 0 in x and 2.5 in z from the
                // bed's centre. Adding k shifts the colours from bed to bed.
                Mark(root, centre + Vec3{x - 2.5f + float(f % 3) * 2.5f, 0.55f, z - 2.5f + float(f / 3) * 5},
                     Vec3{0.6f}, petals[(k + f) % 4]);
            }
            ++k;
        }
    }
    for (const Vec3& spot : {Vec3{-10, 0, -16}, Vec3{10, 0, -16}, Vec3{-10, 0, 16}, Vec3{10, 0, 16}, Vec3{-12, 0, 0}}) {
        // The position doubles as a source for the turn, so the trees do not all look alike: -10
        // gives -90 degrees, and -12 gives -108.
        Prop(root, "tree", centre + spot, spot.x * 9);
    }
    for (const Vec3& spot : {Vec3{4, 0, -3}, Vec3{-4, 0, 3}, Vec3{-3, 0, -15}, Vec3{3, 0, 15}}) {
        Prop(root, "bush", centre + spot);
    }
    Prop(root, "ch_bench", centre + Vec3{2.5f, 0.05f, 6}, -90);
    for (const Vec3& spot : {Vec3{0, 0, -14}, Vec3{0, 0, 14}, Vec3{-8, 0, 0}, Vec3{8, 0, 0}, Vec3{0, 0, 0},
                             Vec3{0, 0, -6}, Vec3{0, 0, 6}}) {
        // Kept in the map rather than given to each walker, unlike the swimmers' lists.
        map.listPosGardenMove.emplace_back(root.AddChild("GardenPoint", centre + spot));
    }
    SceneObject& group = root.AddChild("GardenWalkers");
    // Off until MapSetUp::Initialize, like the swimmers' group.
    group.SetActive(false);
    map.BotGroup.emplace_back(group);
    for (const Vec3& spot : {Vec3{0, 0, -10}, Vec3{0, 0, 10}, Vec3{-6, 0, 0}, Vec3{6, 0, 0}}) {
        AddGardenWalker(group, centre + spot);
    }
}

void Town::Court(Vec3 centre) {
    const Vec2 size{16, 12};
    Platform(root, {.at = centre + Vec3{0, 0.05f, 0}, .size = {size.x, 0.3f, size.y}, .color = Color::Hex(0xF08A5D)});
    Mark(root, centre + Vec3{0, 0.07f, 0}, {0.15f, 0.02f, size.y - 1}, kWhite);
    Mark(root, centre + Vec3{0, 0.07f, -size.y / 2 + 0.6f}, {size.x - 1, 0.02f, 0.15f}, kWhite);
    Mark(root, centre + Vec3{0, 0.07f, size.y / 2 - 0.6f}, {size.x - 1, 0.02f, 0.15f}, kWhite);
    // A low fence keeps the balls in, with a way in at the north.
    const Color fence = Color::Hex(0x7C8BB8);
    // 16.8 wide, which reaches the outer faces of the side fences at 8.4 and closes both southern
    // corners.
    Wall(root, {.at = centre + Vec3{0, 0, -size.y / 2 - 0.2f}, .size = {size.x + 0.8f, 0.6f, 0.4f}, .color = fence});
    for (const float side : {-1.0f, 1.0f}) {
        Wall(root,
             {.at = centre + Vec3{side * (size.x / 2 + 0.2f), 0, 0}, .size = {0.4f, 0.6f, size.y}, .color = fence});
        // Each piece is 6 long and centred 5 from the middle, so it covers 2 to 8 and leaves an
        // entrance 4 wide.
        Wall(root, {.at = centre + Vec3{side * (size.x / 4 + 1), 0, size.y / 2 + 0.2f},
                    .size = {size.x / 2 - 2, 0.6f, 0.4f},
                    .color = fence});
    }
    // The hoop faces into the court; only its pole and board stop a ball, and the ring lets one through.
    const Vec3 hoopAt = centre + Vec3{0, 0.05f, -size.y / 2 + 1.2f};
    SceneObject& hoop = Dress(root, "ch_hoop", hoopAt);
    // The pole, and after it the board. Both stand behind the ring, so a ball can drop through in
    // front of them.
    hoop.Add<BoxCollider>(Vec3{0.3f, 3.2f, 0.3f}, Vec3{0, 1.6f, -0.6f});
    hoop.Add<BoxCollider>(Vec3{1.8f, 1.1f, 0.12f}, Vec3{0, 3.35f, -0.45f});
    SceneObject& ring = hoop.AddChild("ScoreBasketball", {0, 2.8f, 0});
    // A thin trigger at the height of the ring. It has no link to the counter: ScoreBasketball
    // raises an event, and the Scoreboard below listens for it.
    ring.Add<BoxCollider>(Vec3{0.5f, 0.2f, 0.5f}).SetTrigger();
    ring.SetLayer(Layer::Ignore_Raycast);
    ring.Add<ScoreBasketball>();
    court.hoop = hoop;

    // Stands beside the hoop and is turned by 180 degrees; with facesCamera off the canvas keeps
    // that direction.
    SceneObject& counter = root.AddChild("Scoreboard", hoopAt + Vec3{3.2f, 0, -0.5f}).SetLocalEuler({0, 180, 0});
    Wall(counter, {.size = {0.3f, 3, 0.3f}, .color = Color::Hex(0x7C8BB8)});
    SceneObject& canvas = AddWorldCanvas(counter, 3.6f, {180, 120});
    canvas.Get<Canvas>().facesCamera = false;
    AddCard(canvas, Stretched(), Palette::Ink);
    AddLabel(canvas, At(Anchor::Top, {0, -24}, {170, 34}), "BASKETS", TextStyles::Small.Tinted(Palette::Gold));
    auto& board = counter.Add<Scoreboard>();
    // Scoreboard::OnStart replaces this text with the score it starts from.
    board.scoreText = AddLabel(canvas, At({0, -16}, {170, 70}), "0", TextStyles::Title);
    court.centre = root.AddChild("Court", centre);
    for (const float x : {-5.0f, -3.0f, -1.0f, 1.0f, 3.0f, 5.0f}) {
        // Six balls, 2 apart, in the half of the court away from the hoop. They start at 0.6 with
        // a radius of 0.25, so they drop a little and settle on the floor.
        SceneObject& ball = root.AddChild("Basketball", centre + Vec3{x, 0.6f, 3.5f});
        // Uses the same recipe as the pool's ball template, so a ball from here behaves like one
        // made by the pool.
        BuildBall(ball);
    }
}
