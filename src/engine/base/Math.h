// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees. Euler angles are
// applied z, x, y; a positive pitch looks down and a positive yaw turns right.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Vectors start at zero; rotations and matrices start as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kDown{0, -1, 0};
inline const Vec3 kForward{0, 0, 1};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// `from` at 0, `to` at 1, and on beyond both.
template <class T> T LerpUnclamped(const T& from, const T& to, float t) { return from + (to - from) * t; }
/// `from` at 0 and below, `to` at 1 and above.
template <class T> T Lerp(const T& from, const T& to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, clamped to 0..1.
float InverseLerp(float from, float to, float value);

/// Steps towards the target by at most `maxStep`, and never past it.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// The same angle in 0 to 360.
float PositiveAngle(float degrees);
/// The same angle in -180 to 180.
float SignedAngle(float degrees);
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);
/// The yaw that faces along a direction, in -180 to 180.
float YawOf(Vec3 direction);

Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Pitch, yaw and roll, each in 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that points z along `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest way between two rotations, with `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Smooth noise in 0..1.
float PerlinNoise(float x, float y);
