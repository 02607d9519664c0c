#pragma once

#include <span>

#include "engine/audio/AudioOutput.h"
#include "support/EngineTest.h"

/// An engine whose sound is mixed to memory.
class AudioTest : public EngineTest {
protected:
    AudioTest() { EXPECT_TRUE(AudioOutput::OpenMemory()); }

    /// Runs the engine, and gives what was heard meanwhile: left and right samples in turn.
    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            Frames(1);
            const std::vector<float> mix = AudioOutput::Render(kFrame);
            heard.insert(heard.end(), mix.begin(), mix.end());
        }
        return heard;
    }

    static float Peak(std::span<const float> samples) {
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// Whether anything is heard within that time, once a change has had a moment to take effect.
    bool Hears(float seconds = 0.1f) {
        Listen(0.05f);
        return Peak(Listen(seconds)) > 1e-4f;
    }
};
