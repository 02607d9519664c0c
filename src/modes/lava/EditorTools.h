// Helpers for arranging a map while it is written: named groups of objects and components that can be
// switched on or off together. They hold data only; nothing in a round reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace LavaMode {

/// A named group of a map's objects and components.
struct ComponentSet {
    std::string name = "Description Here";
    std::string tooltip;
    bool active = true;
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
};

class ComponentSelector final : public Component {
public:
    void ShowHideEditor() { edit = !edit; }
    void Reset() { internalComponents = {}; }
    ComponentSet& operator[](std::size_t index) { return internalComponents.at(index); }

    std::vector<ComponentSet> internalComponents;
    bool edit = true;
};

/// Lays points out along a line or a ring.
class PointArranger final : public Component {};

} // namespace LavaMode

/// Groups the selected objects under a new parent.
class GroupSceneObjectTool final : public Component {};
