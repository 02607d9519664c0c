#include "game/scenery/Ferry.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "game/data/Tags.h"

Vec3 Ferry::PositionAt(float time) const {
    const float t = std::fmod(time, RoundTrip());
    const float there = restSeconds + seconds;
    float share = 0;
    if (t < restSeconds) {
        share = 0;
    } else if (t < there) {
        share = (t - restSeconds) / seconds;
    } else if (t < there + restSeconds) {
        share = 1;
    } else {
        share = 1 - (t - there - restSeconds) / seconds;
    }
    return Lerp(from, to, Eased(Ease::InOutSine, share));
}

int Ferry::RestingAt() const {
    const float t = std::fmod(clock, RoundTrip());
    if (t < restSeconds) return 0;
    if (t >= restSeconds + seconds && t < 2 * restSeconds + seconds) return 1;
    return -1;
}

float Ferry::RestLeft() const {
    const float t = std::fmod(clock, RoundTrip());
    if (RestingAt() == 0) return restSeconds - t;
    if (RestingAt() == 1) return 2 * restSeconds + seconds - t;
    return 0;
}

void Ferry::OnUpdate() {
    clock += Time::Delta();
    Place();
}

void Ferry::Place() { Object().SetPosition(PositionAt(clock)); }

Ferry& AddFerry(SceneObject& parent, const FerrySpot& spot) {
    SceneObject& object = parent.AddChild("Ferry", spot.from).SetLayer(Layer::Default).SetTag(Tag::Ground);
    const Vec3 middle = kDown * (spot.size.y / 2);
    object.Add<BoxCollider>(spot.size, middle);
    object.Add<NavIgnore>();
    AddShape(object, {.kind = ShapeKind::Bevel, .position = middle, .size = spot.size, .color = spot.color});
    AddShape(object, {.kind = ShapeKind::Box,
                      .position = kDown * (spot.size.y + 0.05f),
                      .size = {spot.size.x * 0.6f, 0.1f, spot.size.z * 0.6f},
                      .color = Paint::Reward,
                      .glow = 0.3f});
    auto& ferry = object.Add<Ferry>();
    ferry.from = spot.from;
    ferry.to = spot.to;
    ferry.seconds = spot.seconds;
    ferry.restSeconds = spot.restSeconds;
    return ferry;
}
