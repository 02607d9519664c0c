/*
 * Lays the course piece by piece from a cursor, and moves the bars and ferries on it. Each piece
 * that is ridden starts at the cursor, moves it to the piece's far end and adds steps to the
 * current stretch, so the route always matches the boards. Each checkpoint opens a new stretch,
 * which makes the order of calls the order of the course; `Finish` comes last. `Shuttle` works out
 * its position from a clock alone, and a replay event sets that clock back to zero.
 */
#include "modes/bike_master/scenes/TrackKit.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/data/Tags.h"
#include "game/effects/Effects.h"
#include "game/events/GameEvents.h"
#include "game/scenery/Pieces.h"
#include "modes/bike_master/CheckPointBike.h"

namespace {

constexpr float kPadLength = 8;
constexpr float kPadWidth = 6;
// Half the pad's width is 3, so the flags stand 0.4 outside its edge, clear of the rider.
constexpr float kFlagSide = 3.4f;
constexpr float kTriggerDepth = 1.2f;
constexpr float kTriggerHeight = 3;
constexpr float kRailWidth = 0.45f;
constexpr float kRailGap = 1.1f;
constexpr float kStripHeight = 0.3f;
constexpr Vec3 kBarSize{1.2f, 1.4f, 1.2f};
constexpr Vec3 kFerrySize{4, Track::kThickness, 6};
/// How far past a piece a rider aims before it takes the next one.
constexpr float kRunOn = 1.5f;
constexpr float kIslandWidth = 4.5f;

// Eases in and out: 0, 0.5 and 1 stay as they are, while 0.25 becomes about 0.16. The speed is
// zero at both ends, so a shuttle starts and stops without a jerk.
float Smooth(float t) { return t * t * (3 - 2 * t); }

} // namespace

Vec3 Shuttle::PositionAt(float time) const {
    const float t = std::fmod(std::max(time, 0.0f), Period());
    if (t < restSeconds) return from;
    if (t < restSeconds + seconds) return Lerp(from, to, Smooth((t - restSeconds) / seconds));
    if (t < 2 * restSeconds + seconds) return to;
    return Lerp(to, from, Smooth((t - 2 * restSeconds - seconds) / seconds));
}

// Gives 0 at `from`, 1 at `to` and -1 on the way. The limits have to stay the same as in
// `PositionAt`, or a shuttle would be reported at rest while it moves.
int Shuttle::RestingAt() const {
    const float t = std::fmod(clock, Period());
    if (t < restSeconds) return 0;
    if (t >= restSeconds + seconds && t < 2 * restSeconds + seconds) return 1;
    return -1;
}

// Seconds until it leaves again, and 0 while it moves. With a rest of 2.5 and a crossing of 2.6, a
// clock of 6 falls in the rest at `to`, which ends at 7.6, so 1.6 are left.
float Shuttle::RestLeft() const {
    const float t = std::fmod(clock, Period());
    if (RestingAt() == 0) return restSeconds - t;
    if (RestingAt() == 1) return 2 * restSeconds + seconds - t;
    return 0;
}

void Shuttle::OnEnable() { EventManager::Instance().AddListener(*this, &Shuttle::OnReplay); }
void Shuttle::OnDisable() { EventManager::Instance().RemoveListener(*this, &Shuttle::OnReplay); }

void Shuttle::OnReplay(const ReplayEvent&) {
    clock = 0;
    // Moved at once, so that it does not stand in its old place until the next update.
    Object().SetLocalPosition(from);
}

void Shuttle::OnUpdate() {
    clock += Time::Delta();
    Object().SetLocalPosition(PositionAt(clock));
}

Track::Track(SceneObject& root, CheckPointControllerBike& checkPoints, BikeRoute& route)
    : root(root), checkPoints(checkPoints), route(route) {}

std::vector<RideStep>& Track::Steps() {
    // Opens a first stretch if there is none, so `back` always has something to return.
    if (route->stretches.empty()) route->stretches.emplace_back();
    return route->stretches.back();
}

