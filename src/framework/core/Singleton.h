// A manager is a component that exists once. Several may sit below one scene root, each on an object of its own.
#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Scenes.h"

namespace Quoril::Core::Runtime {

/// A singleton declares this as `static constexpr SingletonAttribute kSingleton{"Name", true};`.
struct SingletonAttribute {
    std::string_view Name;
    /// Whether the object survives scene loads.
    bool IsDontDestroy = false;
};

/// Marks a class with the template it is made from. Singletons do not read it.
struct TemplateAttribute {
    std::string_view Name;
    bool Persistent = false;
};

/// Keeps the first of `copies` and destroys the objects of the others. With none it logs why, and gives null.
Component* KeepOneCopy(const std::vector<Component*>& copies, const std::type_info& type,
                       std::optional<SingletonAttribute> attribute);

/// Base of the class `T` itself. Start-up goes into Init, which runs only for the copy that stays.
template <class T> class Singleton : public Component {
public:
    /// Empty until a copy has woken, and again once that copy is gone. It never creates anything.
    static inline Ref<T> Instance;

    /// Sets Instance from the active copies, unless it is alive.
    static Ref<T> GetInstance() {
        if (!Instance) Instance = static_cast<T*>(KeepOneCopy(ActiveCopies(), typeid(T), Attribute()));
        return Instance;
    }

protected:
    virtual void Init() = 0;

private:
    void OnCreate() final {
        const bool hasRivals = ActiveCopies().size() > 1;
        if (GetInstance().Get() == this || !hasRivals) return Init();
        SetEnabled(false);
        Object().Destroy();
    }

    static std::vector<Component*> ActiveCopies() {
        const std::vector<T*> copies = Scenes::FindAll<T>();
        return {copies.begin(), copies.end()};
    }

    static std::optional<SingletonAttribute> Attribute() {
        if constexpr (requires { T::kSingleton; }) return T::kSingleton;
        return std::nullopt;
    }
};

/// A singleton whose settings hold tables. Any component can hold those, so it adds nothing.
template <class T> using SerializedSingleton = Singleton<T>;

/// A component base without behaviour.
template <class T> class AutoReferencer : public Component {};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::AutoReferencer;
using Quoril::Core::Runtime::SerializedSingleton;
using Quoril::Core::Runtime::Singleton;
using Quoril::Core::Runtime::SingletonAttribute;
using Quoril::Core::Runtime::TemplateAttribute;
