// The one camera rig of all modes. From the outside in: the pivot (this object), `po`, `p1`, `tilt`, `cam`.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "framework/core/Singleton.h"
#include "game/Forward.h"

class Camera;
class Leaves;

enum class CameraType : std::uint8_t { ThirdView, FirstView, TopView };

/// Keeps the camera in front of whatever stands between it and its target.
class CameraCollider final : public Component {
public:
    void SetTarget(SceneObject& target);
    void setDisMaxBike();

    Ref<FollowPlayer> followPlayer;
    Ref<SceneObject> _target, _cam;
    LayerMask _layerMask = 0;
    float dis_min = 0.3f;
    float dis_max = 6;
    /// Added to the distance.
    float offer = 0;
    bool isCamCut = false;
    /// Whether the camera has come so close that the player's model is hidden.
    bool IsPlayerHidden() const { return playerHidden; }

private:
    void OnLateUpdate() override;
    /// Hides the player's model while the camera is closer than its size, and shows it again once the camera
    /// is well clear, so that it does not blink at the edge.
    void HideCloseTarget(float distance);
    /// Fades the leaves that the camera has come among and those given, and brings back those it has left.
    void SeeThroughLeaves(std::vector<Leaves*> between = {});

    bool playerHidden = false;
    std::vector<Ref<Leaves>> faded;
};

class FollowPlayer final : public Singleton<FollowPlayer> {
public:
    /// The rig's template.
    static void Build(SceneObject& object);

    /// Swings in behind the target.
    void SetInfo();
    void SetTarget(SceneObject& newTarget);
    void SetCamType(CameraType type);
    void ResetCamType() { SetCamType(CameraType::ThirdView); }
    /// Ends the win shot.
    void ResetCam();
    /// Looks along that yaw, from a little higher.
    void ResetCam(Vec3 euler);
    /// Cuts to the win shot.
    void OnWin();
    void SetP1(Vec3 position) { p1->SetLocalPosition(position); }
    void ResetP1() { SetP1({}); }

    CameraType CamType = CameraType::ThirdView;
    Ref<TouchField> _touchField;
    Ref<CameraCollider> _cameraCollider;
    Ref<Camera> _camera;
    Ref<SceneObject> target, po, p1, tilt, cam;
    /// The share of the way to the target that each frame covers.
    float smooth_speed = 1;
    /// Degrees for each unit of drag.
    float speedRotate = 0.25f;
    float speedPan = 2.5f;
    /// The limits of the pivot's pitch.
    float minY = -30, maxY = 85;
    /// The camera's local z in the top view.
    float fieldOfView = -40;
    /// By CameraType.
    std::array<LayerMask, 3> cullingMask{};

private:
    void Init() override {}
    // After everything that moves the target.
    int ExecutionOrder() const override { return 100; }
    void OnStart() override;
    void OnUpdate() override;
    void Follow();
    void Turn();
    void Pan();
};
