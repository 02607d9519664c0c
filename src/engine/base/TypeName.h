#pragma once

#include <string>
#include <typeinfo>

/// A class's name as it is written in the code, with its namespaces.
std::string TypeName(const std::type_info& type);
/// The same without the namespaces.
std::string ShortTypeName(const std::type_info& type);
