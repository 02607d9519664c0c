/*
 * Simulates and draws the particles of one emitter. Begin arms the burst and the delay and wakes
 * the system; from then on Advance moves the living particles, emits new ones and erases the
 * expired, until it has nothing left and goes to sleep. Particles of a local emitter stay in the
 * object's space and are taken to the world in Draw, while others are converted once, in Spawn.
 * Scale and rotation must be applied in just one of those two places.
 */
#include "engine/particles/ParticleSystem.h"

#include <utility>

#include "engine/base/Local.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleCanvas.h"

namespace {

/// Beyond this distance from the camera a system is not drawn.
constexpr float kFarthest = 120;
// Moves only the point the group is sorted by: order 3 sorts it 3 centimetres nearer to the
// camera, with the particles left where they are.
constexpr float kMetresPerOrder = 0.01f;

/// Apart from the game's generator, so that no effect changes how a round goes.
struct Chance : RandomGenerator {
    float Draw(Between range) { return Range(range.low, range.high); }
    // The small upward offset keeps a point at the very centre from being normalized as a zero
    // vector.
    Vec3 Direction() { return Normalized(InsideUnitSphere() + Vec3{0, 1e-3f, 0}); }
    // The square root spreads the directions about evenly over the cone; a plain random angle
    // would crowd them round its axis.
    Vec3 UpWithin(float degrees) { return Euler(degrees * std::sqrt(Value()), Range(0.0f, 360.0f), 0) * kUp; }
};

struct Start {
    Vec3 position;
    Vec3 direction;
};

/// `share` runs from 0 to 1 over the particles that start together.
Start StartOf(const Emitter& emitter, float share, Chance& chance) {
    switch (emitter.area) {
    case EmitterArea::Sphere: {
        const Vec3 direction = chance.Direction();
        // The cube root makes the distance from the centre even by volume, since most of a
        // sphere's volume lies near its surface.
        return {direction * emitter.radius * std::cbrt(chance.Value()), direction};
    }
    case EmitterArea::Cone: {
        const Vec2 point = chance.InsideUnitCircle() * emitter.radius;
        return {{point.x, 0, point.y}, chance.UpWithin(emitter.spread)};
    }
    case EmitterArea::Circle:
        return {Euler(0, share * 360, 0) * kForward * emitter.radius,
                Euler(-emitter.spread, share * 360, 0) * kForward};
    case EmitterArea::Box:
        return {(Vec3{chance.Value(), chance.Value(), chance.Value()} - 0.5f) * emitter.box,
                chance.UpWithin(emitter.spread)};
    }
    return {};
}

float Over(const Curve& curve, float t) { return curve.IsEmpty() ? 1 : curve.Evaluate(t); }

Color Over(const std::vector<Color>& colors, float t) {
    if (colors.empty()) return kWhite;
    // With three colours, t = 0.75 gives place 1.5, halfway between the second and the third. At t
    // = 1 the index is already the last, so the next one is clamped.
    const float place = t * float(colors.size() - 1);
    const std::size_t index = std::size_t(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - float(index));
}

/// The rotation whose x and y span the particle's picture.
Quat FacingOf(ParticleFacing facing, const ParticleSystem::Particle& particle, Vec3 velocity, Quat camera) {
    switch (facing) {
    case ParticleFacing::Camera: return camera * AngleAxis(particle.angle, kForward);
    case ParticleFacing::Motion: {
        // In the camera's space the depth can be dropped, and the angle is 0 for motion straight
        // up the screen.
        const Vec3 seen = glm::conjugate(camera) * velocity;
        return camera * AngleAxis(glm::degrees(std::atan2(-seen.x, seen.y)), kForward);
    }
    case ParticleFacing::Ground: return Euler(90, particle.angle, 0);
    case ParticleFacing::Tumble: return AngleAxis(particle.angle, particle.axis);
    }
    return {};
}

} // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>()) {
        if (system->IsLive()) system->Begin();
    }
}

void ParticleSystem::Stop(Remains remains) {
    for (ParticleSystem* system : Object().FindAllInChildren<ParticleSystem>(Search::All)) {
        system->emitting = false;
        if (remains == Remains::Clear) system->particles.clear();
    }
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Object().FindAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->emitting || !system->particles.empty();
    });
}

void ParticleSystem::OnEnable() {
    Ephemeral::OnEnable();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    // The burst is only marked here and let go in Emit, once the delay is over. A negative elapsed
    // time counts that delay down.
    emitting = burstDue = true;
    elapsed = -emitter.delay;
    owed = 0;
    Wake();
}

float ParticleSystem::Scale() const { return Object().WorldScale().y; }