void Track::Ride(Vec3 point) { Steps().push_back({RideMove::Ride, point, point, {}}); }

SceneObject& Track::Board(Vec3 from, Vec3 to, float width, Color color) {
    const Vec3 along = to - from;
    // The length is measured flat, without any difference in height. The extra 0.02 makes
    // neighbouring boards overlap a little, so that no seam opens between them.
    const float length = Length(Flat(along));
    return Platform(
        *root,
        {.at = (from + to) / 2.0f, .size = {width, kThickness, length + 0.02f}, .color = color, .yaw = YawOf(along)});
}

Track& Track::Checkpoint() {
    // The number of checkpoints so far is the new one's index, so it must be read before the
    // checkpoint joins the list.
    const int id = int(checkPoints->listCheckPoint.size());
    const Vec3 centre = cursor + Vec3{0, 0, kPadLength / 2};
    Platform(*root, {.at = centre, .size = {kPadWidth, kThickness, kPadLength}, .color = theme.edge});
    Platform(*root, {.at = centre + Vec3{0, 0.01f, 0}, .size = {kPadWidth - 0.8f, 0.1f, 1}, .color = kWhite});

    SceneObject& object = root->AddChild("check_point", centre);
    auto& checkPoint = object.Add<CheckPointBike>();
    // As wide as the pad, so a rider who stays on the pad cannot pass beside it.
    object.Add<BoxCollider>(Vec3{kPadWidth, kTriggerHeight, kTriggerDepth}, Vec3{0, kTriggerHeight / 2, 0})
        .SetTrigger();
    checkPoint.SetID(id);
    checkPoint.list = checkPoints;
    checkPoint.redFlag = Dress(object, "bm_flag_red", {-kFlagSide, 0, 0});
    checkPoint.greenFlag = Dress(object, "bm_flag_green", {-kFlagSide, 0, 0});
    checkPoint.vfxComplete = AddHiddenEffect(object, "checkpointGlow", {-kFlagSide, 0.2f, 0});
    Dress(object, "bm_gate", {0, 0, 0});
    checkPoints->listCheckPoint.push_back(checkPoint);

    // A stretch ends past the trigger of the checkpoint it leads to.
    if (!route->stretches.empty()) Ride(centre + Vec3{0, 0, 1});
    // From here on, steps belong to the way to the next checkpoint, so stretch k leads from
    // checkpoint k to k + 1.
    route->stretches.emplace_back();
    cursor.z += kPadLength;
    Ride(cursor);
    return *this;
}

Track& Track::Finish() {
    Checkpoint();
    // The cursor is already past the pad; half a pad back is its middle, where the gate stands.
    Dress(*root, "bm_finish", cursor - Vec3{0, 0, kPadLength / 2});
    // Nothing lies beyond the last checkpoint.
    route->stretches.pop_back();
    return *this;
}

Track& Track::Road(float length, float width) {
    Board(cursor, cursor + Vec3{0, 0, length}, width, theme.road);
    cursor.z += length;
    Ride(cursor);
    return *this;
}

Track& Track::Plank(float length, float width) {
    Board(cursor, cursor + Vec3{0, 0, length}, width, theme.plank);
    cursor.z += length;
    Ride(cursor);
    return *this;
}

Track& Track::TwinRails(float length) {
    for (const float side : {-1.0f, 1.0f}) {
        // Puts each rail's middle 0.775 from the centre line, which leaves the open gap of 1.1
        // between their inner edges.
        const Vec3 offset{side * (kRailGap + kRailWidth) / 2, 0, 0};
        Board(cursor + offset, cursor + offset + Vec3{0, 0, length}, kRailWidth, theme.rail);
    }
    // Sleepers under the rails, so that they read as a track.
    for (float z = 1; z < length; z += 2) {
        Dress(*root, "bm_sleeper", cursor + Vec3{0, -kThickness - 0.14f, z});
    }
    cursor.z += length;
    Ride(cursor);
    return *this;
}

