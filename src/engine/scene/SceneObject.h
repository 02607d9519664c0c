// A scene owns its objects, and an object its components and children. A plain reference to one is
// good until the running callback returns; to keep it any longer, keep a Ref.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

class Component;
class ObjectTemplate;
class Scene;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
template <class... Layers> constexpr LayerMask MaskOf(Layers... layers) { return ((LayerMask{1} << layers) | ...); }

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };
/// What stays as it is when an object gets another parent.
enum class Keep { World, Local };

/// A node of the scene graph: a pose, a tag, a layer and a list of components.
class SceneObject final : public Tracked {
public:
    static constexpr std::string_view kUntagged = "Untagged";

    /// A new object at the origin of its parent; without one, in the scene being built or else the active one.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A new child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    ~SceneObject() override;

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    void DestroyNow();

    const std::string& Name() const { return name; }
    SceneObject& SetName(std::string value);
    bool HasTag(std::string_view value) const { return tag == value; }
    SceneObject& SetTag(std::string_view value);
    int GetLayer() const { return layer; }
    bool IsIn(LayerMask mask) const { return (mask & MaskOf(layer)) != 0; }
    SceneObject& SetLayer(int value);
    SceneObject& SetLayerWithChildren(int value);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    SceneObject& SetActive(bool value);

    // Hierarchy.
    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    /// The nearest descendant of that name, or null.
    SceneObject* FindChild(std::string_view childName);
    /// The same, for one that must be there.
    SceneObject& Child(std::string_view childName);
    /// True for the object itself too.
    bool IsBelow(const SceneObject& ancestor) const;
    /// Without a parent the object joins the active scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    Scene& GetScene() const;
    /// Makes the object a root of that scene, to be unloaded with it.
    void MoveToScene(Scene& target);
    /// Makes the object a root that no scene load or unload destroys.
    void KeepAcrossScenes();
    /// When an ancestor is destroyed, the object moves to the active scene instead of going with it.
    void SetOutlivesParent(bool value) { outlivesParent = value; }

    // Pose relative to the parent.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    SceneObject& SetLocalPosition(Vec3 value);
    SceneObject& SetLocalRotation(Quat value);
    SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
    SceneObject& SetLocalScale(Vec3 value);
    SceneObject& SetLocalScale(float value) { return SetLocalScale(Vec3{value}); }
    /// Whether the parent's scale stretches the object, besides placing it. Switching keeps its size in the world.
    void SetInheritsScale(bool value);

    // Pose in the world.
    const Mat4& WorldMatrix() const { return Pose().matrix; }
    Vec3 Position() const { return Vec3{Pose().matrix[3]}; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The length of each of the object's axes in the world.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    SceneObject& SetPosition(Vec3 value);
    SceneObject& SetRotation(Quat value);
    SceneObject& SetEuler(Vec3 degrees) { return SetRotation(Euler(degrees)); }
    SceneObject& SetPose(Vec3 position, Quat rotation) { return SetPosition(position).SetRotation(rotation); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }
    void LookAt(Vec3 point);
    Vec3 ToWorldPoint(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
    Vec3 ToLocalPoint(Vec3 world) const;
    /// Changes whenever the pose in the world does.
    std::uint32_t PoseVersion() const { return Pose().version; }

    // Components.
    /// Adds a component. On an active object it wakes at once, or else when the open BuildScope closes.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a `T`, which may be an interface; or null.
    template <class T> T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, for one that must be there.
    template <class T> T& Get() const {
        T* found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T> T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    /// Looks at this object, then upwards.
    template <class T> T* FindInParents() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInParents<T>();
    }
    /// Looks at this object, then downwards, depth first.
    template <class T> std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(search)) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }
    template <class T> T* FindInChildren(Search search = Search::Active) const {
        const std::vector<T*> found = FindAllInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// This object's components and those of its descendants; Search::Active skips switched-off children.
    std::vector<Component*> ComponentsBelow(Search search) const;

    /// Calls back for each component that has woken; an exception counts as that component's fault.
    void Notify(const std::function<void(Component&)>& callback);
    /// Calls OnMessage on this object's components.
    void SendMessage(std::string_view message);
    /// The same for its active descendants too.
    void BroadcastMessage(std::string_view message);

private:
    friend class Component;
    friend class ObjectTemplate;
    friend class World;
    friend SceneObject& Clone(const SceneObject&, SceneObject*);

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
    };
    struct Key {};

public:
    /// Only the world can make the key; use Create.
    SceneObject(Key, std::string name);

private:
    const WorldPose& Pose() const {
        if (poseStale) RefreshPose();
        return pose;
    }
    void RefreshPose() const;
    void MarkMoved();
    void SetWorldScale(Vec3 scale);
    void Attach(std::unique_ptr<Component> component);
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();
    void Relocate(SceneObject* newParent, Scene* newScene, Keep keep);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void GatherComponents(Search search, std::vector<Component*>& found) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    mutable bool poseStale = true;
    bool activeSelf = true;
    bool active = true;
    bool outlivesParent = false;
    bool inheritsScale = true;
    bool watched = false;
    bool ending = false;
    int layer = 0;
    mutable WorldPose pose;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    SceneObject* parent = nullptr;
    /// Set on roots only.
    Scene* scene = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag{kUntagged};
    std::shared_ptr<const std::function<void(SceneObject&)>> recipe;
};
