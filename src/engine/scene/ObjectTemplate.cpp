/*
 * Builds objects by running a recipe on an empty one, which remembers the recipe so that it can be
 * cloned or turned back into a template.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/scene/World.h"

BuildScope::BuildScope() { World::Get().OpenBuild(); }
// Lets an exception from CloseBuild reach the caller instead of ending the program.
BuildScope::~BuildScope() noexcept(false) { World::Get().CloseBuild(); }

int ObjectTemplate::NextId() {
    static int last = 0;
    return ++last;
}

ObjectTemplate ObjectTemplate::Of(const SceneObject& copy) {
    return copy.recipe ? ObjectTemplate(copy.Name(), *copy.recipe) : ObjectTemplate();
}

SceneObject& ObjectTemplate::Build(const std::string& name, std::shared_ptr<const Recipe> recipe, SceneObject* parent) {
    if (!recipe) throw std::logic_error("\"" + name + "\" has no template to be built from");
    SceneObject& object = SceneObject::Create(name);
    object.recipe = recipe;
    try {
        (*recipe)(object);
    } catch (...) {
        // A half-built object must not stay in the scene.
        object.DestroyNow();
        throw;
    }
    // Attached only once the recipe has succeeded, with the local pose kept.
    object.SetParent(parent, Keep::Local);
    return object;
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
    const BuildScope scope;
    return Build(name, recipe, parent);
}

SceneObject& ObjectTemplate::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    // The scope closes after the return expression, so the pose is set before the build ends.
    const BuildScope scope;
    return Build(name, recipe, parent).SetLocalPosition(position).SetLocalRotation(rotation);
}

SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
    const BuildScope scope;
    return ObjectTemplate::Build(original.Name(), original.recipe, parent)
        .SetLocalPosition(original.LocalPosition())
        .SetLocalRotation(original.LocalRotation())
        .SetLocalScale(original.LocalScale())
        .SetActive(original.IsActiveSelf());
}
