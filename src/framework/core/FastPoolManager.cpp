#include "framework/core/FastPoolManager.h"

#include "engine/base/Log.h"

namespace Quoril::Core::Runtime {

void FastPoolManager::OnCreate() {
    if (Instance) return Log::Error("You cannot have more than one instance of FastPoolManager in the scene!");
    Instance = this;
    for (std::unique_ptr<FastPool>& pool : std::exchange(predefinedPools, {})) {
        if (!pool->Init(&Object())) continue;
        const int id = pool->ID();
        if (!pools.try_emplace(id, std::move(pool)).second) {
            Log::Error("FastPoolManager has a several pools with the same ID. "
                       "Please make sure that all your pools have unique IDs");
        }
    }
}

ObjectTemplate FastPoolManager::TemplateOf(const Component* component) {
    if (!component) return {};
    const SceneObject& object = component->Object();
    for (const Original& original : Instance->originals) {
        if (original.object.Get() == &object) return original.copies;
    }
    return Instance->originals.emplace_back(Original{object, ObjectTemplate::Of(object)}).copies;
}

FastPool* FastPoolManager::CreatePool(const ObjectTemplate& source, bool warmOnLoad, int preloadCount, int capacity) {
    return CreatePool(source.Id(), source, warmOnLoad, preloadCount, capacity);
}

FastPool* FastPoolManager::CreatePool(int id, const ObjectTemplate& source, bool warmOnLoad, int preloadCount,
                                      int capacity) {
    if (!source) {
        Log::Error("Creating pool with null object");
        return nullptr;
    }
    if (!Instance->pools.contains(id)) {
        auto pool = std::make_unique<FastPool>(id, source, &Instance->Object(), warmOnLoad, preloadCount, capacity);
        Instance->pools.emplace(id, std::move(pool));
    }
    return Instance->pools.at(id).get();
}

void FastPoolManager::CreatPoolIfNotExisted(const ObjectTemplate& source, bool, int preloadCount, int capacity) {
    if (source) CreatePool(source, true, preloadCount, capacity);
}

FastPool* FastPoolManager::GetPool(const ObjectTemplate& source, bool createIfNotExists) {
    return GetPool(source, kDefaultPreloadCount, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(const ObjectTemplate& source, int preloadCount, bool) {
    if (source) return CreatePool(source, true, preloadCount);
    Log::Error("Trying to get pool for null object");
    return nullptr;
}

FastPool* FastPoolManager::GetPool(int id, const ObjectTemplate& source, bool) {
    return Instance->pools.contains(id) ? Instance->pools.at(id).get() : CreatePool(id, source);
}

FastPool* FastPoolManager::GetPool(const Component* component, bool createIfNotExists) {
    return GetPool(TemplateOf(component), 0, createIfNotExists);
}

void FastPoolManager::DestroyPool(FastPool& pool) {
    pool.ClearCache();
    Instance->pools.erase(pool.ID());
}

Sequence FastPoolManager::CoDestroyPoolSlowly() {
    std::vector<Ref<FastPool>> waiting;
    for (const auto& [id, pool] : pools) waiting.emplace_back(*pool);
    for (const Ref<FastPool>& pool : waiting) {
        if (!pool) continue;
        const SequenceHandle clearing = StartSequence(pool->CoClearCache());
        co_await clearing;
    }
}

} // namespace Quoril::Core::Runtime
