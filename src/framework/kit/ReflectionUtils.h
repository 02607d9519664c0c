// Finding a type by its name, and reading or writing a member of a singleton by name. C++ knows no
// names at run time, so types take part by registering themselves in this registry.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quoril::Core::Runtime {

/// Which members a lookup may see.
enum class BindingFlags : std::uint8_t { Public = 1, NonPublic = 2, Any = Public | NonPublic };

/// A readable and perhaps writable member of an instance.
struct ReflectedMember {
    std::function<std::any(void* instance)> get;
    /// Empty for a member that cannot be written; false for a value of the wrong type.
    std::function<bool(void* instance, const std::any& value)> set;
    bool isPublic = true;
};

/// A type as the registry knows it.
struct ReflectedType {
    std::string name;
    std::string nameSpace;
    /// The module that holds it, as "Name, Version=…".
    std::string module;
    /// Static members that give the one instance, by name: the properties and the fields.
    std::map<std::string, ReflectedMember, std::less<>> staticProperties;
    std::map<std::string, ReflectedMember, std::less<>> staticFields;
    /// Members of an instance.
    std::map<std::string, ReflectedMember, std::less<>> properties;
    std::map<std::string, ReflectedMember, std::less<>> fields;
    /// Named resources that the module carries.
    std::vector<std::string> resources;

    std::string FullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }
    /// "Namespace.Name,Module".
    std::string QualifiedName() const { return FullName() + "," + module; }
};

namespace ReflectionUtils {

/// Adds a type; one of the same qualified name is replaced.
void Register(ReflectedType type);

/// The names of the modules seen so far.
const std::vector<std::string>& AssemblyNames();
/// Every module that has a registered type.
std::vector<std::string> GetAllAssemblies();

/// By "Name" or "Namespace.Name" tried in every module, and then as "Module.Name".
const ReflectedType* GetTypeByQualifiedName(std::string_view name);
/// The qualified name of the first type whose qualified name holds both texts; empty if none.
std::string GetQualifiedName(std::string_view name, std::string_view nameSpace);
const ReflectedType* GetType(std::string_view name, std::string_view nameSpace);
/// The distinct namespaces of a module's types.
const std::vector<std::string>& GetNameSpaces(std::string_view module);
/// Logs the resources of every module.
void PrintManifestResources();

/// The instance that the static property or field `singletonName` gives; empty when missing.
std::any GetSingletonInstance(const ReflectedType* type, std::string_view singletonName, bool singletonIsProperty,
                              BindingFlags flags = BindingFlags::Any);
std::any GetSingletonProperty(const ReflectedType* type, std::string_view singletonName, std::string_view propertyName,
                              bool singletonIsProperty, BindingFlags singletonFlags = BindingFlags::Any);
std::any GetSingletonField(const ReflectedType* type, std::string_view singletonName, std::string_view fieldName,
                           bool singletonIsProperty, BindingFlags singletonFlags = BindingFlags::Any);
/// Whether the member could be written.
bool SetSingletonProperty(const ReflectedType* type, std::string_view singletonName, std::string_view propertyName,
                          const std::any& value, bool singletonIsProperty,
                          BindingFlags singletonFlags = BindingFlags::Any);
bool SetSingletonField(const ReflectedType* type, std::string_view singletonName, std::string_view fieldName,
                       const std::any& value, bool singletonIsProperty,
                       BindingFlags singletonFlags = BindingFlags::Any);

} // namespace ReflectionUtils

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::BindingFlags;
using Quoril::Core::Runtime::ReflectedMember;
using Quoril::Core::Runtime::ReflectedType;
namespace ReflectionUtils = Quoril::Core::Runtime::ReflectionUtils;
