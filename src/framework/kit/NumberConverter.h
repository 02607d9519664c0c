// Large counts in a short form: 999,999 in full, 1.23 M once it grows too long.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quoril::Core::Runtime {

/// How many digits are shown in full.
enum class NumberLengthType : std::uint8_t { Short = 1, Medium = 2, Long = 3, VeryLong = 4 };

namespace NumberConverter {

inline constexpr int baseCount = 26;
inline constexpr char offset = 'A';

/// In full with thousands separators while it has at most GetMaxLength digits, else in units.
std::string ToStringN0(std::int64_t number, NumberLengthType lengthType);
/// 3, 6, 9 or 12 digits; 3 for anything else.
int GetMaxLength(NumberLengthType lengthType);
/// "1234567" as "1,234,567". A leading minus sign stays in front of the groups.
std::string FormatBigNumberWithComma(std::string_view digits);
/// The number in units of a thousand to the power of its digit groups: "1.23 M", "123.45 K".
std::string FormatBigNumberToWord(int length, int maxLength, std::int64_t number);
/// "K", "M", "B", "T", then "AA", "BB"…
std::string GetUnit(int group);
/// A letter repeated: 0 "AA", 2 "CC", 25 "ZZ", 26 "AAA".
std::string ConvertToString(int n);

} // namespace NumberConverter

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::NumberLengthType;
namespace NumberConverter = Quoril::Core::Runtime::NumberConverter;
