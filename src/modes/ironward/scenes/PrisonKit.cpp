/*
 * Lays the prison out as rooms set end to end along z, and keeps three records in step with them:
 * the checkpoints, the zones of the map and the pilot's plan. `z` is the far end so far: Room
 * finishes the room before, builds at `z` and moves it on by the new length. Whatever is placed
 * next goes under the current `room`, and plan steps are stamped with `lastCheckpoint`, so the
 * calls have to follow the order of the escape. Close comes last, to lid the final room and wall
 * off its end.
 */
#include "modes/ironward/scenes/PrisonKit.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/data/Tags.h"
#include "game/player/CharacterModel.h"
#include "game/player/PlayerOutFit.h"
#include "game/ui/Widgets.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/Sensors.h"

namespace Lockbreak_reskin {

// The box stands on `centre` and isn't centred on it. A box 0.2 high at y = -0.2 fills -0.2 to 0,
// which is how Lift puts its deck's top at the origin.
BoxCollider& SolidBox(SceneObject& object, Vec3 size, Vec3 centre) {
    return object.Add<BoxCollider>(size, centre + Vec3{0, size.y / 2, 0});
}

namespace {
constexpr float kWallThickness = 0.6f;
constexpr float kPadHeight = 0.06f;
constexpr float kPoleHeight = 2.6f;
constexpr float kGuardRadius = 0.4f;
constexpr float kGuardHeight = 1.8f;
constexpr float kBarHeight = 2.35f;
// Above a wall's top: less than the player's height, more than a jump needs under it.
constexpr float kLidAboveWalls = 1.6f;
constexpr float kLidDepth = 20;
// The outfits of the shop that look like uniforms: dark for the guards, white for the cook.
constexpr int kUniformShirt = 7, kUniformTrousers = 6, kChefShirt = 1, kChefTrousers = 7;
} // namespace

// Steps are stored with checkpoints that never go down, so the first match starts everything from
// that checkpoint on. Taking a higher one too means that a checkpoint without steps leads to the
// next that has some; past the last, the result is the size, one beyond the final index.
std::size_t EscapePlan::FirstStepOf(int checkpoint) const {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].checkpoint >= checkpoint) return i;
    }
    return steps.size();
}

Prison::Prison(SceneObject& root)
    : root(root), list(root.Add<CheckPointController>()), map(root.Add<MapController>()), plan(root.Add<EscapePlan>()) {
}

// A zone's end depends on the last checkpoint in it, which isn't known until the room is complete,
// so the value Room gave it is replaced here. Before the first room there is neither a zone nor a
// room, and this does nothing.
void Prison::Finish() {
    if (!map.zones.empty()) map.zones.back().end_point = lastCheckpoint + kShownAround + 1;
    if (room) Lid();
}

// Covers the room from `roomZ` to `z` with invisible boxes that follow the height of the walls.
// Walls raised by 2 from 10 to 20 in a room of 30 give three: 0 to 10, 10 to 20 set 2 higher, and
// 20 to 30.
void Prison::Lid() {
    const auto slab = [this](float fromZ, float toZ, float wallHeight) {
        // Drops empty and negative stretches, which come up when raised parts touch, overlap or
        // start at the room's edge.
        if (toZ - fromZ < 0.01f) return;
        SceneObject& lid =
            room->AddChild("Lid", room->ToLocalPoint({0, wallHeight + kLidAboveWalls, (fromZ + toZ) / 2}));
        lid.SetLayer(Layer::Ignore_Raycast);
        // The box stands on the lid's height and is 20 tall, so there is no thin sheet to slip
        // through. Excluding all layers but the player's lets other things pass.
        lid.Add<BoxCollider>(Vec3{2 * (kHalfWidth + kWallThickness) + 2, kLidDepth, toZ - fromZ},
                             Vec3{0, kLidDepth / 2, 0})
            .SetExcludedLayers(~MaskOf(Layer::Player));
        // Its top would bake as floor for the guards that nobody can reach.
        lid.Add<NavIgnore>();
    };
    // The sweep below moves forward only, so the parts have to be in order of where they start.
    std::ranges::sort(raised, {}, &RaisedWalls::fromZ);
    float from = roomZ;
    for (const RaisedWalls& walls : raised) {
        slab(from, walls.fromZ, kWallHeight);
        slab(std::max(from, walls.fromZ), walls.toZ, kWallHeight + walls.by);
        // Taking the greater keeps the sweep from going back when one part lies inside another.
        // Where two overlap, the one that starts first sets the height.
        from = std::max(from, walls.toZ);
    }
    slab(from, z, kWallHeight);
    // Cleared so that the next room doesn't inherit these parts. With `roomZ` moved up to `z`, a
    // second call finds nothing left to cover.
    raised.clear();
    roomZ = z;
}

