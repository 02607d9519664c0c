/*
 * Picks the camera for the screen and turns a camera's settings into a View, from which rays and
 * screen points are worked out. OnEnable keeps a copy of the view that was shown until then, and
 * GetView glides away from it. Rays and screen points go through GetView too, so they follow the
 * glide.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/LiveList.h"

namespace {
struct EnableCount {
    std::uint64_t value = 0;
};
} // namespace

Camera* Camera::Main() { return Best(nullptr); }

Camera* Camera::Best(const Camera* except) {
    const auto rank = [](const Camera* camera) { return std::pair(camera->priority, camera->enabledAs); };
    Camera* best = nullptr;
    for (Camera* camera : LiveList<Camera>::All()) {
        if (camera != except && !camera->target && (!best || rank(camera) > rank(best))) best = camera;
    }
    return best;
}

void Camera::OnEnable() {
    LiveList<Camera>::Join(*this);
    enabledAs = ++Local<EnableCount>().value;
    // This camera has joined the list by now, so it must be left out.
    const Camera* before = Best(this);
    blendFrom = before ? std::optional(before->GetView()) : std::nullopt;
    blendStart = Time::Now(Clock::Real);
}

View Camera::GetView() const {
    View view{.position = Position(),
              .rotation = Object().Rotation(),
              .fieldOfView = fieldOfView,
              .orthographicSize = orthographic ? orthographicSize : 0,
              .nearClip = nearClip,
              .farClip = farClip,
              .cullingMask = cullingMask,
              .pixels = target ? target->Size() : Screen::Size()};
    const auto elapsed = float(Time::Now(Clock::Real) - blendStart);
    // A blendSeconds of 0 fails this test, which spares smoothstep two equal edges.
    if (blendFrom && elapsed < blendSeconds) {
        const float t = glm::smoothstep(0.0f, blendSeconds, elapsed);
        view.position = Lerp(blendFrom->position, view.position, t);
        view.rotation = Slerp(blendFrom->rotation, view.rotation, t);
        view.fieldOfView = Lerp(blendFrom->fieldOfView, view.fieldOfView, t);
    }
    return view;
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    // A point at 0.75 becomes 0.5, halfway from the middle to the edge.
    const Vec3 aside = view.rotation * Vec3{(point * 2.0f - 1.0f) * view.HalfSizeAt(1), 0};
    if (orthographic) return {view.position + aside, view.Forward()};
    return {view.position, Normalized(view.Forward() + aside)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const View view = GetView();
    const Vec3 seen = glm::conjugate(view.rotation) * (point - view.position);
    // Taking z without its sign keeps left and right from swapping behind the camera, and the
    // floor prevents a division by zero.
    const Vec2 half = view.HalfSizeAt(std::max(std::abs(seen.z), 1e-6f));
    return {(Vec2{seen} / half + 1.0f) / 2.0f * view.pixels, seen.z};
}
