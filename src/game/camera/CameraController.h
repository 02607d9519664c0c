#pragma once

#include "game/camera/TouchField.h"

/// A bare drag-to-orbit for a camera that follows nobody.
class CameraController : public Component {
public:
    float sensivity = 0.2f;
    /// The limits of the pitch.
    float minX = -30, maxX = 70;
    /// Yaw and pitch.
    float xInput = 0, yInput = 0;
    Ref<TouchField> touchField;
    Ref<SceneObject> cameraRoot;

private:
    void OnUpdate() override {
        xInput += touchField->TouchDist.x * sensivity;
        yInput = std::clamp(yInput + touchField->TouchDist.y * sensivity, minX, maxX);
        cameraRoot->SetEuler({yInput, xInput, 0});
    }
};
