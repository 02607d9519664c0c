/*
 * Keeps a collider's cached volume, bounds and body in line with the scene. Refresh also records
 * the pose from which the collider moved in a frame, and DrivenVelocityAt turns that record into a
 * speed.
 */
#include "engine/physics/Proxy.h"

#include "engine/physics/BodyState.h"

namespace physics {
namespace {

/// A turning object's scale is only known so well.
constexpr float kScaleNoise = 1e-5f;
/// What is moved in physics steps skips a frame now and then.
constexpr int kLongestPauseInFrames = 2;

} // namespace

Volume Proxy::VolumeOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return Volume(collider.GeometryAt(object.WorldScale()), object.ToWorldPoint(collider.center), object.Rotation());
}

void Proxy::Refresh() {
    const std::int64_t frame = Time::FrameCount();
    // Must run before the volume is overwritten. Only the first refresh in a frame records a
    // start, so several moves in one frame add up. Without a leaf, the proxy is just being added,
    // and its placing is no move.
    if (leaf && stride.frame != frame) {
        stride = {frame, volume.position, volume.rotation, Time::Delta(),
                  frame - stride.frame <= kLongestPauseInFrames};
    }
    const SceneObject& object = collider.Object();
    if (reshaped || Distance(object.WorldScale(), scale) > kScaleNoise * Length(scale)) {
        scale = object.WorldScale();
        volume = VolumeOf(collider);
    } else {
        volume.position = object.ToWorldPoint(collider.center);
        volume.rotation = object.Rotation();
    }
    bounds = volume.WorldBounds();
    stale = reshaped = false;
    ++version;
}

void Proxy::FindBody() {
    BodyState* found = nullptr;
    // For a collider that is not live the loop never runs, so it leaves its body.
    for (SceneObject* object = &collider.Object(); collider.IsLive() && object && !found; object = object->Parent()) {
        Rigidbody* candidate = object->Find<Rigidbody>();
        if (candidate && candidate->IsLive()) found = &BodyState::Of(*candidate);
    }
    if (found == body) return;
    if (body) {
        std::erase(body->parts, this);
        body->Wake();
    }
    body = found;
    if (body) body->parts.push_back(this);
}

BodyState* Proxy::DynamicBody() const { return body && !body->rigidbody.IsKinematic() ? body : nullptr; }

Vec3 Proxy::DrivenVelocityAt(Vec3 point) const {
    if (!stride.followsAnother || stride.seconds <= 0 || Time::FrameCount() - stride.frame > 1) return {};
    // Finds the surface point that is there now, and where it was at the stride's start. A shift
    // of 0.1 metres in 0.02 seconds gives 5 metres a second; 1 metre would give 50, which counts
    // as a jump and yields zero.
    const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.position);
    const Vec3 velocity = (point - (stride.fromPosition + stride.fromRotation * local)) / stride.seconds;
    return Length(velocity) < kFastestDrive ? velocity : Vec3{};
}

} // namespace physics
