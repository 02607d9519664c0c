#pragma once

#include <cstdint>
#include <string_view>

/// The hash of an animator parameter's name. A name converts to it, so either can be passed.
struct ParameterId {
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    constexpr bool operator==(const ParameterId&) const = default;

    std::uint32_t hash = 2166136261u;
};
