// A recycler of plain objects. Get and Free may be called from any thread.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace Quoril::Core::Runtime {

/// Something that a MemoryPool can hand out again.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    /// Back to the state of a new object.
    virtual void Reset() = 0;
};

/// Keeps freed objects and hands them out before it makes new ones. The pool owns the idle objects;
/// the caller owns the one it took until it frees it.
template <class T>
requires std::is_base_of_v<IPoolable, T> && std::is_default_constructible_v<T>
class MemoryPool {
public:
    /// Starts with `maxCount` idle objects; it may keep more once they are freed.
    explicit MemoryPool(int maxCount) {
        _items.reserve(std::size_t(std::max(maxCount, 0)));
        for (int i = 0; i < maxCount; ++i) _items.push_back(std::make_unique<T>());
    }

    /// The last freed object, or a new one.
    std::unique_ptr<T> Get() {
        const std::lock_guard lock(_sync);
        if (_items.empty()) return std::make_unique<T>();
        std::unique_ptr<T> item = std::move(_items.back());
        _items.pop_back();
        return item;
    }

    /// Resets the object and keeps it.
    void Free(std::unique_ptr<T> item) {
        if (!item) return;
        item->Reset();
        const std::lock_guard lock(_sync);
        _items.push_back(std::move(item));
    }

    /// How many are idle.
    int Count() const {
        const std::lock_guard lock(_sync);
        return int(_items.size());
    }

private:
    std::vector<std::unique_ptr<T>> _items;
    mutable std::mutex _sync;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::IPoolable;
using Quoril::Core::Runtime::MemoryPool;