bool ParticleSystem::Advance(float seconds) {
    // A local particle falls in the object's space, so down is turned into it, and the scale comes
    // in with Draw. In the world the scale has to be applied here.
    const Vec3 down = emitter.local ? glm::conjugate(Object().Rotation()) * kDown : kDown * Scale();
    for (Particle& particle : particles) Move(particle, seconds, down);
    // Comes after the moves, because Spawn already moves new particles through their own part of
    // the frame.
    if (emitting) Emit(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    return emitting || !particles.empty();
}

void ParticleSystem::Move(Particle& particle, float seconds, Vec3 down) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    // Dividing by the drag, rather than subtracting it, can never turn the motion round, however
    // long the frame. A drag of 2 over half a second halves the speed.
    particle.velocity = (particle.velocity + down * emitter.gravity * seconds) / (1 + emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    if (emitter.orbit != 0) particle.position = AngleAxis(emitter.orbit * seconds, kUp) * particle.position;
}

void ParticleSystem::Emit(float seconds) {
    // Time before the end of the delay earns nothing: going from -0.05 to 0.05 pays for 0.05
    // seconds only.
    const float from = std::max(elapsed, 0.0f);
    elapsed += seconds;
    if (elapsed < 0) return;
    // The burst spans no time, so all of it starts at age 0.
    if (std::exchange(burstDue, false)) Spawn(emitter.burst, 0);

    // Must be settled before the next line, which pays the last frame only up to the duration:
    // with a duration of 1, a frame from 0.95 to 1.05 earns 0.05 seconds.
    emitting = emitter.loop || elapsed < emitter.duration;
    owed += emitter.rate * ((emitting ? elapsed : emitter.duration) - from);
    // The fraction is carried over, or low rates would emit nothing: 10 a second earns 0.16 in a
    // frame of 0.016 seconds, and so a particle about every seventh frame.
    const int count = int(owed);
    owed -= float(count);
    Spawn(count, seconds);
}

void ParticleSystem::Spawn(int count, float overSeconds) {
    if (count <= 0) return;
    Chance& chance = Local<Chance>();
    const Quat turn = Euler(emitter.turn);
    // A random beginning keeps successive groups on a circle from starting at the same angles. The
    // shares may run past 1, which only goes round the circle again.
    const float firstShare = chance.Value();
    for (int i = 0; i < count; ++i) {
        const Start start = StartOf(emitter, firstShare + float(i) / float(count), chance);
        Particle particle{.position = emitter.offset + turn * start.position,
                          .velocity = turn * start.direction * chance.Draw(emitter.speed),
                          .axis = chance.Direction(),
                          .color = chance.Pick(emitter.colors),
                          .size = chance.Draw(emitter.size),
                          .angle = chance.Draw(emitter.angle),
                          .spin = chance.Draw(emitter.spin),
                          .life = chance.Draw(emitter.life)};
        // From here on these particles no longer follow the object, so its place, rotation and
        // scale at birth are fixed into them.
        if (!emitter.local) {
            particle.position = Object().ToWorldPoint(particle.position);
            particle.velocity = Object().Rotation() * particle.velocity * Scale();
            particle.size *= Scale();
        }
        // Spread over the frame, or a slow frame would show as a clump.
        Move(particle, overSeconds * float(i) / float(count), {});
        particles.push_back(particle);
    }
}

void ParticleSystem::Draw(const View& view, TriangleStream& stream) const {
    // Measured from the object, so particles that it left behind in the world disappear along with
    // it.
    if (particles.empty() || Distance(Position(), view.position) > kFarthest) return;
    const float scale = Scale();
    const Vec3 sortedAt = Position() - view.Forward() * float(order) * kMetresPerOrder;
    ParticleCanvas canvas(view, stream, sortedAt, emitter.picture, emitter.additive);
    const bool isCube = emitter.shape == ParticleShape::Cube;
    const ParticleFacing facing = isCube ? ParticleFacing::Tumble : emitter.facing;
    for (const Particle& particle : particles) {
        // Advance has erased whatever reached its life, so t stays below 1 here. An emitter built
        // in code needs a life above 0 too.
        const float t = particle.age / particle.life;
        const Color color = particle.color * Over(emitter.tintOverLife, t);
        // World particles had the scale put into their size at birth; applying it again would
        // square it.
        const float width = particle.size * Over(emitter.sizeOverLife, t) * (emitter.local ? scale : 1);
        const Vec3 velocity = emitter.local ? Object().Rotation() * particle.velocity : particle.velocity;
        canvas.Add({.centre = emitter.local ? Object().ToWorldPoint(particle.position) : particle.position,
                    .rotation = FacingOf(facing, particle, velocity, view.rotation),
                    .size = {width, width * emitter.stretch},
                    .color = color.WithAlpha(color.a * Over(emitter.alphaOverLife, t)),
                    .pull = emitter.pull * scale,
                    .shape = emitter.shape});
    }
}
