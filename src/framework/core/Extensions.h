#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "engine/base/Random.h"

namespace Quoril::Core::Runtime {

namespace StringExtension {
inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

constexpr bool IsNullOrWhitespace(std::string_view text) { return text.find_first_not_of(kWhitespace) == text.npos; }
/// Without the whitespace at either end.
constexpr std::string_view Trim(std::string_view text) {
    if (IsNullOrWhitespace(text)) return {};
    text.remove_prefix(text.find_first_not_of(kWhitespace));
    return text.substr(0, text.find_last_not_of(kWhitespace) + 1);
}
} // namespace StringExtension

namespace IListExtensions {
template <class List> bool IsNullOrEmpty(const List* list) { return !list || std::empty(*list); }

/// Puts the list in a random order, each as likely as any other.
template <class List> void Shuffle(List& list) {
    const int count = int(std::size(list));
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}
} // namespace IListExtensions

namespace ArrayAndListExtensions {
using IListExtensions::IsNullOrEmpty;
} // namespace ArrayAndListExtensions

} // namespace Quoril::Core::Runtime

namespace ArrayAndListExtensions = Quoril::Core::Runtime::ArrayAndListExtensions;
namespace IListExtensions = Quoril::Core::Runtime::IListExtensions;
namespace StringExtension = Quoril::Core::Runtime::StringExtension;