// Needs at least one room, since the end wall is built into the current one.
void Prison::Close() {
    Finish();
    EndWall(z);
}

void Prison::EndWall(float wallZ) {
    // Wall takes the room's own coordinates while Block takes the world's, so the same `wallZ` is
    // shifted here and passed as it is below.
    Wall(*room, {.at = {0, 0, wallZ - room->Position().z},
                 .size = {2 * (kHalfWidth + kWallThickness), kWallHeight, kWallThickness},
                 .color = theme.wall});
    Block({0, kWallHeight, wallZ}, {2 * (kHalfWidth + kWallThickness) + 0.1f, 0.25f, kWallThickness + 0.1f}, theme.trim,
          false);
}

SceneObject& Prison::Room(std::string name, float length, const RoomTheme& roomTheme) {
    // Has to come before the members change: the lid goes into the old `room` and is measured by
    // the old `roomZ` and `z`.
    Finish();
    theme = roomTheme;
    SceneObject& zone = root.AddChild(name, {0, 0, z});
    room = zone;
    // The id the next checkpoint will get. If the last was 4, this room's first is 5, and its zone
    // starts kShownAround before that.
    const int first = list.listCheckPoint.empty() ? 0 : lastCheckpoint + 1;
    map.zones.push_back({first - kShownAround, first + kShownAround + 1, zone});
    Ground(zone, {.at = {0, 0, length / 2}, .size = {2 * kHalfWidth, 1, length}, .color = theme.floor});
    for (const float side : {-1.0f, 1.0f}) {
        Wall(zone, {.at = {side * (kHalfWidth + kWallThickness / 2), 0, length / 2},
                    .size = {kWallThickness, kWallHeight, length},
                    .color = theme.wall});
        // A band along the top, so that the walls read as the room's.
        Block({side * (kHalfWidth + kWallThickness / 2), kWallHeight, z + length / 2},
              {kWallThickness + 0.1f, 0.25f, length}, theme.trim, false);
    }
    // Only the room at the very start needs a wall behind it; later ones open into the room
    // before. It comes after `room` and `theme` are set, as EndWall uses both.
    if (z == 0) EndWall(0);
    roomZ = z;
    // Moved on last, as the bands above still take `z` for the room's near end. From here until
    // the next Room it is the far end.
    z += length;
    return zone;
}

// Takes world z and builds the extra wall on top of the current room's at once. The part is also
// noted in `raised`, so that Lid goes up with it; without that the lid would stay at the old
// height and hem the player in.
void Prison::RaiseWalls(float fromZ, float toZ, float by) {
    raised.push_back({fromZ, toZ, by});
    const float length = toZ - fromZ, middle = (fromZ + toZ) / 2 - room->Position().z;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kHalfWidth + kWallThickness / 2);
        Wall(*room, {.at = {x, kWallHeight, middle}, .size = {kWallThickness, by, length}, .color = theme.wall});
        Block({x, kWallHeight + by, (fromZ + toZ) / 2}, {kWallThickness + 0.1f, 0.25f, length}, theme.trim, false);
    }
}

void Prison::CrossWall(float wallZ, float doorWidth, float doorX) {
    // The widths left over on either side of the doorway. With a kHalfWidth of 5 and a door of 3
    // at x = 1, the left piece is 1 - 1.5 + 5 = 4.5 and the right 5 - 2.5 = 2.5.
    const float left = doorX - doorWidth / 2 + kHalfWidth, right = kHalfWidth - (doorX + doorWidth / 2);
    const float local = wallZ - room->Position().z;
    // A doorway against the side wall, or running into it, leaves a sliver or a negative width,
    // and then that piece is left out.
    if (left > 0.05f) {
        Wall(*room, {.at = {-kHalfWidth + left / 2, 0, local},
                     .size = {left, kWallHeight, kWallThickness},
                     .color = theme.wall});
    }
    if (right > 0.05f) {
        Wall(*room, {.at = {kHalfWidth - right / 2, 0, local},
                     .size = {right, kWallHeight, kWallThickness},
                     .color = theme.wall});
    }
    Block({doorX, kWallHeight - 0.2f, wallZ}, {doorWidth + 0.4f, 0.4f, kWallThickness + 0.1f}, theme.trim);
}

