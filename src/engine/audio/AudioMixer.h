#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

/// The levels of the groups that sources play in. A group is a name, and stands at 0 dB until it is set.
class AudioMixer : public Tracked {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilentDecibels = -80;

    /// The running engine's mixer.
    static AudioMixer& Get();

    void SetLevel(std::string_view group, float decibels);
    float Level(std::string_view group) const;
    /// What the group's samples are multiplied by.
    float Gain(std::string_view group) const;

private:
    std::map<std::string, float, std::less<>> levels;
};
