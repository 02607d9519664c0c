/*
 * The deck's place depends on nothing but the clock: ToAndFro turns it into a share of the way,
 * the ease smooths that share, and Lerp finds the point between the ends. The resting queries read
 * the same clock, so they agree with where the deck was last placed.
 */
#include "game/scenery/Ferry.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "game/data/Tags.h"

Vec3 Ferry::PositionAt(float time) const {
    return Lerp(from, to, Eased(Ease::InOutSine, ToAndFro::ShareAt(time, seconds, restSeconds)));
}

int Ferry::RestingAt() const { return ToAndFro::RestingAt(clock, seconds, restSeconds); }
float Ferry::RestLeft() const { return ToAndFro::RestLeft(clock, seconds, restSeconds); }

void Ferry::OnUpdate() {
    clock += Time::Delta();
    Place();
}

void Ferry::Place() { Object().SetPosition(PositionAt(clock)); }

Ferry& AddFerry(SceneObject& parent, const FerrySpot& spot) {
    SceneObject& object = parent.AddChild("Ferry", spot.from).SetLayer(Layer::Default).SetTag(Tag::Ground);
    // The object's origin is the top's middle, so collider and shape hang below it: a deck 0.6
    // high has its centre at -0.3. This lets `from` and `to` name the surface that riders stand
    // on.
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