CheckPoint& Prison::Checkpoint(float x, float atZ, float yaw) {
    // The id is the place in the list, so this has to be read before the checkpoint is added, and
    // nothing may be taken out or reordered afterwards.
    const int id = int(list.listCheckPoint.size());
    SceneObject& pad =
        Zone(*room, Tag::Checkpoint,
             {.at = room->ToLocalPoint({x, 0, atZ}), .size = {3.2f, 2, 1.6f}, .color = Paint::Usable, .yaw = yaw});
    auto& checkPoint = pad.Add<CheckPoint>();
    checkPoint.ID = id;
    // The pad is 3.2 wide, so the pole stands just beyond its edge at 1.6, out of the player's
    // way.
    const float poleX = 1.75f;
    AddShape(pad, {.kind = ShapeKind::Cylinder,
                   .position = {poleX, kPoleHeight / 2, 0},
                   .size = {0.12f, kPoleHeight, 0.12f},
                   .color = kWhite});
    checkPoint.meshRenderer = &AddShape(pad, {.kind = ShapeKind::Box,
                                              .position = {poleX - 0.45f, kPoleHeight - 0.35f, 0},
                                              .size = {0.8f, 0.55f, 0.06f},
                                              .color = kWhite});
    SceneObject& done = pad.AddChild("Complete");
    AddShape(done, {.kind = ShapeKind::Torus,
                    .position = {0, 0.08f, 0},
                    .size = {2.4f, 0.08f, 2.4f},
                    .color = Paint::Progress,
                    .glow = 0.8f})
        .castsShadow = false;
    done.SetActive(false);
    checkPoint.vfxComplete = done;
    pad.SetName("check_point_" + std::to_string(id));
    list.listCheckPoint.emplace_back(checkPoint);
    // Set before Walk, so that the step onto the pad already belongs to this checkpoint and a
    // replay from it starts there.
    lastCheckpoint = id;
    Walk(x, atZ);
    return checkPoint;
}

RoomPolice& Prison::Guarded(SceneObject& parent) {
    auto& police = parent.Add<RoomPolice>();
    // Ties the room's police to the newest checkpoint, so this is called after the checkpoint they
    // belong to.
    police.ID = lastCheckpoint;
    return police;
}

// The height comes last, after x and z, unlike in a Vec3.
void Prison::Walk(float x, float atZ, float y) {
    plan.steps.push_back({.kind = EscapeStep::Kind::Walk, .point = {x, y, atZ}, .checkpoint = lastCheckpoint});
}

void Prison::Climb(Vec3 foot, Vec3 top) {
    plan.steps.push_back({.kind = EscapeStep::Kind::Climb, .point = foot, .to = top, .checkpoint = lastCheckpoint});
}

void Prison::Tap(std::string control, float x, float atZ) {
    plan.steps.push_back({.kind = EscapeStep::Kind::Tap,
                          .point = {x, 0, atZ},
                          .control = std::move(control),
                          .checkpoint = lastCheckpoint});
}

void Prison::Shoot(SceneObject& target, float x, float atZ) {
    plan.steps.push_back(
        {.kind = EscapeStep::Kind::Shoot, .point = {x, 0, atZ}, .target = target, .checkpoint = lastCheckpoint});
}

void Prison::Board(float x, float atZ) {
    plan.steps.push_back({.kind = EscapeStep::Kind::Board, .point = {x, 0, atZ}, .checkpoint = lastCheckpoint});
}

void Prison::Wait(float seconds) {
    plan.steps.push_back({.kind = EscapeStep::Kind::Wait, .seconds = seconds, .checkpoint = lastCheckpoint});
}

void Prison::LetPass(std::vector<Ref<SceneObject>> watched, float atZ) {
    plan.steps.push_back({.kind = EscapeStep::Kind::LetPass,
                          .point = {0, 0, atZ},
                          .watched = std::move(watched),
                          .checkpoint = lastCheckpoint});
}

// `point` means something different for each kind of step: here its x is where to stand aside, in
// LetPass its z is the place along the way, and in WaitLow its y is a height.
void Prison::WaitClear(std::vector<Ref<SceneObject>> watched, float aside) {
    plan.steps.push_back({.kind = EscapeStep::Kind::WaitClear,
                          .point = {aside, 0, 0},
                          .watched = std::move(watched),
                          .checkpoint = lastCheckpoint});
}

void Prison::WaitLow(std::vector<Ref<SceneObject>> watched, float y) {
    plan.steps.push_back({.kind = EscapeStep::Kind::WaitLow,
                          .point = {0, y, 0},
                          .watched = std::move(watched),
                          .checkpoint = lastCheckpoint});
}

SceneObject& Prison::Block(Vec3 at, Vec3 size, Color color, bool solid) {
    SceneObject& block = room->AddChild("Block", room->ToLocalPoint(at));
    AddShape(block, {.kind = ShapeKind::Bevel, .position = {0, size.y / 2, 0}, .size = size, .color = color});
    // The origin is at the base, so shape and collider are both lifted by half the height. Without
    // `solid` there is no collider, and a caller that looks for one finds none.
    if (solid) block.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    return block;
}

SceneObject& Prison::Dress(std::string_view model, Vec3 at, float yaw, float scale) {
    // The leading :: is needed: a plain Dress would find this method and not the free function.
    return ::Dress(*room, model, room->ToLocalPoint(at), yaw, scale);
}