Track& Track::Slope(float length, float rise, float width) {
    // A wedge's low edge is flush with the boards on either side of it.
    if (rise >= 0) {
        Ramp(*root, {.at = cursor, .size = {width, rise, length}, .color = theme.road});
    } else {
        // A descent is a ramp built from its far, lower end and turned round. For a rise of -0.6
        // over 6 it starts 6 ahead and 0.6 down, with a height of 0.6.
        Ramp(*root,
             {.at = cursor + Vec3{0, rise, length}, .size = {width, -rise, length}, .color = theme.road, .yaw = 180});
    }
    cursor += Vec3{0, rise, length};
    Ride(cursor);
    return *this;
}

Track& Track::Bend(float side, float length, float width) {
    const Vec3 to = cursor + Vec3{side, 0, length};
    // Square pads at both ends, so that the corners are filled.
    Board(cursor - Vec3{0, 0, width / 2}, cursor + Vec3{0, 0, width / 2}, width, theme.road);
    Board(cursor, to, width, theme.road);
    Board(to - Vec3{0, 0, width / 2}, to + Vec3{0, 0, width / 2}, width, theme.road);
    // The end pad reaches half a width beyond the bend, so the piece is longer than `length`: with
    // a length of 8 and a width of 2.2 the cursor moves 9.1 forward.
    cursor = to + Vec3{0, 0, width / 2};
    Ride(to);
    Ride(cursor);
    return *this;
}

Track& Track::Gap(float gap, float landing, float rise, float width) {
    const Vec3 edge = cursor;
    cursor += Vec3{0, rise, gap};
    Board(cursor, cursor + Vec3{0, 0, landing}, width, theme.road);
    // The hop aims 2.5 past the edge of the landing but never beyond its middle: a landing of 4
    // gives 2. The take-off point was stored before the cursor crossed the gap.
    Steps().push_back({RideMove::Hop, edge, cursor + Vec3{0, 0, std::min(kRunOn + 1, landing / 2)}, {}});
    cursor.z += landing;
    Ride(cursor);
    return *this;
}

Track& Track::Lava(float length, float strip) {
    const Vec3 start = cursor;
    Board(cursor, cursor + Vec3{0, 0, length}, kRoadWidth, theme.road);
    const Vec3 middle = start + Vec3{0, 0, length / 2};
    // The road runs on beneath the strip. What kills is the tag, which
    // `PlayerBike::OnTriggerEnter` looks for.
    Zone(*root, Tag::GroundDie, {.at = middle, .size = {kRoadWidth, kStripHeight, strip}, .color = Paint::Danger},
         ZoneLook::Glow);
    // The hop starts 0.6 before the strip and ends 1.5 after it. On a length of 8 with a strip of
    // 2, the strip lies from 3 to 5 and the hop goes from 2.4 to 6.5.
    Steps().push_back(
        {RideMove::Hop, middle - Vec3{0, 0, strip / 2 + 0.6f}, middle + Vec3{0, 0, strip / 2 + kRunOn}, {}});
    cursor.z += length;
    Ride(cursor);
    return *this;
}

Track& Track::Sweeper(float length, float seconds) {
    const Vec3 start = cursor;
    Board(cursor, cursor + Vec3{0, 0, length}, kRoadWidth, theme.road);
    const Vec3 middle = start + Vec3{0, 0, length / 2};
    // At each end the bar's middle is 1.2 outside the road. As half the bar is 0.6, it rests clear
    // of the edge by another 0.6, and the whole road is open during the rest.
    const float reach = kRoadWidth / 2 + kBarSize.x;
    SceneObject& bar = root->AddChild("Sweeper", middle);
    AddShape(bar, {.kind = ShapeKind::Bevel,
                   .position = {0, kBarSize.y / 2, 0},
                   .size = kBarSize,
                   .color = Paint::Danger,
                   .glow = 0.35f});
    AddShape(bar, {.kind = ShapeKind::Box,
                   .position = {0, kBarSize.y + 0.05f, 0},
                   .size = {1.3f, 0.1f, 1.3f},
                   .color = Palette::Gold});
    // A trigger, so the bar does not push the bike; `DiePointBike` on the same object does the
    // killing.
    bar.Add<BoxCollider>(kBarSize, Vec3{0, kBarSize.y / 2, 0}).SetTrigger();
    bar.Add<DiePointBike>();
    auto& shuttle = bar.Add<Shuttle>();
    shuttle.from = middle - Vec3{reach, 0, 0};
    shuttle.to = middle + Vec3{reach, 0, 0};
    shuttle.seconds = seconds;
    shuttle.restSeconds = 2.2f;
    // The rider waits 3 before the bar's line and aims 2.5 past it. The shuttle goes with the
    // step, so that the crossing can be timed by its rests.
    Steps().push_back({RideMove::Dodge, middle - Vec3{0, 0, 3}, middle + Vec3{0, 0, kRunOn + 1}, shuttle});
    cursor.z += length;
    Ride(cursor);
    return *this;
}

