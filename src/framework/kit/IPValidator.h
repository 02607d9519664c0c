#pragma once

#include <string_view>

namespace Quoril::Core::Runtime::IPValidator {
/// Whether the text holds, as a word of its own, four dot-separated numbers from 0 to 255.
bool IsValidIPAddress(std::string_view text);
} // namespace Quoril::Core::Runtime::IPValidator

namespace IPValidator = Quoril::Core::Runtime::IPValidator;