SceneObject& Prison::Solid(std::string_view model, Vec3 at, float yaw, float scale) {
    return Prop(*room, model, room->ToLocalPoint(at), yaw, scale);
}

SceneObject& Prison::Trigger(std::string_view tag, Vec3 at, Vec3 size, ZoneLook look, Color color) {
    return Zone(*room, tag, {.at = room->ToLocalPoint(at), .size = size, .color = color}, look);
}

Bot& Prison::Guard(Vec3 at, std::initializer_list<Vec3> patrol) { return Uniformed<Bot>(at, patrol); }

Bot_MPolice& Prison::Police(Vec3 at) { return Uniformed<Bot_MPolice>(at, {}); }

// Shared by Guard and Police, which differ in the type of the bot and in the patrol. The template
// is defined in this source file, so other files have to go through those two.
template <class T> T& Prison::Uniformed(Vec3 at, std::initializer_list<Vec3> patrol) {
    SceneObject& object = room->AddChild("Guard", room->ToLocalPoint(at));
    object.SetTag(Tag::Bot).SetLayer(Layer::Bot);
    auto& bot = object.Add<T>();
    CharacterModel& character = AddCharacter(object, CharacterRole::Extra, "guard");
    character.AddProp(Socket::Hat, "prison_guard_cap").SetActive(true);
    character.outFit->SetAllyOutFit(AccessoryType::Shirt, kUniformShirt);
    character.outFit->SetAllyOutFit(AccessoryType::Trousers, kUniformTrousers);
    auto& animation = object.Add<BotAnimation>();
    animation.animator = character.animator;
    // The bot and its animation point at each other, and both links are set here.
    animation.bot = bot;
    bot.botanim = animation;
    object.Add<CapsuleCollider>(kGuardRadius, kGuardHeight, Vec3{0, kGuardHeight / 2, 0});
    object.Add<Rigidbody>().SetKinematic();
    auto& agent = object.Add<NavAgent>();
    agent.radius = kGuardRadius;
    agent.angularSpeed = 720;
    bot.navMeshAgent = agent;
    // The points are children of the room and not of the guard, or they would move along with it.
    // Without a patrol the list stays empty.
    for (const Vec3& point : patrol) bot.posMove.emplace_back(room->AddChild("PatrolPoint", room->ToLocalPoint(point)));
    return bot;
}

// An empty `model` gives a cook with a character's body; otherwise the named model is the body.
// Both ways end with `botanim` set, but the machine's has no animator.
Bot_Cheif& Prison::Chief(Vec3 at, std::initializer_list<Vec3> patrol, std::string_view model, float hp) {
    SceneObject& object = room->AddChild("Chief", room->ToLocalPoint(at));
    object.SetTag(Tag::Bot).SetLayer(Layer::BotDamgeable);
    auto& bot = object.Add<Bot_Cheif>();
    bot.HpMax = bot.hpCur = hp;
    SceneObject* body = nullptr;
    if (model.empty()) {
        CharacterModel& character = AddCharacter(object, CharacterRole::Extra, "guard");
        character.AddProp(Socket::Hat, "prison_chef_hat").SetActive(true);
        character.outFit->SetAllyOutFit(AccessoryType::Shirt, kChefShirt);
        character.outFit->SetAllyOutFit(AccessoryType::Trousers, kChefTrousers);
        auto& animation = object.Add<BotAnimation>();
        animation.animator = character.animator;
        bot.botanim = animation;
    } else {
        // A machine has no limbs to animate.
        body = &AddModel(object, model);
        bot.botanim = object.Add<BotAnimation>();
    }
    // At 0.6 the body is wider than the 0.4 the agent steers by, so it is easier to hit without
    // needing wider paths.
    object.Add<CapsuleCollider>(kGuardRadius * 1.5f, kGuardHeight, Vec3{0, kGuardHeight / 2, 0});
    object.Add<Rigidbody>().SetKinematic();
    auto& agent = object.Add<NavAgent>();
    agent.radius = kGuardRadius;
    agent.angularSpeed = 540;
    bot.navMeshAgent = agent;
    // `body` is set for a machine only, and raises its bar from 2.35 to 3.6.
    Image& bar = AddHealthBar(object, body ? 3.6f : kBarHeight, Palette::Red);
    auto& health = object.Add<BotHealth>();
    health.slide = bar;
    // The canvas is taken as the object two levels above the bar, so this depends on how
    // AddHealthBar nests its parts.
    health.canvas = bar.Object().Parent()->Parent();
    bot.botHealth = health;
    for (const Vec3& point : patrol) bot.posMove.emplace_back(room->AddChild("PatrolPoint", room->ToLocalPoint(point)));
    return bot;
}

} // namespace Lockbreak_reskin
