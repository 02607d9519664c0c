// What the game asks of the device it runs on. Until Detect is called, as in tests and tools, it is a
// desktop in the United States, and nothing reaches the real device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"

enum class DevicePlatform : std::uint8_t { Desktop, Android, Ios };
enum class Reachability : std::uint8_t { None, MobileData, LocalNetwork };

struct Country {
    /// Two capital letters.
    std::string code;
    /// In English.
    std::string name;

    /// The full path of its flag's picture.
    std::string FlagPath() const;
};

namespace Device {

/// Reads the platform, the language and the region, and lets links and vibration reach the real device.
void Detect();
/// The folder in which the device keeps a program's data. Throws FatalError if it cannot be made.
std::string PreferencePath(const std::string& program);

/// The most frames a second; 0 for no cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
bool VerticalSync();
void SetVerticalSync(bool on);

DevicePlatform Platform();
void SetPlatform(DevicePlatform platform);
/// The services all answer from the device itself, so the network counts as reachable until set otherwise.
Reachability Network();
void SetNetwork(Reachability reachability);
inline bool IsOnline() { return Network() != Reachability::None; }

/// Two small letters.
const std::string& Language();
const Country& Region();
/// A region that is no country's code is ignored.
void SetLocale(std::string_view language, std::string_view regionCode);
/// Every country, in order of code.
const std::vector<Country>& Countries();

/// One short buzz, where the device can.
void Vibrate();
Signal<>& OnVibrate();
/// Opens a web or store address in the device's browser; any other link is refused with an error in the log.
bool OpenLink(const std::string& address);
Signal<const std::string&>& OnOpenLink();

bool HasFocus();
/// Tells the components when it changes. Losing focus lets go of every finger and key.
void SetFocus(bool hasFocus);
/// Whether the game is in the background, where no frame runs.
bool IsPaused();
/// Tells the components when it changes.
void SetPaused(bool paused);

} // namespace Device
