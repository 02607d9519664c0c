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

/// One clip that is sounding. It starts with its first Update.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// Where it comes from, as the listener sees it; zero for no direction.
        Vec3 direction;
        bool held = false;
    };

    /// Plays samples that outlive the voice.
    explicit Voice(const SampleBuffer& samples);
    /// Decodes a file a little ahead of what is heard.
    explicit Voice(const std::string& path);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// To be called every frame. False once the clip has ended.
    bool Update(const Settings& settings);

private:
    void Refill(bool loop);

    unsigned source = 0;
    std::optional<VorbisReader> stream;
    std::deque<SampleBuffer> queue;
};
