#include "framework/core/FastPool.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Quoril::Core::Runtime {
namespace {

/// Ties an object to its pool.
class PoolMember final : public Component {
public:
    PoolMember(FastPool& pool, Vec3 scale) : pool(pool), scale(scale) {}

    static PoolMember& Of(SceneObject& object, FastPool& pool) {
        if (PoolMember* member = object.Find<PoolMember>()) return *member;
        object.SetOutlivesParent(true);
        return object.Add<PoolMember>(pool, object.LocalScale());
    }

    void OnMessage(std::string_view message) override {
        if (message != kParentDestroyedMessage) return;
        if (!pool) return Object().Destroy();
        // Leaving a scaled parent has changed the object's own scale.
        Object().SetLocalScale(scale);
        pool->FastDestroy(Object());
    }

    bool isIdle = false;

private:
    Ref<FastPool> pool;
    Vec3 scale;
};

} // namespace

FastPool::FastPool(ObjectTemplate source, SceneObject* root, bool warmOnLoad, int preloadCount, int capacity)
    : sourceTemplate(std::move(source)), Capacity(capacity), PreloadCount(preloadCount), WarmOnLoad(warmOnLoad) {
    Init(root);
}

FastPool::FastPool(int id, ObjectTemplate source, SceneObject* root, bool warmOnLoad, int preloadCount, int capacity)
    : FastPool(std::move(source), root, warmOnLoad, preloadCount, capacity) {
    customID = id;
}

bool FastPool::Init(SceneObject* rootTransform) {
    valid = bool(sourceTemplate);
    if (!valid) {
        Log::Error("Creating pool with null prefab!");
        return false;
    }
    cache.clear();
    parentTransform = rootTransform;
    for (int i = 0; i < PreloadCount; ++i) FastDestroy(MakeClone({}, {}, nullptr, !WarmOnLoad));
    return true;
}

SceneObject& FastPool::MakeClone(Vec3 position, Quat rotation, SceneObject* parent, bool active) {
    const BuildScope scope;
    SceneObject& clone = sourceTemplate.Instantiate(position, rotation, parent).SetActive(active);
    PoolMember::Of(clone, *this);
    return clone;
}

SceneObject& FastPool::FastInstantiate(Vec3 position, Quat rotation, SceneObject* parent) {
    while (!cache.empty()) {
        SceneObject* object = cache.back().Get();
        cache.pop_back();
        if (!object) {
            Log::Warning("The pool with the {} prefab contains null entry. Don't destroy cached items manually!",
                         Name());
            continue;
        }
        PoolMember::Of(*object, *this).isIdle = false;
        object->SetLocalPosition(position).SetLocalRotation(rotation);
        if (parent) object->SetParent(parent, Keep::Local);
        object->SetActive(true);
        Notify(*object, &IFastPoolItem::OnFastInstantiate, "OnFastInstantiate");
        return *object;
    }
    return MakeClone(position, rotation, parent, true);
}

void FastPool::FastDestroy(Ref<SceneObject> object) {
    if (!object) return Log::Warning("Attempt to destroy a null object");
    if (!std::exchange(PoolMember::Of(*object, *this).isIdle, true)) {
        if (Capacity > 0 && Cached() >= Capacity) return object->Destroy();
        cache.push_back(object);
        if (ParentOnCache) object->SetParent(parentTransform.Get(), Keep::Local);
        Notify(*object, &IFastPoolItem::OnFastDestroy, "OnFastDestroy");
    }
    object->SetActive(false);
}

void FastPool::Notify(SceneObject& object, void (IFastPoolItem::*method)(), std::string_view message) const {
    switch (NotificationType) {
    case PoolItemNotificationType::None: return;
    case PoolItemNotificationType::SendMessage: return object.SendMessage(message);
    case PoolItemNotificationType::BroadcastMessage: return object.BroadcastMessage(message);
    case PoolItemNotificationType::Interface:
        return object.Notify([&](Component& component) {
            if (auto* item = dynamic_cast<IFastPoolItem*>(&component)) (item->*method)();
        });
    }
}

void FastPool::DestroyOneCached() {
    if (cache.empty()) return;
    if (cache.back()) cache.back()->Destroy();
    cache.pop_back();
}

void FastPool::ClearCache() {
    while (!cache.empty()) DestroyOneCached();
}

Sequence FastPool::CoClearCache() {
    while (!cache.empty()) {
        co_await EndOfFrame;
        DestroyOneCached();
    }
}

} // namespace Quoril::Core::Runtime
