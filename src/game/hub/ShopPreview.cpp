/*
 * Sets up a stage with a character, a pedestal and a camera that draws into a texture, and turns
 * that character frame by frame. A finger on the preview comes first, then an item being shown,
 * then the slow idle turn. All of them go through Turn, which adds to the yaw and hands it to the
 * figure. Trying on an item only sets a direction and a countdown, which OnUpdate then works off.
 */
#include "game/hub/ShopPreview.h"

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "game/data/Tags.h"
#include "game/events/GameEvents.h"
#include "game/player/CharacterModel.h"

namespace {
/// Far below everything, so that no scene's shadows reach it.
constexpr Vec3 kStagePosition{0, -400, 0};
constexpr float kFieldOfView = 28;
} // namespace

void ShopPreviewTurner::OnPointerDown(const PointerEventData& event) {
    // A press by key has no finger to drag with, so it does not stop the turning.
    held = event.pointerId != PointerEventData::kKeyPointer;
}

void ShopPreviewTurner::OnPointerDrag(const PointerEventData& event) {
    Turn(-event.delta.x / Canvas::PixelsPerUnit() * kDegreesPerUnit);
}

void ShopPreviewTurner::OnEnable() { EventManager::Instance().AddListener(*this, &ShopPreviewTurner::OnOutFitPreView); }

void ShopPreviewTurner::OnDisable() {
    EventManager::Instance().RemoveListener(*this, &ShopPreviewTurner::OnOutFitPreView);
}

// A bag is worn on the back.
void ShopPreviewTurner::OnOutFitPreView(const OutFitPreviewEvent& event) {
    showYaw = event.type == AccessoryType::Bag ? 180 : 0;
    showing = kShowSeconds;
}

// The shop can be open while the game is paused.
void ShopPreviewTurner::OnUpdate() {
    const float seconds = Time::Delta(Clock::Real);
    if (held) {
        // A touch ends the showing for good; after release the idle turn goes on from wherever the
        // finger left it.
        showing = 0;
    } else if (showing > 0) {
        showing -= seconds;
        // The shorter way round, from -180 to 180: at a yaw of 350, facing 0 takes +10 and not
        // -350.
        const float way = std::remainder(showYaw - yaw, 360.0f);
        // The cap stops a long frame from overshooting: at 0.2 seconds the rate gives 1.6, which
        // becomes 1.
        Turn(way * std::min(1.0f, kFacingRate * seconds));
    } else {
        Turn(kDegreesPerSecond * seconds);
    }
}

void ShopPreviewTurner::Turn(float degrees) {
    yaw = std::fmod(yaw + degrees, 360.0f);
    if (figure) figure->SetLocalEuler({0, yaw, 0});
}

PlayerPreview& BuildShopPreview(SceneObject& root, TexturePtr target) {
    SceneObject& stage = root.AddChild("PlayerPreview", kStagePosition).SetActive(false);
    auto& preview = stage.Add<PlayerPreview>();
    AddModel(stage, "shop_pedestal");
    preview.playerOutFit = AddCharacter(stage, CharacterRole::Preview).outFit;

    SceneObject& eye = stage.AddChild("Camera", {0, 1.78f, 6.8f}).SetLocalEuler({4, 180, 0});
    auto& camera = eye.Add<Camera>();
    camera.target = std::move(target);
    camera.fieldOfView = kFieldOfView;
    camera.cullingMask = MaskOf(Layer::Preview);
    camera.lighting = Lighting::Studio();
    camera.background = kClear;
    // Has to follow the adding of the children, so that the pedestal and the character get the
    // layer that the camera's mask lets through.
    stage.SetLayerWithChildren(Layer::Preview);
    return preview;
}
