#pragma once

#include <vector>

/// Where the running engine's sound goes. Until one of the two is opened, nothing is decoded or played.
/// The mix passes a limiter, so it never clips.
namespace AudioOutput {

inline constexpr int kSampleRate = 44100;

/// Opens the device's speakers. If there are none it returns false, and the game plays on in silence.
bool OpenDevice();
/// Keeps the mix for Render instead.
bool OpenMemory();
/// The next `seconds` of the mix after OpenMemory: left and right samples in turn, within -1..1.
std::vector<float> Render(float seconds);

} // namespace AudioOutput
