#pragma once

#include <cstdint>
#include <utility>

namespace Quoril::Core::Runtime {

/// A key and its value.
template <class TKey, class TValue> struct Pair {
    Pair() = default;
    Pair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
    TKey Key{};
    TValue Value{};
};

/// An int and a long integer.
struct PairIntLong : Pair<int, std::int64_t> {
    using Pair::Pair;
};

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::Pair;
using Quoril::Core::Runtime::PairIntLong;
