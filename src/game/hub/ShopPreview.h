// The shop's preview: a character on a stage of its own, which only the preview camera sees.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

class PlayerPreview;
struct OutFitPreviewEvent;

/// Turns the preview character: slowly by itself, after the finger while one drags across it, and
/// towards the camera for a while when an item is tried on, so that the item can be seen.
class ShopPreviewTurner final : public Component, public PointerHandler {
public:
    static constexpr float kDegreesPerSecond = 24;
    /// Dragging the width of the preview turns the character about once around.
    static constexpr float kDegreesPerUnit = 0.9f;
    static constexpr float kShowSeconds = 2.5f;
    /// How quickly it comes round to show an item.
    static constexpr float kFacingRate = 8;

    Ref<SceneObject> figure;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override { held = false; }
    void OnOutFitPreView(const OutFitPreviewEvent& event);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Turn(float degrees);

    bool held = false;
    float yaw = 0;
    /// Where it turns to while it shows an item, and for how much longer.
    float showYaw = 0;
    float showing = 0;
};

/// The stage below `root`, hidden until the shop opens. Its camera draws into `target`.
PlayerPreview& BuildShopPreview(SceneObject& root, TexturePtr target);
