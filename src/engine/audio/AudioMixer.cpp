/*
 * Keeps a level in decibels for each named group and converts it to a linear factor on request.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/base/Local.h"

AudioMixer& AudioMixer::Get() { return Local<AudioMixer>(); }

void AudioMixer::SetLevel(std::string_view group, float decibels) { levels[std::string(group)] = decibels; }

float AudioMixer::Level(std::string_view group) const {
    const auto found = levels.find(group);
    return found == levels.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view group) const {
    const float decibels = Level(group);
    // 0 dB gives 1 and -20 dB gives 0.1.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}
