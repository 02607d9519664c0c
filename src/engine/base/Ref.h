// Nothing but the scene owns an object or a component. Everything else keeps a Ref, which knows
// when its target is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

/// Names one life of one Tracked thing. No two things ever share one, not even across engines.
struct TrackedId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[index] == generation; }
    bool operator==(const TrackedId&) const = default;

private:
    friend class Tracked;
    static inline const std::uint32_t* generations = nullptr;
};

/// Base of everything a Ref can point at, and so of everything that can own a tween or a listener.
class Tracked {
public:
    Tracked();
    virtual ~Tracked() { Retire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    TrackedId Identity() const { return identity; }

protected:
    /// Makes every Ref to this test false, ahead of the destructor.
    void Retire();

private:
    TrackedId identity;
};

/// Thrown when an empty Ref, or one whose target is gone, is used.
struct DeadRefError : std::logic_error {
    using std::logic_error::logic_error;
    [[noreturn]] static void Throw(const std::type_info& refType, bool wasEverSet);
};

/// A reference that never dangles: it tests false once its target is gone, and using it then throws.
/// `T` may be forward-declared, and may be an interface that a Tracked class implements.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : target(target), id(IdOf(target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), id(other.Identity()) {}

    /// The target, or null. Never keep the pointer beyond the running callback.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    T* operator->() const {
        if (!id.IsAlive()) DeadRefError::Throw(typeid(Ref), id.generation != 0);
        return target;
    }
    T& operator*() const { return *operator->(); }

    TrackedId Identity() const { return id; }
    /// References to nothing are equal, whether they are empty or their target is gone.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U> static TrackedId IdOf(U* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target->Identity();
        } else {
            return dynamic_cast<const Tracked&>(*target).Identity();
        }
    }

    T* target = nullptr;
    TrackedId id;
};

template <class T> Ref(T&) -> Ref<T>;
template <class T> Ref(T*) -> Ref<T>;
template <class T> Ref(Ref<T>&) -> Ref<T>;
template <class T> Ref(const Ref<T>&) -> Ref<T>;
