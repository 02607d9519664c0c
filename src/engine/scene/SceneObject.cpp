/*
 * Builds and rearranges the object tree and keeps the active flags in step with it. Link records
 * an object either in its parent's child list or in a scene's roots. A change of switch or parent
 * runs RefreshActive, which updates the flags of the branch and hands the affected components to
 * the World to settle. Callbacks on one object's components go through Notify, while searches and
 * broadcasts walk the child lists downwards.
 */
#include "engine/scene/SceneObject.h"

#include <utility>

#include "engine/base/Faults.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

SceneObject::SceneObject(Key, std::string name) : name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    World& world = World::Get();
    SceneObject& object = world.Make(std::move(name));
    object.Link(parent, parent ? nullptr : &world.SceneForNewRoots());
    object.active = !parent || parent->active;
    return object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
    return Create(std::move(childName), this).SetLayer(layer).SetLocalPosition(position);
}

void SceneObject::Destroy() { World::Get().DestroyLater(*this); }
void SceneObject::DestroyNow() { World::Get().DestroyNow({this}); }

SceneObject& SceneObject::SetName(std::string value) {
    name = std::move(value);
    return *this;
}

SceneObject& SceneObject::SetTag(std::string_view value) {
    tag = value;
    return *this;
}

SceneObject& SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31) throw std::out_of_range("a layer is a number from 0 to 31");
    if (std::exchange(layer, value) != value) Notify([](Component& component) { component.OnLayerChanged(); });
    return *this;
}

SceneObject& SceneObject::SetLayerWithChildren(int value) {
    for (SceneObject* child : children) child->SetLayerWithChildren(value);
    return SetLayer(value);
}

SceneObject& SceneObject::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActive();
    return *this;
}

// Every flag is set before any callback runs, so a callback sees the whole branch in its new state.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    World::Get().Settle(std::move(affected));
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool now = activeSelf && !ending && (!parent || parent->active);
    // A child's flag depends on this one, so where it stays the same the branch below is skipped.
    // Switching on an object under an inactive parent ends here: false before, false now.
    if (std::exchange(active, now) == now) return;
    for (const auto& component : components) {
        if (!now) component->StopSequences();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children) child->SpreadActive(affected);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }
Scene& SceneObject::GetScene() const { return parent ? parent->GetScene() : scene ? *scene : World::Get().Lasting(); }

// Searches level by level, so a child wins over a grandchild of the same name. The queue grows
// while it is read, hence the index, which survives a reallocation.
SceneObject* SceneObject::FindChild(std::string_view childName) {
    std::vector<SceneObject*> queue = children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* next = queue[i];
        if (next->name == childName) return next;
        queue.insert(queue.end(), next->children.begin(), next->children.end());
    }
    return nullptr;
}

SceneObject& SceneObject::Child(std::string_view childName) {
    SceneObject* child = FindChild(childName);
    if (!child) throw std::logic_error(name + " has no child named " + std::string(childName));
    return *child;
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

// Expects an object that is in no list yet, and one of the two arguments set: with a null parent,
// the scene's roots take it.
void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    scene = newScene;
    (parent ? parent->children : scene->roots).push_back(this);
}

void SceneObject::Unlink() {
    if (parent || scene) std::erase(parent ? parent->children : scene->roots, this);
    parent = nullptr;
    scene = nullptr;
}

void SceneObject::Relocate(SceneObject* newParent, Scene* newScene, Keep keep) {
    if (ending || (newParent == parent && newScene == scene)) return;
    // A cycle would leave the recursive walks up and down the tree without an end.
    if (newParent && newParent->IsBelow(*this)) throw std::logic_error(name + " cannot become its own descendant");
    if (newParent && newParent->ending) throw std::logic_error(name + " cannot join an object that is being destroyed");
    // Read before the move, because the pose is computed through the old parent. Reading also
    // refreshes the cached pose; a stale one would make MarkMoved return early and tell no
    // watcher.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Unlink();
    Link(newParent, newScene);
    // Needed even if the local pose stays the same, since the setters skip equal values.
    MarkMoved();
    if (keep == Keep::World) SetPose(position, rotation).SetWorldScale(scale);
    RefreshActive();
    for (Component* component : ComponentsBelow(Search::All)) {
        if (component->created) Guard(*component, [&] { component->OnParentChanged(); });
    }
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    // A root given a null parent stays where it is, even when its scene is not the active one.
    if (newParent != parent) Relocate(newParent, newParent ? nullptr : &World::Get().SceneForNewRoots(), keep);
}

void SceneObject::MoveToScene(Scene& target) { Relocate(nullptr, &target, Keep::World); }
void SceneObject::KeepAcrossScenes() { MoveToScene(World::Get().Lasting()); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    World::Get().Settle({&added});
}

// The starting object's own switch is not looked at, so an active search from a switched-off
// object still returns that object's components.
void SceneObject::GatherComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const SceneObject* child : children) {
        if (search == Search::All || child->activeSelf) child->GatherComponents(search, found);
    }
}

std::vector<Component*> SceneObject::ComponentsBelow(Search search) const {
    std::vector<Component*> found;
    GatherComponents(search, found);
    return found;
}

void SceneObject::Notify(const std::function<void(Component&)>& callback) {
    // The size is read again on each pass, so a callback may add components; one that has woken by
    // its turn is called too.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.created && !component.ending) Guard(component, [&] { callback(component); });
    }
}

void SceneObject::SendMessage(std::string_view message) {
    Notify([&](Component& component) { component.OnMessage(message); });
}

void SceneObject::BroadcastMessage(std::string_view message) {
    SendMessage(message);
    // Works on a copy, as a message may add or move children; each child's flag is read when its
    // turn comes.
    for (SceneObject* child : std::vector(children)) {
        if (child->active) child->BroadcastMessage(message);
    }
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(name + " has no " + TypeName(type));
}
