#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace Quoril::Core::Runtime::MathUtils {
/// An integer of any size.
using BigInt = boost::multiprecision::cpp_int;
/// `f` to the power `p`; 1 for a power of 0 or less.
BigInt PowBigInt(const BigInt& f, int p);
} // namespace Quoril::Core::Runtime::MathUtils

namespace MathUtils = Quoril::Core::Runtime::MathUtils;
