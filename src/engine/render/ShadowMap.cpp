#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>

namespace {
/// The map's half width, and how far its middle lies ahead, as parts of the shadow distance.
constexpr float kRadiusShare = 0.58f;
constexpr float kAheadShare = 0.45f;
/// How far towards the sun, beyond that, things still cast shadows.
constexpr float kCasterReach = 40;
/// A shadow needs no finer texels than this: a hand's width is then still a few of them.
constexpr float kTexelsPerMetre = 36;
/// The sides a map may have are multiples of this.
constexpr int kSizeStep = 256;
} // namespace

ShadowMap::ShadowMap(int largest) : largest(largest), size(largest) { Make(); }

void ShadowMap::Fit(const Lighting& lighting, bool asFineAsNeeded) {
    const float across = 2 * lighting.shadowDistance * kRadiusShare * kTexelsPerMetre;
    const int needed = int(std::ceil(across / kSizeStep)) * kSizeStep;
    const int wanted = asFineAsNeeded ? std::clamp(needed, kSizeStep, largest) : largest;
    if (wanted == size) return;
    size = wanted;
    Make();
}

void ShadowMap::Make() {
    texture = GpuName(GpuName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

View ShadowMap::SunView(const View& camera, const Lighting& lighting) const {
    float radius = lighting.shadowDistance * kRadiusShare;
    if (camera.IsOrthographic()) radius = std::max(radius, Length(camera.HalfSizeAt(0)));
    const Quat rotation = Euler(lighting.sunAngles.x, lighting.sunAngles.y, 0);
    const float texel = 2 * radius / float(size);
    const Vec3 middle = camera.position + camera.Forward() * (lighting.shadowDistance * kAheadShare);
    const Vec3 snapped = glm::round(glm::conjugate(rotation) * middle / texel) * texel;
    return {.position = rotation * (snapped - kForward * (radius + kCasterReach)),
            .rotation = rotation,
            .orthographicSize = radius,
            .nearClip = 0,
            .farClip = 3 * radius + kCasterReach,
            .cullingMask = camera.cullingMask,
            .pixels = Vec2(float(size))};
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
}
