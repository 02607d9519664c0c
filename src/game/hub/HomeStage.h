#pragma once

#include "engine/scene/Component.h"

class Camera;

/// The island behind the home screen. It is there, with the player on it, whenever no mode's scene is,
/// and for that time it takes the place of the follow camera and the touch controls.
class HomeStage final : public Component {
public:
    Ref<SceneObject> island, touchControls;
    Ref<Camera> camera;
    /// Where the player stands.
    Ref<SceneObject> pedestal;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void SetShown(bool shown);
};
