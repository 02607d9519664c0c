// Lengths are metres and grow with the emitting object's scale; directions follow its rotation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Math.h"

class ContentNode;
class Texture;

/// Each particle draws its own number from between the two.
struct Between {
    float low = 0;
    float high = low;
};

enum class ParticleShape : std::uint8_t { Dot, Puff, Star, Sparkle, Ring, Plus, Streak, Confetti, Cube };

/// How a particle is turned.
enum class ParticleFacing : std::uint8_t {
    Camera,
    Motion, ///< To the camera, with its top pointing the way it flies.
    Ground, ///< Lying flat.
    Tumble, ///< Spinning about an axis of its own, as cubes always do.
};

/// Where particles start, and which way they fly.
enum class EmitterArea : std::uint8_t {
    Sphere, ///< Inside the radius, outwards.
    Cone,   ///< On a level disc, up, within `spread` degrees.
    Circle, ///< Evenly round a level circle, outwards, tilted up by `spread` degrees.
    Box,    ///< Inside `box`, up, within `spread` degrees.
};

/// Everything about one kind of particle. In content, the members have the same names.
struct Emitter {
    /// Reads all but `picture`; throws ContentError. A Between is a number or a list of two, and a
    /// curve a list of values spread evenly over a particle's life.
    static Emitter Read(const ContentNode& node);

    /// Seconds from Play to the start.
    float delay = 0;
    /// How many are let go at the start.
    int burst = 0;
    /// How many follow each second, for `duration` seconds or, with `loop`, until stopped.
    float rate = 0;
    float duration = 0;
    bool loop = false;

    EmitterArea area = EmitterArea::Sphere;
    Vec3 offset;
    /// Euler angles that turn the area.
    Vec3 turn;
    float radius = 0;
    Vec3 box;
    float spread = 0;
    /// Whether living particles move with the object.
    bool local = false;

    Between life{1};
    Between speed;
    /// Downwards in the world, in metres a second squared.
    float gravity = 0;
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// Degrees a second round the object's y axis; for local particles only.
    float orbit = 0;

    ParticleShape shape = ParticleShape::Dot;
    /// Shown in place of the shape.
    std::shared_ptr<Texture> picture;
    ParticleFacing facing = ParticleFacing::Camera;
    /// The width.
    Between size{0.3f};
    /// The height for each unit of width.
    float stretch = 1;
    /// Degrees at birth, and degrees a second.
    Between angle;
    Between spin;
    /// Each particle takes one of these.
    std::vector<Color> colors{kWhite};
    /// Colours spread evenly over the life, which multiply the particle's own.
    std::vector<Color> tintOverLife;
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// Adds light to what is behind, in place of covering it.
    bool additive = false;
    /// Drawn that much nearer to the camera, so that a flash shows in front of the body it starts in.
    float pull = 0;
};
