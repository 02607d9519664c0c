#pragma once

#include <memory>

/// Keeps the values that Local hands out, until the engine ends.
class LocalStore {
public:
    static void Keep(std::shared_ptr<void> value, void (*forget)());
    /// Destroys every value, the newest first.
    static void Clear();
};

/// The running engine's one `T`, made on first use and destroyed with the engine. Use it in place of
/// a mutable static, so that the next engine in the same process starts clean.
template <class T> T& Local() {
    static T* value = nullptr;
    if (!value) {
        auto made = std::make_shared<T>();
        value = made.get();
        LocalStore::Keep(std::move(made), [] { value = nullptr; });
    }
    return *value;
}
