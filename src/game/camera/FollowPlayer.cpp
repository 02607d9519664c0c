#include "game/camera/FollowPlayer.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/camera/TouchField.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/scenery/SolidParts.h"

namespace {
constexpr float kStartPitch = 35;
constexpr float kCheckpointPitch = 45;
constexpr float kInnerPitch = -30;
/// With the two above, the view starts 20 degrees below level: enough to see where a jump lands.
constexpr float kTilt = 15;
constexpr float kWalkingDistance = 6;
constexpr float kRidingDistance = 3.27f;
constexpr float kNearViewSize = 5.5f;
/// Half the height, in metres, that the top view shows: enough for a plot, with the player and a piece of
/// furniture large enough to be made out.
constexpr float kTopViewSize = 7;
constexpr float kWallClearance = 0.3f;
/// Leaves this near the player, or between the player and the camera, fade to this much, over this time,
/// and come back once they are clear. Those that the camera comes to fade from a little farther, so that
/// they are faint by the time it is among them.
constexpr float kLeavesNear = 0.5f;
constexpr float kLeavesAhead = 1.0f;
constexpr float kLeavesSeenAmong = 0.2f;
constexpr float kLeavesFadeSeconds = 0.15f;
/// Nearer than this the camera would look into the player's head or body.
constexpr float kHideWithin = 1.0f;
/// The player's model comes back only this far out.
constexpr float kShowBeyond = 1.4f;
/// Those that reach into a ball, each once.
std::vector<Leaves*> LeavesAround(Vec3 centre, float radius, std::vector<Leaves*> found = {}) {
    for (Collider* crown : Physics::OverlapSphere(centre, radius, {MaskOf(Layer::Crown)})) {
        Leaves* leaves = crown->Object().Find<Leaves>();
        if (leaves && std::ranges::find(found, leaves) == found.end()) found.push_back(leaves);
    }
    return found;
}
} // namespace

void FollowPlayer::Build(SceneObject& object) {
    auto& rig = object.Add<FollowPlayer>();
    rig.po = object.AddChild("po");
    rig.p1 = rig.po->AddChild("p1");
    rig.tilt = rig.p1->AddChild("Tilt");
    rig.cam = rig.tilt->AddChild("Camera").SetTag(Tag::MainCamera);
    rig._camera = rig.cam->Add<Camera>();
    const LayerMask world = ~MaskOf(Layer::Preview);
    rig.cullingMask = {world, world & ~MaskOf(Layer::Player), world};

    auto& collider = object.Add<CameraCollider>();
    collider.followPlayer = rig;
    collider._cam = rig.cam;
    rig._cameraCollider = collider;
    rig.ResetCamType();
}

void FollowPlayer::OnStart() {
    if (!_touchField) _touchField = Game::Ui().touchField;
}

void FollowPlayer::SetInfo() {
    Object().SetLocalEuler({kStartPitch, target ? target->EulerAngles().y : 0, 0});
    po->SetLocalRotation({});
}

void FollowPlayer::SetTarget(SceneObject& newTarget) {
    target = newTarget;
    _cameraCollider->SetTarget(newTarget);
    if (Game::Type() == GameType::BikeMaster) return _cameraCollider->setDisMaxBike();
    _cameraCollider->dis_max = kWalkingDistance;
    _cameraCollider->_layerMask = MaskOf(Layer::Default);
}

void FollowPlayer::SetCamType(CameraType type) {
    CamType = type;
    const bool fromAbove = type == CameraType::TopView;
    _camera->cullingMask = cullingMask[std::size_t(type)];
    if (_cameraCollider->IsPlayerHidden()) _camera->cullingMask &= ~MaskOf(Layer::Player);
    _camera->orthographic = fromAbove;
    _camera->orthographicSize = fromAbove ? kTopViewSize : kNearViewSize;
    cam->SetLocalPosition({0, 0, fromAbove ? fieldOfView : 0});
    tilt->SetLocalEuler({fromAbove ? 0 : kTilt, 0, 0});
}

void FollowPlayer::ResetCam() {
    if (Player* player = Game::FindPlayer()) player->virtuarCamWin->SetActive(false);
    cam->SetLocalPosition({}).SetLocalRotation({});
}

void FollowPlayer::ResetCam(Vec3 euler) {
    Object().SetEuler({kCheckpointPitch, euler.y, 0});
    po->SetLocalRotation({});
}

void FollowPlayer::OnWin() {
    if (Player* player = Game::FindPlayer()) player->virtuarCamWin->SetActive(true);
}

void FollowPlayer::OnUpdate() {
    if (CamType == CameraType::TopView) return Pan();
    if (!target) return;
    Follow();
    Turn();
    p1->SetLocalEuler({kInnerPitch, 0, 0});
}

