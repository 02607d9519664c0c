#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

/// While one is open, new components stay asleep, so that their fields and links can be set. They
/// wake, by execution order, when the outermost closes. Scenes and templates are built inside one.
class BuildScope {
public:
    BuildScope();
    ~BuildScope() noexcept(false);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// A recipe for an object. Each copy is built afresh, so its inner links point into that copy.
class ObjectTemplate {
public:
    using Recipe = std::function<void(SceneObject&)>;

    ObjectTemplate() = default;
    /// `recipe` fills an empty object that stands at the origin, without a parent.
    ObjectTemplate(std::string name, Recipe recipe)
        : name(std::move(name)), recipe(std::make_shared<const Recipe>(std::move(recipe))) {}

    /// A new template with the name of `copy` and the recipe that made it; empty if none did.
    static ObjectTemplate Of(const SceneObject& copy);

    explicit operator bool() const { return recipe != nullptr; }
    const std::string& Name() const { return name; }
    /// Above 0, the same for every copy of this value, and different for every other template.
    int Id() const { return id; }

    /// A new object, with the pose that the recipe gave it.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A new object with this pose relative to its parent.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

private:
    friend SceneObject& Clone(const SceneObject&, SceneObject*);
    static int NextId();
    static SceneObject& Build(const std::string& name, std::shared_ptr<const Recipe> recipe, SceneObject* parent);

    std::string name;
    std::shared_ptr<const Recipe> recipe;
    int id = NextId();
};

/// Another object from the template that made `original`, with its name, local pose and active switch.
SceneObject& Clone(const SceneObject& original, SceneObject* parent = nullptr);
