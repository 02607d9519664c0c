#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/core/FastPool.h"

namespace Quoril::Core::Runtime {

/// Owns one pool for each template. It belongs in a scene that stays loaded while pools are in use.
/// Whatever is asked for an empty template logs an error and gives null.
class FastPoolManager final : public Component {
public:
    static constexpr int kDefaultPreloadCount = 5;
    static inline Ref<FastPoolManager> Instance;

    /// A pool that exists already is returned as it is.
    static FastPool* CreatePool(const ObjectTemplate& source, bool warmOnLoad = true, int preloadCount = 0,
                                int capacity = 0);
    static FastPool* CreatePool(int id, const ObjectTemplate& source, bool warmOnLoad = true, int preloadCount = 0,
                                int capacity = 0);
    /// The pool of copies of the component's object, which a template must have made.
    template <class T>
    static FastPool* CreatePoolC(const T* component, bool warmOnLoad = true, int preloadCount = 0, int capacity = 0) {
        return CreatePool(TemplateOf(component), warmOnLoad, preloadCount, capacity);
    }
    /// The pool it makes is always warm.
    static void CreatPoolIfNotExisted(const ObjectTemplate& source, bool warmOnLoad, int preloadCount, int capacity);

    // A missing pool is made, warm and without a limit, whatever `createIfNotExists` says.
    /// Preloads kDefaultPreloadCount.
    static FastPool* GetPool(const ObjectTemplate& source, bool createIfNotExists = true);
    static FastPool* GetPool(const ObjectTemplate& source, int preloadCount, bool createIfNotExists);
    /// These two preload nothing.
    static FastPool* GetPool(int id, const ObjectTemplate& source, bool createIfNotExists = true);
    static FastPool* GetPool(const Component* component, bool createIfNotExists = true);

    /// Destroys the pool and its idle objects.
    static void DestroyPool(FastPool& pool);
    /// Empties the pools one object a frame, and keeps them.
    Sequence CoDestroyPoolSlowly();

    const std::map<int, std::unique_ptr<FastPool>>& Pools() const { return pools; }

    /// Pools that are set up when the manager wakes.
    std::vector<std::unique_ptr<FastPool>> predefinedPools;

private:
    struct Original {
        Ref<const SceneObject> object;
        ObjectTemplate copies;
    };

    // Whoever wakes with the manager may ask for a pool.
    int ExecutionOrder() const override { return -1; }
    void OnCreate() override;
    static ObjectTemplate TemplateOf(const Component* component);

    std::map<int, std::unique_ptr<FastPool>> pools;
    std::vector<Original> originals;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::FastPoolManager;