void FollowPlayer::Follow() {
    if (Game::Type() == GameType::Ironward) {
        Object().SetPosition(target->Position());
        if (Game::Player().WeaponType == WeaponType::BazookaFruit) po->SetLocalPosition(kUp);
    } else {
        po->SetLocalPosition({});
        Object().SetPosition(Lerp(Position(), target->Position(), smooth_speed));
    }
}

void FollowPlayer::Turn() {
    const Vec2 turn = _touchField->TouchDist * speedRotate;
    const Vec3 angles = Object().LocalEuler();
    Object().SetLocalEuler({std::clamp(SignedAngle(angles.x) + turn.y, minY, maxY), angles.y + turn.x, 0});
}

void FollowPlayer::Pan() {
    p1->SetLocalPosition({}).SetLocalRotation({});
    po->SetLocalPosition({});
    Object().SetLocalEuler({90, 0, 0});
    if (Input::Pointers().empty()) return;
    const Vec2 drag = Input::Pointers().front().delta / Canvas::PixelsPerUnit();
    Object().Translate(Vec3{-drag.x, 0, -drag.y} * speedPan * Time::Delta());
}

void CameraCollider::SetTarget(SceneObject& target) {
    _target = target;
    _cam->SetLocalRotation({});
}

void CameraCollider::setDisMaxBike() {
    dis_max = kRidingDistance;
    _layerMask = MaskOf(Layer::Player);
}

void CameraCollider::OnLateUpdate() {
    if (!_target || isCamCut || followPlayer->CamType != CameraType::ThirdView) {
        HideCloseTarget(kShowBeyond);
        SeeThroughLeaves();
        if (_target && !isCamCut && followPlayer->CamType == CameraType::FirstView) _cam->SetLocalPosition({});
        return;
    }

    // The way back is felt from where the camera would sit at no distance, which an offset may have moved.
    const auto wall = Physics::SphereCast(_cam->Parent()->Position(), kWallClearance, -_cam->Forward(), dis_max,
                                          {_layerMask, Triggers::Ignore});
    const float room = wall ? wall->distance : dis_max;
    // It eases out, but comes in at once: easing would show the inside of the wall.
    const float distance = std::min(room, Lerp(std::abs(_cam->LocalPosition().z), room, 0.5f));
    const float kept = std::clamp(distance, dis_min, dis_max) + offer;
    _cam->SetLocalPosition({0, 0, -kept});
    HideCloseTarget(kept);
    // Leaves are no wall: coming in before them would swing the camera in and out under every tree. It looks
    // through them instead, those round the player's head and the first on the way back to the camera.
    const Vec3 head = _target->Position(), way = _cam->Position() - head;
    std::vector<Leaves*> between = LeavesAround(head, kLeavesNear);
    const auto crown =
        Physics::SphereCast(head, kWallClearance, way, Length(way), {MaskOf(Layer::Crown), Triggers::Include});
    if (Leaves* leaves = crown ? crown->collider->Object().Find<Leaves>() : nullptr) {
        if (std::ranges::find(between, leaves) == between.end()) between.push_back(leaves);
    }
    SeeThroughLeaves(std::move(between));
}

void CameraCollider::SeeThroughLeaves(std::vector<Leaves*> between) {
    std::vector<Leaves*> around = std::move(between);
    if (followPlayer->CamType == CameraType::ThirdView) around = LeavesAround(_cam->Position(), kLeavesAhead, around);
    for (Leaves* leaves : around) {
        if (std::ranges::none_of(faded, [&](const Ref<Leaves>& f) { return f.Get() == leaves; })) {
            faded.emplace_back(*leaves);
        }
    }
    const float step = Time::Delta() / kLeavesFadeSeconds;
    for (const Ref<Leaves>& leaves : faded) {
        if (!leaves) continue;
        const bool among = std::ranges::find(around, leaves.Get()) != around.end();
        leaves->SetSeen(MoveTowards(leaves->Seen(), among ? kLeavesSeenAmong : 1.0f, step));
    }
    std::erase_if(faded, [](const Ref<Leaves>& leaves) { return !leaves || leaves->Seen() >= 1; });
}

void CameraCollider::HideCloseTarget(float distance) {
    const Player* player = Game::FindPlayer();
    const bool onPlayer = _target && player && player->pointLookAt && &*player->pointLookAt == &*_target;
    const bool hide = onPlayer && distance < (playerHidden ? kShowBeyond : kHideWithin);
    if (hide == playerHidden) return;
    playerHidden = hide;
    Camera& camera = *followPlayer->_camera;
    const LayerMask shown = followPlayer->cullingMask[std::size_t(followPlayer->CamType)];
    camera.cullingMask = hide ? shown & ~MaskOf(Layer::Player) : shown;
}
