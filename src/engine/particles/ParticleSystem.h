#pragma once

#include "engine/particles/Emitter.h"
#include "engine/particles/Ephemeral.h"

/// Lets go the particles of one emitter, in game time. An effect of several kinds has a system for
/// each on objects below the first, and Play and Stop reach them all. Switched off, it is cleared.
class ParticleSystem : public Ephemeral {
public:
    struct Particle {
        /// In the world, or relative to the object for a local emitter.
        Vec3 position;
        Vec3 velocity;
        /// What it tumbles about.
        Vec3 axis;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float life = 0;
    };
    enum class Remains { Fade, Clear };

    ParticleSystem() = default;
    explicit ParticleSystem(Emitter emitter) : emitter(std::move(emitter)) {}

    Emitter emitter;
    bool playOnEnable = true;
    /// Of systems in one place, the higher is drawn over the lower.
    int order = 0;

    /// Starts afresh, from wherever the object is at the end of this frame. Living particles stay.
    void Play();
    void Stop(Remains remains = Remains::Fade);
    /// Whether this system or one below it is emitting or has living particles.
    bool IsPlaying() const;
    /// This system's own.
    const std::vector<Particle>& Particles() const { return particles; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;
    void Draw(const View& view, TriangleStream& stream) const override;

    void Begin();
    void Emit(float seconds);
    void Spawn(int count, float overSeconds);
    void Move(Particle& particle, float seconds, Vec3 down) const;
    float Scale() const;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    /// Seconds since the delay ended.
    float elapsed = 0;
    /// The part of a particle that the rate has not yet paid out.
    float owed = 0;
};