Track& Track::FerryGap(float gap, float seconds) {
    const Vec3 edge = cursor;
    const float half = kFerrySize.z / 2;
    SceneObject& ferry = root->AddChild("Ferry", edge + Vec3{0, 0, half});
    AddShape(
        ferry,
        {.kind = ShapeKind::Bevel, .position = {0, -kThickness / 2, 0}, .size = kFerrySize, .color = Paint::Usable});
    // Solid, and set half a thickness down so that its top is level with the road at the edge.
    ferry.Add<BoxCollider>(kFerrySize, Vec3{0, -kThickness / 2, 0});
    auto& shuttle = ferry.Add<Shuttle>();
    // At rest the ferry touches the near edge, and at the other end the landing. It therefore
    // travels the gap less its own length of 6: a gap of 9 gives 3. A gap has to be longer than 6
    // for it to move forward.
    shuttle.from = edge + Vec3{0, 0, half};
    shuttle.to = edge + Vec3{0, 0, gap - half};
    shuttle.seconds = seconds;
    shuttle.restSeconds = 2.5f;
    cursor.z += gap;
    Board(cursor, cursor + Vec3{0, 0, 6}, kRoadWidth, theme.road);
    // The rider waits 1.5 before the edge and ends 3 onto the landing, which is half its length.
    Steps().push_back({RideMove::Ferry, edge - Vec3{0, 0, 1.5f}, cursor + Vec3{0, 0, 3}, shuttle});
    cursor.z += 6;
    Ride(cursor);
    return *this;
}

Track& Track::Beside(std::string_view model, Vec3 offset, float yaw, float scale) {
    // Scenery is placed from the cursor but neither moves it nor adds a step, so it can go between
    // any two pieces.
    Dress(*root, model, cursor + offset, yaw, scale);
    return *this;
}

Track& Track::Island(std::string_view model, Vec3 offset, float scale) {
    const Vec3 top = cursor + offset;
    const float height = top.y - seaLevel;
    // An island whose top would not rise above the sea is left out together with its model.
    if (height <= 0) return *this;
    // Wide enough for what stands on it.
    const Vec3 footprint = Models::Get(model).bounds.Size() * scale;
    // At least 4.5 wide, otherwise 0.9 of the model's larger side: a footprint of 6 gives 5.4, one
    // of 4 stays at 4.5.
    const float width = std::max(kIslandWidth, std::max(footprint.x, footprint.z) * 0.9f);
    AddShape(*root, {.kind = ShapeKind::Cylinder,
                     .position = {top.x, seaLevel + height / 2, top.z},
                     .size = {width, height, width},
                     .color = islandColor,
                     .sides = 7});
    // A rim 0.4 thick and slightly wider than the column, with its upper side level with the
    // model's foot.
    AddShape(*root, {.kind = ShapeKind::Cylinder,
                     .position = {top.x, top.y - 0.2f, top.z},
                     .size = {width + 0.5f, 0.4f, width + 0.5f},
                     .color = theme.edge,
                     .sides = 7});
    // The sideways offset also sets the turn, so that models at different offsets do not all face
    // the same way: 9 gives 153, -8 gives -136.
    Dress(*root, model, top, offset.x * 17, scale);
    return *this;
}
