// Every item of the shop is a model on the character's skeleton, named after its slot and id, such as
// "Hat_3" (content/models/character/). Only the worn one is ever built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/data/GameEnums.h"

class MeshRenderer;
struct Material;
struct ModelData;

/// The name of an item's model.
std::string OutfitModelName(AccessoryType type, int id);

/// The renderers that show one item on a character's bones. The next item uses them again.
class MaterialUnit {
public:
    /// Shapes of the slot "skin" take that material.
    void Show(const ModelData& item, SceneObject& body, const std::shared_ptr<Material>& skin);
    void Hide();

private:
    MeshRenderer& FreeRendererOn(SceneObject& bone);

    std::vector<Ref<MeshRenderer>> skinnedMeshRenderers;
};

/// Shows one slot of an outfit on a character.
class UnitView {
public:
    /// `skin` is the character's own, and is shared by all its views.
    UnitView(SceneObject& body, std::shared_ptr<Material> skin) : body(body), marterial(std::move(skin)) {}

    /// An item without a model is logged, and changes nothing.
    void SetSkin(AccessoryType type, int index);
    /// The same, but a Premium outfit is ignored.
    void SetAllySkin(AccessoryType type, int index);
    /// Shows any model that is on the character's skeleton.
    void SetModel(const ModelData& model);
    /// A hidden view remembers its item.
    void SetShown(bool value);

    /// Whether something of its item is showing on that bone.
    bool Covers(std::string_view bone) const;

private:
    void Refresh();

    Ref<SceneObject> body;
    std::shared_ptr<Material> marterial;
    const ModelData* item = nullptr;
    MaterialUnit materialUnit;
    bool shown = true;
};
