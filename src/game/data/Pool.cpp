/*
 * Hands out copies of templates and takes them back, finding the pool by the template itself.
 * Furniture is handed out by number instead, so the piece's identity is recorded with its id, and
 * ReturnItem uses that record to find the right template again.
 */
#include "game/data/Pool.h"

#include "engine/base/Log.h"
#include "framework/core/FastPoolManager.h"

namespace {

FastPool& PoolOf(const ObjectTemplate& source, int preloadCount = 0) {
    FastPool* pool = FastPoolManager::GetPool(source, preloadCount, true);
    if (!pool) throw std::logic_error("the pool has no template for this kind of object");
    return *pool;
}

// The generation goes with the index so that a later object in the same slot is not taken for the
// earlier one.
auto KeyOf(const SceneObject& item) { return std::pair(item.Identity().index, item.Identity().generation); }

} // namespace

SceneObject& Pool::Take(const ObjectTemplate& source, Vec3 position) {
    return PoolOf(source).FastInstantiate(position, {});
}

SceneObject& Pool::TakeObject(const ObjectTemplate& source) {
    return PoolOf(source, FastPoolManager::kDefaultPreloadCount).FastInstantiate();
}

// While the game closes, the pools may go before those who return things to them.
void Pool::GiveBack(const ObjectTemplate& source, SceneObject& object) {
    if (FastPoolManager::Instance) PoolOf(source).FastDestroy(object);
}

SceneObject* Pool::InstantiateItemById(int id) {
    // With three templates the valid ids are 0 to 2. The size is cast to int so that the
    // comparison stays signed.
    if (id < 0 || id >= int(listItem.size())) {
        Log::Error("Invalid item ID: {0}. Make sure the ID is within the range of the list.", id);
        return nullptr;
    }
    SceneObject& item = PoolOf(listItem[id], 1).FastInstantiate();
    // The entry is left in place on return, and assigning overwrites it when the same object is
    // handed out again under the same key.
    itemToPoolMap[KeyOf(item)] = id;
    return &item;
}

void Pool::ReturnItem(Ref<SceneObject> item) {
    if (!item) return Log::Error("Cannot return a null item to the pool.");
    const auto origin = itemToPoolMap.find(KeyOf(*item));
    if (origin == itemToPoolMap.end()) return Log::Error("Item does not belong to any pool.");
    GiveBack(listItem[origin->second], *item);
}
