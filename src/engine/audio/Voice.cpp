#include "engine/audio/Voice.h"

#include <AL/al.h>

#include <utility>

namespace {

// A stream is kept about 1.5 s ahead, which outlasts any scene's load. It gets there over several
// frames, so that starting a tune does not stall one.
constexpr int kChunkFrames = 2048;
constexpr std::size_t kFewestChunks = 8;
constexpr std::size_t kMostChunks = 32;

/// Room for a mixer group above 0 dB.
constexpr float kHighestGain = 10;
constexpr float kLowestPitch = 0.1f;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcef(source, AL_MAX_GAIN, kHighestGain);
    return source;
}

} // namespace

SampleBuffer::SampleBuffer(VorbisReader& reader, int frames) {
    const std::vector<short> samples = reader.Read(frames);
    empty = samples.empty();
    alGenBuffers(1, &id);
    alBufferData(id, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(short)), reader.SampleRate());
}

SampleBuffer::~SampleBuffer() { alDeleteBuffers(1, &id); }

Voice::Voice(const SampleBuffer& samples) : source(NewSource()) { alSourcei(source, AL_BUFFER, ALint(samples.Id())); }

Voice::Voice(const std::string& path) : stream(std::in_place, path) { source = NewSource(); }

Voice::~Voice() { alDeleteSources(1, &source); }

bool Voice::Update(const Settings& settings, double mixed) {
    // Read first: a stream that runs dry during the refill must not be restarted with its old chunks.
    const int state = Query(source, AL_SOURCE_STATE);
    looping = settings.loop;
    if (stream) {
        Refill(settings.loop);
        if (queue.empty()) return false;
    } else {
        if (state == AL_STOPPED) return false;
        alSourcei(source, AL_LOOPING, settings.loop);
    }
    alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    // The library's z points backwards.
    alSource3f(source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);

    if (!settings.held) {
        holding.reset();
        // A held voice comes back from silence, and its gain rises at the next update.
        if (state == AL_PAUSED) {
            alSourcePlay(source);
            return true;
        }
        alSourcef(source, AL_GAIN, settings.gain);
        if (state != AL_PLAYING) alSourcePlay(source);
        return true;
    }
    // It holds silent, so that coming back does not jump in either.
    alSourcef(source, AL_GAIN, 0);
    if (state != AL_PLAYING) return true;
    if (!holding) holding = mixed;
    if (settings.heldAtOnce || Faded(holding, mixed)) alSourcePause(source);
    return true;
}

bool Voice::FadeOut(double mixed) {
    const int state = Query(source, AL_SOURCE_STATE);
    if (state != AL_PLAYING) return false;
    if (stream) {
        Refill(looping);
        if (queue.empty()) return false;
    }
    alSourcef(source, AL_GAIN, 0);
    if (!ending) ending = mixed;
    return !Faded(ending, mixed);
}

void Voice::Refill(bool loop) {
    for (int heard = Query(source, AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        queue.pop_front();
    }
    const std::size_t wanted = std::clamp(queue.size() + 1, kFewestChunks, kMostChunks);
    while (queue.size() < wanted) {
        if (queue.emplace_back(*stream, kChunkFrames).IsEmpty()) {
            queue.pop_back();
            // Once only, as a file may hold no samples at all.
            if (!std::exchange(loop, false)) return;
            stream->Rewind();
            continue;
        }
        const ALuint id = queue.back().Id();
        alSourceQueueBuffers(source, 1, &id);
    }
}
