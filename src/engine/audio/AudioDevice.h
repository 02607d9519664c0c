#pragma once

#include <memory>
#include <span>

/// An open sound device with its context, which is current for as long as this lives.
class AudioDevice {
public:
    /// Each gives null if it cannot be opened.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    static std::unique_ptr<AudioDevice> OpenMemory();

    AudioDevice();
    ~AudioDevice();

    /// Mixes the next stereo samples of a device in memory.
    void Render(std::span<float> samples);
    /// How much sound the device has mixed since it opened, in seconds.
    double Mixed() const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};
