/*
 * Shows one outfit item on a character's bones through mesh renderers that are kept and used
 * again. A UnitView remembers its item and whether it is shown; when either changes, Refresh has
 * the MaterialUnit build the item or hide it. Shapes of the skin slot take the character's shared
 * material, so a new color there reaches every view.
 */
#include "game/player/UnitView.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/render/Model.h"

namespace {
const std::string kSkinSlot = "skin";
}

std::string OutfitModelName(AccessoryType type, int id) { return fmt::format("{}_{}", EnumName(type), id); }

void MaterialUnit::Show(const ModelData& item, SceneObject& body, const MaterialPtr& skin) {
    // Frees all renderers first, so that FreeRendererOn can hand them out again.
    Hide();
    const MaterialPtr plain = Material::Plain(kWhite);
    for (const ModelBone& bone : item.bones) {
        for (const ModelPart& part : bone.parts) {
            // A bone without a name stands for the body object itself.
            MeshRenderer& renderer = FreeRendererOn(bone.name.empty() ? body : body.Child(bone.name));
            renderer.mesh = part.mesh;
            renderer.slot = part.slot;
            renderer.material = part.slot == kSkinSlot ? skin : plain;
            renderer.SetEnabled(true);
        }
    }
}

void MaterialUnit::Hide() {
    for (const Ref<MeshRenderer>& renderer : skinnedMeshRenderers) renderer->SetEnabled(false);
}

MeshRenderer& MaterialUnit::FreeRendererOn(SceneObject& bone) {
    for (const Ref<MeshRenderer>& renderer : skinnedMeshRenderers) {
        // A renderer is free only while disabled and only for its own bone. If the last item had
        // one part on a bone and the next has three, one renderer is used again and two are added.
        if (!renderer->IsEnabled() && &renderer->Object() == &bone) return *renderer;
    }
    return *skinnedMeshRenderers.emplace_back(bone.Add<MeshRenderer>());
}

void UnitView::SetSkin(AccessoryType type, int index) {
    const std::string name = OutfitModelName(type, index);
    if (!Models::Has(name)) return Log::Error("The outfit item {} has no model", name);
    const ModelData& model = Models::Get(name);
    // Done before SetModel, which returns early for the same model. A Skin model must define the
    // slot "skin".
    if (type == AccessoryType::Skin) marterial->color = model.slots.at(kSkinSlot);
    SetModel(model);
}

void UnitView::SetAllySkin(AccessoryType type, int index) {
    if (type != AccessoryType::Premium) SetSkin(type, index);
}

void UnitView::SetModel(const ModelData& model) {
    // Models are compared by address, and only the address is kept, so the model data must outlive
    // the view.
    if (std::exchange(item, &model) != &model) Refresh();
}

void UnitView::SetShown(bool value) {
    if (std::exchange(shown, value) != value) Refresh();
}

void UnitView::Refresh() {
    if (shown && item)
        materialUnit.Show(*item, *body, marterial);
    else
        materialUnit.Hide();
}

bool UnitView::Covers(std::string_view bone) const {
    // A hidden view covers nothing, and neither does a bone listed without parts.
    return shown && item && std::ranges::any_of(item->bones, [&](const ModelBone& other) {
               return other.name == bone && !other.parts.empty();
           });
}
