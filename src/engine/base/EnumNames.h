// Gives every scoped enumeration its member names, which the game stores, sends and reads as data.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Members are found among the values from 0 up to this; specialise it for a longer enumeration.
template <class E> inline constexpr int kEnumLimit = 72;

namespace detail {

/// The compiler spells a member as "[with auto value = Type::Name; ...]" and any other value as a cast.
template <auto value> consteval std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, int... values> consteval auto MemberNames(std::integer_sequence<int, values...>) {
    return std::array<std::string_view, sizeof...(values)>{MemberName<static_cast<E>(values)>()...};
}

template <class E>
inline constexpr auto kMemberNames = MemberNames<E>(std::make_integer_sequence<int, kEnumLimit<E>>{});

} // namespace detail

/// The member's name; empty for a value that is no member.
template <class E> constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value);
    return index >= 0 && index < kEnumLimit<E> ? detail::kMemberNames<E>[index] : std::string_view{};
}

/// The member of exactly that name.
template <class E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < kEnumLimit<E> && !name.empty(); ++i) {
        if (detail::kMemberNames<E>[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

/// Every member, in order of value.
template <class E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < kEnumLimit<E>; ++i) {
        if (!detail::kMemberNames<E>[i].empty()) values.push_back(static_cast<E>(i));
    }
    return values;
}
