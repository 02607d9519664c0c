/*
 * Turns a count into text by its number of digits. ToStringN0 compares that number with the limit
 * of the length type and then either groups the digits with commas or scales the number to a unit,
 * with at most two decimals. The sign is left out of the digit count, so a negative number
 * switches form at the same size as a positive one.
 */
#include "framework/kit/NumberConverter.h"

#include <fmt/core.h>

#include <cstdlib>

namespace Quoril::Core::Runtime::NumberConverter {

namespace {

constexpr int kGroup = 3;

std::int64_t PowerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

/// The decimal digits of the magnitude, without a sign.
std::string Digits(std::int64_t number) {
    // Cutting the sign from the text avoids negating the number, which the smallest 64-bit value
    // does not allow.
    const std::string text = fmt::format("{}", number);
    return number < 0 ? text.substr(1) : text;
}

} // namespace

int GetMaxLength(NumberLengthType lengthType) {
    switch (lengthType) {
    case NumberLengthType::Medium: return 6;
    case NumberLengthType::Long: return 9;
    case NumberLengthType::VeryLong: return 12;
    default: return 3;
    }
}

std::string ToStringN0(std::int64_t number, NumberLengthType lengthType) {
    const std::string digits = Digits(number);
    const int maxLength = GetMaxLength(lengthType);
    if (int(digits.size()) <= maxLength) return FormatBigNumberWithComma(fmt::format("{}", number));
    return FormatBigNumberToWord(int(digits.size()), maxLength, number);
}

std::string FormatBigNumberWithComma(std::string_view text) {
    const std::string_view sign = text.starts_with('-') ? text.substr(0, 1) : std::string_view{};
    const std::string_view digits = text.substr(sign.size());
    if (digits.size() <= kGroup) return std::string(text);
    std::string grouped(sign);
    // The first group has 1 to 3 digits, never 0, so no comma leads: 7 digits give 6 % 3 + 1 = 1,
    // and 6 digits give 5 % 3 + 1 = 3.
    const std::size_t first = (digits.size() - 1) % kGroup + 1;
    grouped += digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); i += kGroup) {
        grouped += ',';
        grouped += digits.substr(i, kGroup);
    }
    return grouped;
}

std::string FormatBigNumberToWord(int length, int /*maxLength*/, std::int64_t number) {
    int group = length / kGroup;
    // A full last group stays in the smaller unit: 6 digits give 2, lowered to 1, so 123456 reads
    // "123.45 K" and not "0.12 M".
    if (length % kGroup == 0 && length > 5) --group;
    // Counts hundredths of the unit and cuts off the rest without rounding: 1999999 has group 2,
    // is divided by 10^4 to 199 and reads "1.99 M".
    const std::int64_t hundredths = std::llabs(number) / PowerOfTen(std::max(0, kGroup * group - 2));
    std::string whole = FormatBigNumberWithComma(fmt::format("{}", hundredths / 100));
    const std::int64_t fraction = hundredths % 100;
    if (fraction != 0) {
        // The padding keeps 5 hundredths as ".05", and dropping a last zero turns ".20" into ".2".
        std::string decimals = fmt::format("{:02}", fraction);
        if (decimals.back() == '0') decimals.pop_back();
        whole += "." + decimals;
    }
    return fmt::format("{}{} {}", number < 0 ? "-" : "", whole, GetUnit(group));
}

std::string GetUnit(int group) {
    switch (group) {
    case 1: return "K";
    case 2: return "M";
    case 3: return "B";
    case 4: return "T";
    default: return group >= 5 ? ConvertToString(group - 5) : "";
    }
}

std::string ConvertToString(int n) {
    if (n < 0) return "";
    // Each full round of the alphabet adds a letter: 27 gives 27 / 26 + 2 = 3 letters of index 1,
    // "BBB".
    return std::string(std::size_t(n / baseCount + 2), char(offset + n % baseCount));
}

} // namespace Quoril::Core::Runtime::NumberConverter
