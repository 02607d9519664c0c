// Wings, which the Craft Haven HUD offers for a rewarded ad. While they are on, the player floats free of
// gravity and rises or sinks with the flight buttons. Model i belongs to the premium outfit with id i.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/events/GameEvents.h"

class PlayerWing final : public Component {
public:
    /// Wings off, and the HUD's jump and wing offer back.
    void SetInfo();
    void ActiveFalseAllWing();
    /// On, or off again.
    void UseWing();
    void OnChangeWings(int id);
    void ChangeOutFit(const OutFitChangeEvent& e);

    std::vector<Ref<SceneObject>> listWings;
    bool isUseWing = false;
    /// Up and down while flying, in metres a second, as the flight buttons ask.
    float climb = 0;
    static constexpr float kClimbSpeed = 5;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
};
