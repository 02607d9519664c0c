/*
 * Tells tablets from phones by the shape and physical size of the screen. The overloads without
 * parameters pass the current screen's figures to those that calculate.
 */
#include "framework/kit/DeviceUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"

namespace Quoril::Core::Runtime::DeviceUtils {

namespace {
constexpr float kLongestTabletAspect = 1.6f;
constexpr float kSmallestTabletInches = 6.5f;
} // namespace

float DeviceDiagonalSizeInInches(float width, float height, float dpi) {
    // A density of zero or less gives size 0, which GetDeviceType then classes as a phone.
    if (dpi <= 0) return 0;
    return std::hypot(width / dpi, height / dpi);
}

DeviceType GetDeviceType(float width, float height, float dpi) {
    const float shortSide = std::min(width, height);
    if (shortSide <= 0) return DeviceType::Phone;
    const float aspect = std::max(width, height) / shortSide;
    // Both tests must hold: 2048 by 1536 at 264 dpi has aspect 1.33 and about 9.7 inches, hence a
    // tablet.
    const bool isTablet =
        aspect < kLongestTabletAspect && DeviceDiagonalSizeInInches(width, height, dpi) > kSmallestTabletInches;
    return isTablet ? DeviceType::Tablet : DeviceType::Phone;
}

float DeviceDiagonalSizeInInches() {
    return DeviceDiagonalSizeInInches(float(Screen::Width()), float(Screen::Height()), Screen::Dpi());
}

DeviceType GetDeviceType() { return GetDeviceType(float(Screen::Width()), float(Screen::Height()), Screen::Dpi()); }

} // namespace Quoril::Core::Runtime::DeviceUtils
