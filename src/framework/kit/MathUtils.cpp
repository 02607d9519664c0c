/*
 * Raises a big integer to a power with one multiplication per step of the exponent.
 */
#include "framework/kit/MathUtils.h"

namespace Quoril::Core::Runtime::MathUtils {

BigInt PowBigInt(const BigInt& f, int p) {
    BigInt result = 1;
    for (int i = 0; i < p; ++i) result *= f;
    return result;
}

} // namespace Quoril::Core::Runtime::MathUtils
