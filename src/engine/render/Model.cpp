/*
 * Turns model data into child objects and renderers, and later finds or colours their materials by
 * slot name. BuildModel walks the bones in order with objects[i] holding bone i, so a parent's
 * object exists before its children need it. PaintSlot writes into the material itself, so
 * whatever shares that material changes too.
 */
#include "engine/render/Model.h"

void BuildModel(SceneObject& object, std::string_view name) {
    const ModelData& model = Models::Get(name);
    // Taken before any bone is added: an object that starts without children skips the searches by
    // name.
    const bool mayHaveBones = !object.Children().empty();
    std::map<std::string_view, MaterialPtr> materials;
    for (const auto& [slot, color] : model.slots) materials[slot] = Material{.color = color, .name = slot}.Shared();

    std::vector<SceneObject*> objects;
    for (const ModelBone& bone : model.bones) {
        SceneObject* holder = objects.empty() ? &object : mayHaveBones ? object.FindChild(bone.name) : nullptr;
        if (!holder) holder = &objects[bone.parent]->AddChild(bone.name, bone.position).SetLocalEuler(bone.euler);
        objects.push_back(holder);
        for (const ModelPart& part : bone.parts) {
            // A slot that is missing from the map yields null, and the renderer then makes its own
            // Material.
            holder->Add<MeshRenderer>(part.mesh, materials[part.slot]).slot = part.slot;
        }
    }
}

SceneObject& AddModel(SceneObject& parent, std::string_view name, Vec3 position) {
    SceneObject& object = parent.AddChild(std::string(name), position);
    BuildModel(object, name);
    return object;
}

MaterialPtr SlotMaterial(const SceneObject& object, std::string_view slot) {
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>(Search::All)) {
        if (renderer->slot == slot) return renderer->material;
    }
    return nullptr;
}

void PaintSlot(const SceneObject& object, std::string_view slot, Color color) {
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>(Search::All)) {
        if (renderer->slot == slot) renderer->material->color = color;
    }
}
