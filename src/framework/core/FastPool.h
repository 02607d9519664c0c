// The scene owns a pool's objects; the pool only remembers which are idle. One whose parent is
// destroyed, as when a mode's scene unloads, goes back to its pool instead of going with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"

namespace Quoril::Core::Runtime {

/// How an object hears that it was taken or returned. The messages are "OnFastInstantiate" and "OnFastDestroy".
enum class PoolItemNotificationType { None, Interface, SendMessage, BroadcastMessage };

class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;
};

/// Recycles the copies of one template.
class FastPool final : public Tracked {
public:
    /// For a predefined pool: set its fields, and the manager calls Init.
    FastPool() = default;
    FastPool(ObjectTemplate source, SceneObject* root, bool warmOnLoad, int preloadCount, int capacity);
    FastPool(int id, ObjectTemplate source, SceneObject* root, bool warmOnLoad, int preloadCount, int capacity);

    /// Makes the preloaded copies; false without a template.
    bool Init(SceneObject* rootTransform);

    /// An active copy with that local pose. Without `parent`, a recycled one stays below the parent it had.
    SceneObject& FastInstantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    SceneObject& FastInstantiate(SceneObject* parent = nullptr) { return FastInstantiate({}, {}, parent); }
    /// The same, giving the copy's `T`.
    template <class T> T& FastInstantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
        return FastInstantiate(position, rotation, parent).Get<T>();
    }
    template <class T> T& FastInstantiate(SceneObject* parent = nullptr) { return FastInstantiate(parent).Get<T>(); }

    /// Switches the object off where it is, and keeps it. Returning it a second time changes nothing.
    void FastDestroy(Ref<SceneObject> object);

    /// Destroys the idle objects.
    void ClearCache();
    /// The same, one at the end of each frame.
    Sequence CoClearCache();

    int ID() const { return customID.value_or(sourceTemplate.Id()); }
    bool IsValid() const { return valid; }
    std::string Name() const { return sourceTemplate.Name() + (WarmOnLoad ? "_SceneSource" : ""); }
    int Cached() const { return int(cache.size()); }

    ObjectTemplate sourceTemplate;
    /// The most objects the cache keeps; 0 for no limit.
    int Capacity = 0;
    int PreloadCount = 0;
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    /// Preloaded copies stay asleep until they are first taken.
    bool WarmOnLoad = true;
    /// Returned objects move below the pool's root.
    bool ParentOnCache = false;
    /// The pool's key, in place of the template's.
    std::optional<int> customID;

private:
    SceneObject& MakeClone(Vec3 position, Quat rotation, SceneObject* parent, bool active);
    void Notify(SceneObject& object, void (IFastPoolItem::*method)(), std::string_view message) const;
    void DestroyOneCached();

    bool valid = false;
    std::vector<Ref<SceneObject>> cache;
    Ref<SceneObject> parentTransform;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::FastPool;
using Quoril::Core::Runtime::IFastPoolItem;
using Quoril::Core::Runtime::PoolItemNotificationType;
