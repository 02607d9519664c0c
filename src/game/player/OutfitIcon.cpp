#include "game/player/OutfitIcon.h"

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Picture.h"
#include "game/player/CharacterModel.h"

namespace {

/// The picture shows the bone `shown` and all below it, but for the branch `hidden`.
struct Framing {
    std::string_view shown, hidden;
    /// The camera's pitch and yaw.
    Vec2 angles;
    /// Turning the figure, and not the camera, keeps the light on what is shown.
    float figureYaw = 0;
};

Framing FramingOf(AccessoryType type) {
    switch (type) {
    case AccessoryType::Hair: return {"Head", "", {10, 215}};
    case AccessoryType::Hat: return {"Head", "", {12, 205}};
    case AccessoryType::Face: return {"Head", "", {2, 188}};
    case AccessoryType::Bag: return {"Chest", "Head", {12, 205}, 180};
    case AccessoryType::Shirt: return {"Chest", "Head", {8, 195}};
    case AccessoryType::Trousers: return {"Hips", "Chest", {10, 205}};
    case AccessoryType::Skin: return {"Chest", "", {6, 198}};
    case AccessoryType::Premium: break;
    }
    return {"Body", "", {8, 202}};
}

/// The base figure as `dress` leaves it, showing only what the framing of `type` shows.
TexturePtr FramedFigure(AccessoryType type, std::function<void(CharacterModel&)> dress) {
    const Framing framing = FramingOf(type);
    const auto build = [=](SceneObject& stage) {
        CharacterModel& character = AddCharacter(stage, CharacterRole::Extra);
        dress(character);
        character.animator->Pose("idle");
        character.Object().SetLocalEuler({0, framing.figureYaw, 0});
        const SceneObject& shown = stage.Child(framing.shown);
        for (MeshRenderer* renderer : stage.FindAllInChildren<MeshRenderer>()) {
            if (!renderer->Object().IsBelow(shown)) renderer->SetEnabled(false);
        }
        if (!framing.hidden.empty()) stage.Child(framing.hidden).SetActive(false);
    };
    return PictureOf(build, {.angles = framing.angles});
}

} // namespace

TexturePtr OutfitIcon(AccessoryType type, int id) {
    return FramedFigure(type, [=](CharacterModel& character) { character.outFit->Wear(type, id); });
}

TexturePtr PaintedSkinIcon(AccessoryType type, Color skin) {
    return FramedFigure(type, [=](CharacterModel& character) { PaintSlot(character.Object(), "skin", skin); });
}
