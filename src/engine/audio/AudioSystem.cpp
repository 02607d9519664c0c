/*
 * Play and PlayOneShot add a voice to `sounding`, and it is first heard when the audio step of the
 * frame runs Update. That step pushes the current settings of each source into its voices and
 * drops those that have ended. A stopped or replaced voice moves to `fading`, where it needs no
 * source and is updated until silent. Short sounds share buffers in `decoded`, while streamed
 * clips read their own file.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Local.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace {

/// Beyond this many voices, the oldest one-shot gives way.
constexpr std::size_t kMostVoices = 32;
/// Beyond this many fading out, the oldest ends at once.
constexpr std::size_t kMostFading = 32;

Voice::Settings SettingsOf(const AudioSource& source, bool oneShot) {
    Voice::Settings settings{.gain = Clamp01(source.volume) * AudioMixer::Get().Gain(source.group),
                             .pitch = source.pitch,
                             .loop = source.loop && !oneShot,
                             .held = Engine::Get().IsSuspended() || Engine::Get().IsPaused(),
                             // In the background no frame comes to finish a fade.
                             .heldAtOnce = Engine::Get().IsPaused()};
    // Without a range or a main camera, the gain stays as it is and the direction zero.
    const Camera* listener = source.range > 0 ? Camera::Main() : nullptr;
    if (listener) {
        const Vec3 way = source.Position() - listener->Position();
        // With a range of 20, a source 5 metres away keeps 0.75 of its gain, and one at 20 or
        // beyond is silent.
        settings.gain *= Clamp01(1 - Length(way) / source.range);
        // The conjugate of a unit quaternion is its inverse, so this turns the way from world axes
        // into the camera's.
        settings.direction = Normalized(glm::conjugate(listener->Object().Rotation()) * way);
    }
    return settings;
}

} // namespace

AudioSystem& AudioSystem::Get() { return Local<AudioSystem>(); }

bool AudioSystem::Open(std::unique_ptr<AudioDevice> opened) {
    device = std::move(opened);
    // Added only when a device was opened, so Update can use `device` unchecked. AudioOutput opens
    // no second one, which would add the step twice.
    if (device) Engine::Get().AddStep(Phase::Audio, [this] { Update(); });
    return device != nullptr;
}

void AudioSystem::Expect(const AudioClip& clip) {
    if (device && !decoded.contains(clip.Path())) expected.push_back(clip.Path());
}

void AudioSystem::Play(AudioSource& source) {
    // One-shots of the same source play on. The old clip ends even if the new one is empty.
    Retire([&](const Sounding& each) { return each.source.Get() == &source && !each.oneShot; });
    Start(source, source.clip, false);
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClip& clip) {
    if (sounding.size() >= kMostVoices) {
        bool first = true;
        // New voices go to the back, so the first one-shot found is the oldest. The exchange is
        // reached only for one-shots and lets just one through. If all the voices are clips, none
        // gives way and the list grows past the limit.
        Retire([&](const Sounding& each) { return each.oneShot && std::exchange(first, false); });
    }
    Start(source, clip, true);
}

void AudioSystem::Stop(const AudioSource& source) {
    Retire([&](const Sounding& each) { return each.source.Get() == &source; });
}

void AudioSystem::Retire(const std::function<bool(const Sounding&)>& which) {
    std::erase_if(sounding, [&](Sounding& each) {
        if (!which(each)) return false;
        // The voice is moved out before its entry is erased, so it outlives the entry and goes on
        // sounding.
        fading.push_back(std::move(each.voice));
        if (fading.size() > kMostFading) fading.pop_front();
        return true;
    });
}

int AudioSystem::CountSounding(const AudioSource& source, const AudioClip& clip) const {
    return int(std::ranges::count_if(
        sounding, [&](const Sounding& each) { return each.source.Get() == &source && each.clip == clip; }));
}

void AudioSystem::Start(AudioSource& source, const AudioClip& clip, bool oneShot) {
    if (!device || !clip) return;
    auto voice =
        clip.IsStreamed() ? std::make_unique<Voice>(clip.Path()) : std::make_unique<Voice>(Decoded(clip.Path()));
    sounding.push_back({source, oneShot, clip, std::move(voice)});
}

const SampleBuffer& AudioSystem::Decoded(const std::string& path) {
    if (const auto found = decoded.find(path); found != decoded.end()) return found->second;
    VorbisReader reader(path);
    // The buffer is built in place, as it cannot be copied. Map entries do not move, so voices can
    // go on using one while others are added.
    return decoded.try_emplace(path, reader, reader.Frames()).first->second;
}

void AudioSystem::Update() {
    const double mixed = device->Mixed();
    // Voices whose source is gone must leave first, because the next step dereferences every
    // source.
    Retire([](const Sounding& each) { return !each.source; });
    std::erase_if(sounding, [&](const Sounding& each) {
        return !each.voice->Update(SettingsOf(*each.source, each.oneShot), mixed);
    });
    std::erase_if(fading, [&](const std::unique_ptr<Voice>& voice) { return !voice->FadeOut(mixed); });
    // One file a frame spreads the cost of decoding. A path listed twice, or played in the
    // meantime, costs only a lookup.
    if (!expected.empty()) {
        const std::string path = std::move(expected.back());
        expected.pop_back();
        Decoded(path);
    }
}

bool AudioOutput::OpenDevice() {
    AudioSystem& system = AudioSystem::Get();
    return system.Device() || system.Open(AudioDevice::OpenSpeakers());
}

bool AudioOutput::OpenMemory() {
    AudioSystem& system = AudioSystem::Get();
    return system.Device() || system.Open(AudioDevice::OpenMemory());
}

std::vector<float> AudioOutput::Render(float seconds) {
    // Two floats a frame: half a second is 22050 frames and 44100 floats. Without a device they
    // stay zero.
    std::vector<float> samples(2 * std::lround(seconds * kSampleRate));
    if (AudioDevice* device = AudioSystem::Get().Device()) device->Render(samples);
    return samples;
}
