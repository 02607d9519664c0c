#pragma once

#include <deque>
#include <optional>

#include "engine/audio/VorbisReader.h"
#include "engine/base/Math.h"

/// Decoded samples, held by the open device.
class SampleBuffer {
public:
    /// Takes the reader's next frames.
    SampleBuffer(VorbisReader& reader, int frames);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    bool IsEmpty() const { return empty; }
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
    bool empty = true;
};

/// One clip that is sounding. It starts with its first Update. Whatever silences it before its end, a
/// stop, another clip or a hold, fades it out rather than cutting it off mid-wave.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// Where it comes from, as the listener sees it; zero for no direction.
        Vec3 direction;
        /// Held where it is, after a fade.
        bool held = false;
        /// When no more updates will come to finish a fade: held without one.
        bool heldAtOnce = false;
    };

    /// How long a fade lasts at most, in seconds of the device's mix. A change of gain is heard as a ramp
    /// over the device's next mixing update, which is shorter than this.
    static constexpr double kFadeSeconds = 0.05;

    /// Plays samples that outlive the voice.
    explicit Voice(const SampleBuffer& samples);
    /// Decodes a file a little ahead of what is heard.
    explicit Voice(const std::string& path);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// To be called every frame, with the seconds that the device has mixed. False once the clip has ended.
    bool Update(const Settings& settings, double mixed);
    /// To be called every frame in place of Update once the voice is to end. False once it is silent.
    bool FadeOut(double mixed);

private:
    void Refill(bool loop);
    /// Whether a fade that began at `since` has been heard to its end.
    static bool Faded(std::optional<double> since, double mixed) { return since && mixed - *since >= kFadeSeconds; }

    unsigned source = 0;
    bool looping = false;
    /// When the fade of a hold or of the end began.
    std::optional<double> holding, ending;
    std::optional<VorbisReader> stream;
    std::deque<SampleBuffer> queue;
};
