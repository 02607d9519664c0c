#pragma once

#include <cstdint>

namespace Quoril::Core::Runtime {

enum class DeviceType : std::int32_t { Phone = 0, Tablet = 1 };

/// What kind of device the game runs on, from its screen.
namespace DeviceUtils {
/// Of a screen of that many pixels at that many dots to the inch.
float DeviceDiagonalSizeInInches(float width, float height, float dpi);
/// A tablet is squarer than 1.6 : 1 and more than 6.5 inches across.
DeviceType GetDeviceType(float width, float height, float dpi);

/// Of this device's screen.
float DeviceDiagonalSizeInInches();
DeviceType GetDeviceType();
} // namespace DeviceUtils

} // namespace Quoril::Core::Runtime

using Quoril::Core::Runtime::DeviceType;
namespace DeviceUtils = Quoril::Core::Runtime::DeviceUtils;
