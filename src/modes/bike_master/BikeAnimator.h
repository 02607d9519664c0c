// The rider on the bike: its animation driver, the pose that keeps it on the saddle, the bars and the
// pedals, and the sounds of the ride. All three live on the bike's object and read its controller.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Animator;
class AudioSource;
class Constraint;
class PlayerOutFit;

namespace PedalkitScripts {
class BicycleController;
}

/// Drives the rider's animator through the outfit, whose animator it follows when the figure changes.
class BikeAnimator final : public Component {
public:
    static constexpr std::string_view SPEED_PARAM = "Speed";
    static constexpr std::string_view IS_IDLE_PARAM = "IsIdle";
    static constexpr std::string_view IS_FAST_PEDALING_PARAM = "IsFastPedaling";
    static constexpr std::string_view IS_UMBRELLA_PARAM = "IsUmbrella";
    /// The clips' layer of riding.
    static constexpr int kRiderLayer = 4;

    void StartBike(float speed);
    void StopBike();
    void Jump(bool isJumping);
    void SetUmbrellaMode(bool isUmbrellaActive);
    void OnChangeAnimator(Animator& newAnimator);

    Ref<Animator> animator;
    Ref<PlayerOutFit> outFit;
    float currentSpeed = 0;
    float smoothingSpeed = 5;
    bool isIdle = true;
    bool isNormalPedaling = false;
    bool isFastPedaling = false;
    bool isUmbrellaFlying = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Weights between their least and their most.
struct WeightRange {
    float min = 0;
    float max = 1;
    float Clamp(float value) const { return std::clamp(value, min, max); }
};

struct NoiseProperties {
    bool useNoise = true;
    float noiseRange = 0.04f;
    float speedScale = 2;
};

struct BodyDampingProperties {
    bool useBodyDamping = true;
    float chestDampAmount = 1;
    float chestDampTime = 6;
    float hipDampAmount = 1;
    float hipDampTime = 8;
    float chestCurveIn = 20;
    float impactIntensity = 1;
    float impactDamping = 0.2f;
};

/// Bends the rider toward five targets that it moves with the ride: the hips on the saddle, the chest
/// leaning into bends and sitting up for a hop, the head looking ahead, and the feet on the pedals.
/// Distances are metres in the bike's frame.
class ProceduralIKHandler final : public Component {
public:
    Ref<PedalkitScripts::BicycleController> bicycleController;
    Ref<SceneObject> hipIKTarget, chestIKTarget, headIKTarget, leftFootIKTarget, rightFootIKTarget;
    Ref<Constraint> chestRange, hipRange, headRange;
    WeightRange chestIKRange{0.6f, 1}, hipIKRange{0.8f, 1}, headIKRange{0.5f, 1};
    float hipVerticalOscillation = 0.03f;
    float hipMovementAggression = 1;
    float hipHorizontalCounterRotation = 0.5f;
    float chestVerticalOscillation = 0.02f;
    float chestHorizontalCounterRotation = 0.5f;
    float chestMovementAggression = 1;
    float centered = 0.3f;
    NoiseProperties noiseProperties;
    BodyDampingProperties bodyDampingProperties;

    // Working values.
    float hVOsc = 0, hHCOsc = 0, cHCOsc = 0, cVOsc = 0;
    Vec3 hipOffset{}, chestOffset{}, headOffset{};
    float animatedNoise = 0, perlinNoise = 0, randomTime = 1, noiseClock = 0;
    float dampedChest = 0, dampedHip = 0, lastChestY = 0, lastHipY = 0;
    float impact = 0, impactVelocity = 0;
    Vec3 impactDirection{};
    float distanceToAlignmentZ = 0, distanceToAlignmentX = 0;
    float initialHipVerticalOscillation = 0;
    float initialChestPitch = 0, initialHipPitch = 0;
    float bunnyHopCounterWeight = 0, delayBunnyHopCounterWeight = 0;
    float stuntModeBody = 1, stuntModeRotation = 0;
    Vec3 stuntModeHead{};
    Vec3 velocity{};
    float wheelieFactor = 0;
    Quat leftFootRotation{1, 0, 0, 0}, rightFootRotation{1, 0, 0, 0};

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void Noise();
    void Damping();
};

/// The ride's sound: pedalling while the stick pushes on, the free wheel's ticking while it coasts, and
/// the knocks of hard landings.
class BicycleSounds final : public Component {
public:
    Ref<AudioSource> pedallingAudioSource, freeWheelAudioSource, bodyHitAudioSource, tyreHitFAudioSource,
        tyreHitRAudioSource;
    float fHitCoolDown = 0, rHitCoolDown = 0, bHitCoolDown = 0, hopCoolDown = 0;
    Ref<PedalkitScripts::BicycleController> bicycleController;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Landing();

    bool wasAirborne = false;
    float fallSpeed = 0;
};
