/*
 * Scalar, vector and rotation helpers on top of glm. Angles come in and go out as degrees and
 * become radians only for the calculation. Normalized gives an exact zero for a vector that is too
 * short, and AngleAxis and LookRotation compare with that zero to fall back to the identity.
 */
#include "engine/base/Math.h"

#include <stb/stb_perlin.h>

namespace {
constexpr float kTiny = 1e-5f;
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The second test keeps equal points from dividing by zero when `maxStep` is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vec3{};
}

float PositiveAngle(float degrees) {
    const float angle = degrees - 360 * std::floor(degrees / 360);
    // -90 gives 270, but a tiny negative angle such as -1e-6 rounds to 360 as a float and has to
    // become 0.
    return angle < 360 ? angle : 0;
}

float SignedAngle(float degrees) {
    const float angle = PositiveAngle(degrees);
    return angle > 180 ? angle - 360 : angle;
}

// atan2 needs no unit vectors, and stays exact near 0 and 180 degrees, where an arc cosine loses
// digits.
float AngleBetween(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b))); }

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180 degrees.
    return glm::degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis, which is the cosine of the pitch and nears 0 when
    // looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, yaw and roll turn about the same axis: all of it counts as yaw.
    const bool upright = level > 1e-4f;
    const Vec3 radians{std::atan2(-m[2].y, level), upright ? std::atan2(m[2].x, m[2].z) : std::atan2(-m[0].z, m[0].x),
                       upright ? std::atan2(m[0].y, m[1].y) : 0};
    // Rounding must not turn 0 into 359.9999.
    const auto read = [](float angle) { return std::abs(angle) < 2e-6f ? 0 : PositiveAngle(glm::degrees(angle)); };
    return {read(radians.x), read(radians.y), read(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so another up is needed. Facing straight up takes {0, 0, -1},
    // which leaves x at {1, 0, 0}, as a pure pitch would.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Vec3{0, 0, -z.y} : Vec3{0, 1, 0}, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // Equal rotations return here for any limit from 0 up, so the division never sees an angle of
    // 0.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

// Gradient noise is 0 at whole coordinates; the slice at z = 0.5 lies between them, so whole x and
// y still vary.
float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, 0.5f, 0, 0, 0)); }
