/*
 * Searches a text for a dotted IPv4 address with a regular expression that is built once, on the
 * first call, and then reused.
 */
#include "framework/kit/IPValidator.h"

#include <regex>
#include <string>

namespace Quoril::Core::Runtime::IPValidator {

bool IsValidIPAddress(std::string_view text) {
    static const std::regex kAddress{R"(\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])\.){3})"
                                     R"((?:25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])\b)"};
    return std::regex_search(std::string(text), kAddress);
}

} // namespace Quoril::Core::Runtime::IPValidator
