// The rider's animation on the bike: pedalling, coasting, hops and the umbrella. It lives on the bike's
// object beside the rider's pose (ProceduralIKHandler) and the ride's sounds (BicycleSounds).
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Animator;
class PlayerOutFit;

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
