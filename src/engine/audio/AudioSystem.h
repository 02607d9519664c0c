// Owns the open device, the decoded sounds and every voice. The game speaks to it through
// AudioSource and AudioOutput.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Voice.h"

class AudioSystem {
public:
    static AudioSystem& Get();

    /// Sends the sound to that device from now on; false for null.
    bool Open(std::unique_ptr<AudioDevice> opened);
    AudioDevice* Device() const { return device.get(); }

    /// Has the clip decoded during one of the next frames, ahead of its first use.
    void Expect(const AudioClip& clip);
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip& clip);
    void Stop(const AudioSource& source);
    int CountSounding(const AudioSource& source, const AudioClip& clip) const;

private:
    struct Sounding {
        Ref<AudioSource> source;
        bool oneShot = false;
        AudioClip clip;
        std::unique_ptr<Voice> voice;
    };

    void Start(AudioSource& source, const AudioClip& clip, bool oneShot);
    /// Takes those voices off their sources, and lets them fade out.
    void Retire(const std::function<bool(const Sounding&)>& which);
    const SampleBuffer& Decoded(const std::string& path);
    void Update();

    // In this order, so that voices go before their samples and both before the device.
    std::unique_ptr<AudioDevice> device;
    std::map<std::string, SampleBuffer> decoded;
    std::vector<Sounding> sounding;
    std::deque<std::unique_ptr<Voice>> fading;
    std::vector<std::string> expected;
};
