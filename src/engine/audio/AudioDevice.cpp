/*
 * Opens an OpenAL device, either the default speakers or a loopback device that mixes only when
 * Render asks for samples, and makes a context current on it. Both ways go through Handles::Open,
 * and a failure there yields null while the destructor releases whatever was already opened. Mixed
 * reads the device's own clock, which callers can time fades by.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "engine/audio/AudioOutput.h"

namespace {

/// Discards standard error while it lives. On a machine without speakers the sound drivers print a
/// page of complaints, which would bury the game's own messages.
class Hush {
public:
    // Keeps a second descriptor for the real standard error, which the destructor puts back.
    Hush() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~Hush() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    int saved;
};

} // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    bool Open(ALCdevice* opened, std::vector<ALCint> attributes) {
        device = opened;
        if (!device) return false;
        // Attributes are pairs of key and value, and the final 0 ends the list, so nothing may be
        // added after it.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        context = alcCreateContext(device, attributes.data());
        if (!context || !alcMakeContextCurrent(context)) return false;
        // OpenAL's own falloff is off, since AudioSystem already works a source's range into its
        // gain.
        alDistanceModel(AL_NONE);
        return true;
    }
};

AudioDevice::AudioDevice() : handles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() {
    // Either handle may be null after a failed Open. The context has to be released and destroyed
    // before its device can be closed.
    if (handles->context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles->context);
    }
    if (handles->device) alcCloseDevice(handles->device);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Lives until the return, so it also covers the creation of the context.
    const Hush hush;
    auto speakers = std::make_unique<AudioDevice>();
    return speakers->handles->Open(alcOpenDevice(nullptr), {}) ? std::move(speakers) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenMemory() {
    auto memory = std::make_unique<AudioDevice>();
    const bool opened = memory->handles->Open(alcLoopbackOpenDeviceSOFT(nullptr),
                                              {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioOutput::kSampleRate});
    return opened ? std::move(memory) : nullptr;
}

double AudioDevice::Mixed() const {
    ALCint64SOFT nanoseconds = 0;
    alcGetInteger64vSOFT(handles->device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
    return double(nanoseconds) / 1e9;
}

void AudioDevice::Render(std::span<float> samples) {
    // The library counts frames, not floats: 1024 floats are 512 stereo frames.
    alcRenderSamplesSOFT(handles->device, samples.data(), ALCsizei(samples.size() / 2));
}
