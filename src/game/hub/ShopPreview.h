// The shop's preview: a character on a stage of its own, which only the preview camera sees.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Control.h"

class PlayerPreview;

/// Turns the preview character: slowly by itself, and after the finger while one drags across it.
class ShopPreviewTurner final : public Component, public PointerHandler {
public:
    static constexpr float kDegreesPerSecond = 24;
    /// Dragging the width of the preview turns the character about once around.
    static constexpr float kDegreesPerUnit = 0.9f;

    Ref<SceneObject> figure;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override { held = false; }

private:
    void OnUpdate() override;
    void Turn(float degrees);

    bool held = false;
    float yaw = 0;
};

/// The stage below `root`, hidden until the shop opens. Its camera draws into `target`.
PlayerPreview& BuildShopPreview(SceneObject& root, TexturePtr target);
