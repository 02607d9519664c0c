#include "game/player/OutfitIcon.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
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

} // namespace

TexturePtr OutfitIcon(AccessoryType type, int id) {
    const Framing framing = FramingOf(type);
    const auto build = [=](SceneObject& stage) {
        const CharacterModel& character = AddCharacter(stage, CharacterRole::Extra);
        character.outFit->Wear(type, id);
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
