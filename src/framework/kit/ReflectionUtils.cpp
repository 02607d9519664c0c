/*
 * Keeps the registered types in one registry and answers lookups by searching it in order, with
 * two caches for repeated questions. The singleton functions take a type from such a lookup, fetch
 * its instance through a static member, and then read or write a member of that instance by name.
 * Lookups give pointers into the registry, not copies, so Register must keep entries where they
 * are and drop the cached answers that a new type could change.
 */
#include "framework/kit/ReflectionUtils.h"

#include <algorithm>
#include <deque>

#include "engine/base/Local.h"
#include "engine/base/Log.h"

namespace Quoril::Core::Runtime::ReflectionUtils {

namespace {

struct Registry {
    // A deque leaves its elements in place when one is added at the end, so the pointers in
    // TypeCache and those held by callers stay valid; a vector could move them.
    std::deque<ReflectedType> types;
    // Filled only by GetTypeByQualifiedName, so it stays empty until a lookup there misses the
    // cache. Its order decides which module is tried first.
    std::vector<std::string> AssemblyNames;
    std::map<std::string, const ReflectedType*, std::less<>> TypeCache;
    std::map<std::string, std::vector<std::string>, std::less<>> NameSpaceCache;
};

Registry& Types() { return Local<Registry>(); }

const ReflectedType* FindQualified(std::string_view qualified) {
    for (const ReflectedType& type : Types().types) {
        if (type.QualifiedName() == qualified) return &type;
    }
    return nullptr;
}

// "Core, Version=1" gives "Core"; a module without a comma is returned whole.
std::string_view ShortName(std::string_view module) { return module.substr(0, module.find(',')); }

// Each flag is one bit, so Any, holding both, lets public and non-public members through.
bool Visible(const ReflectedMember& member, BindingFlags flags) {
    const auto want = std::uint8_t(member.isPublic ? BindingFlags::Public : BindingFlags::NonPublic);
    return (std::uint8_t(flags) & want) != 0;
}

const ReflectedMember* Member(const std::map<std::string, ReflectedMember, std::less<>>& members, std::string_view name,
                              BindingFlags flags) {
    const auto found = members.find(name);
    // A member without a getter counts as missing, so it cannot be written through this registry
    // either, even if it has a setter.
    if (found == members.end() || !found->second.get || !Visible(found->second, flags)) return nullptr;
    return &found->second;
}

/// The singleton's instance as a pointer, or null.
void* Instance(const ReflectedType* type, std::string_view singletonName, bool singletonIsProperty,
               BindingFlags flags) {
    const std::any instance = GetSingletonInstance(type, singletonName, singletonIsProperty, flags);
    // The cast succeeds only if the getter stored exactly a void*. An empty result or a pointer of
    // another type gives null here instead of throwing.
    void* const* pointer = std::any_cast<void*>(&instance);
    return pointer ? *pointer : nullptr;
}

} // namespace

void Register(ReflectedType type) {
    Registry& registry = Types();
    // A new type can change what a cached name should find, for instance when a direct match now
    // comes before a match through a module's short name. All cached names go, but only this
    // module's namespaces can have changed.
    registry.TypeCache.clear();
    registry.NameSpaceCache.erase(type.module);
    const auto same = std::ranges::find(registry.types, type.QualifiedName(), &ReflectedType::QualifiedName);
    // Assigning over the old entry keeps its address, so pointers given out earlier show the new
    // contents.
    if (same != registry.types.end()) {
        *same = std::move(type);
    } else {
        registry.types.push_back(std::move(type));
    }
}

const std::vector<std::string>& AssemblyNames() { return Types().AssemblyNames; }

std::vector<std::string> GetAllAssemblies() {
    std::vector<std::string> modules;
    for (const ReflectedType& type : Types().types) {
        if (std::ranges::find(modules, type.module) == modules.end()) modules.push_back(type.module);
    }
    return modules;
}

// Answers from the cache if it can; otherwise it takes in modules registered since the last search
// and tries the name in each of them. Only a found type is cached, so an unknown name is searched
// again on each call and is found once its type is registered.
const ReflectedType* GetTypeByQualifiedName(std::string_view name) {
    Registry& registry = Types();
    if (const auto cached = registry.TypeCache.find(name); cached != registry.TypeCache.end()) return cached->second;
    try {
        for (const std::string& module : GetAllAssemblies()) {
            if (std::ranges::find(registry.AssemblyNames, module) == registry.AssemblyNames.end()) {
                registry.AssemblyNames.push_back(module);
            }
        }
        const ReflectedType* found = nullptr;
        // This pass goes through every module before the next one starts, so a direct match in a
        // late module wins over a short-name match in an early one.
        for (const std::string& module : registry.AssemblyNames) {
            if ((found = FindQualified(std::string(name) + "," + module))) break;
        }
        for (std::size_t i = 0; !found && i < registry.AssemblyNames.size(); ++i) {
            const std::string& module = registry.AssemblyNames[i];
            // For "Player" and the module "Core, Version=1" this asks for "Core.Player,Core,
            // Version=1".
            found = FindQualified(std::string(ShortName(module)) + "." + std::string(name) + "," + module);
        }
        if (found) registry.TypeCache.emplace(std::string(name), found);
        return found;
    } catch (const std::exception& failure) {
        Log::Error("QReflection - Get Type by Qualified Name : Can't find the type - {} - with the exception.{}", name,
                   failure.what());
        return nullptr;
    }
}

std::string GetQualifiedName(std::string_view name, std::string_view nameSpace) {
    const ReflectedType* type = GetType(name, nameSpace);
    return type ? type->QualifiedName() : std::string{};
}

// Matches parts of the text, in order of registration: "Play" finds "Game.Player,Core" if no
// earlier type fits. Either text may match anywhere, the module included, and an empty one matches
// every type.
const ReflectedType* GetType(std::string_view name, std::string_view nameSpace) {
    for (const ReflectedType& type : Types().types) {
        const std::string qualified = type.QualifiedName();
        if (qualified.find(name) != qualified.npos && qualified.find(nameSpace) != qualified.npos) {
            // The key is the full qualified name, not the text searched for, so
            // GetTypeByQualifiedName can answer that name from the cache until the next Register.
            Types().TypeCache.emplace(qualified, &type);
            return &type;
        }
    }
    return nullptr;
}

// The module must be given in full, with anything after its comma. A module without types caches
// an empty list, which Register removes when the first one arrives. The reference holds until a
// type of that module is registered, since adding other keys to a map does not move its entries.
const std::vector<std::string>& GetNameSpaces(std::string_view module) {
    Registry& registry = Types();
    if (const auto cached = registry.NameSpaceCache.find(module); cached != registry.NameSpaceCache.end()) {
        return cached->second;
    }
    std::vector<std::string> spaces;
    for (const ReflectedType& type : registry.types) {
        if (type.module == module && std::ranges::find(spaces, type.nameSpace) == spaces.end()) {
            spaces.push_back(type.nameSpace);
        }
    }
    return registry.NameSpaceCache.emplace(std::string(module), std::move(spaces)).first->second;
}

void PrintManifestResources() {
    for (const ReflectedType& type : Types().types) {
        for (const std::string& resource : type.resources) Log::Info("{}", resource);
    }
}

std::any GetSingletonInstance(const ReflectedType* type, std::string_view singletonName, bool singletonIsProperty,
                              BindingFlags flags) {
    if (!type) return {};
    const ReflectedMember* member =
        Member(singletonIsProperty ? type->staticProperties : type->staticFields, singletonName, flags);
    // Static members belong to no instance, so the getter is given null.
    return member ? member->get(nullptr) : std::any{};
}

std::any GetSingletonProperty(const ReflectedType* type, std::string_view singletonName, std::string_view propertyName,
                              bool singletonIsProperty, BindingFlags singletonFlags) {
    void* instance = Instance(type, singletonName, singletonIsProperty, singletonFlags);
    // The caller's flags limit only the search for the singleton; the member itself is found
    // whether public or not. A null type gives a null instance, so the type is not dereferenced
    // then.
    const ReflectedMember* member = instance ? Member(type->properties, propertyName, BindingFlags::Any) : nullptr;
    return member ? member->get(instance) : std::any{};
}

std::any GetSingletonField(const ReflectedType* type, std::string_view singletonName, std::string_view fieldName,
                           bool singletonIsProperty, BindingFlags singletonFlags) {
    void* instance = Instance(type, singletonName, singletonIsProperty, singletonFlags);
    const ReflectedMember* member = instance ? Member(type->fields, fieldName, BindingFlags::Any) : nullptr;
    return member ? member->get(instance) : std::any{};
}

bool SetSingletonProperty(const ReflectedType* type, std::string_view singletonName, std::string_view propertyName,
                          const std::any& value, bool singletonIsProperty, BindingFlags singletonFlags) {
    void* instance = Instance(type, singletonName, singletonIsProperty, singletonFlags);
    const ReflectedMember* member = instance ? Member(type->properties, propertyName, BindingFlags::Any) : nullptr;
    // False covers a missing instance, a missing member, one without a setter and a value that the
    // setter refuses.
    return member && member->set && member->set(instance, value);
}

bool SetSingletonField(const ReflectedType* type, std::string_view singletonName, std::string_view fieldName,
                       const std::any& value, bool singletonIsProperty, BindingFlags singletonFlags) {
    void* instance = Instance(type, singletonName, singletonIsProperty, singletonFlags);
    const ReflectedMember* member = instance ? Member(type->fields, fieldName, BindingFlags::Any) : nullptr;
    return member && member->set && member->set(instance, value);
}

} // namespace Quoril::Core::Runtime::ReflectionUtils
