// The sounds of a ride on the bike. They live on the bike's object and read its controller.
#pragma once

#include "engine/scene/Component.h"

class AudioSource;

namespace PedalkitScripts {
class BicycleController;
}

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
