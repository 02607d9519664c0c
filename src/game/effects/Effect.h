#pragma once

#include <cstdint>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"

enum class EffectType : std::uint8_t {
    Smoke,
    Blood,
    CartoonyBodySlam,
    SoulFrostDeath,
    Crack,
    KaPow,
    Pow,
    Zap,
    FireBall,
    Explosive,
    Spread,
    EmojiCool,
    EmojiCute,
    EmojiDerp,
    EmojiDisappointed,
    EmojiHappy,
    EmojiLaughCry,
    EmojiLaughSweatdrop,
    EmojiSilly,
    EmojiSmile,
    HitGreen,
};

/// A pooled particle effect, which can end by itself and return to its pool.
class Effect : public Component {
public:
    EffectType Type() const { return effectType; }

    /// Stops the particles, clearing them with `clearParticle`, and clears the trail.
    void StopEmitting();
    /// Stops emitting, and returns to the pool once the particles have had time to fade.
    void WaitAndDestroyEffect() { StartSequence(CoWaitToDestroy()); }
    /// Returns to the pool at once.
    virtual void DestroyEffect();

    EffectType effectType = EffectType::Smoke;
    Ref<ParticleSystem> particleSystem;
    Ref<Trail> trail;
    /// Whether it vanishes at its end, in place of fading for `waitToStopTime`.
    bool clearParticle = false;
    float waitToStopTime = 0.5f;
    /// Whether it ends `waitToDestroyTime` after it was taken. A looping one never does.
    bool seftDestroy = false;
    float waitToDestroyTime = 0;
    bool isLoop = false;

protected:
    void OnCreate() override { rootScale = Object().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { StopEmitting(); }
    virtual Sequence WaitToDestroy();

private:
    Sequence CoWaitToDestroy();

    Vec3 rootScale{1};
};
