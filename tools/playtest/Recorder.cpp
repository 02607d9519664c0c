/*
 * Writes a WAV file whose length is not known until the end. The constructor writes a header for
 * no samples, Take appends samples and counts them, and the destructor writes the header again
 * with the final sizes.
 */
#include "playtest/Recorder.h"

#include <cstdint>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Faults.h"

namespace {

constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kFloatFormat = 3;
constexpr std::uint32_t kBytesPerSample = 4;

// The type of the value sets the width of the field. Some calls name it for that reason: kChannels
// * kBytesPerSample is 32 bits wide, but its field has 16.
template <class T> void Put(std::FILE* file, T value) { std::fwrite(&value, sizeof value, 1, file); }

} // namespace

Recorder::Recorder(const std::string& path) : file(std::fopen(path.c_str(), "wb"), &std::fclose) {
    if (!file) throw FatalError(fmt::format("Cannot write the recording to {}.", path));
    if (!AudioOutput::OpenMemory()) throw FatalError("The sound cannot be mixed in memory.");
    WriteHeader();
}

// The second header is as long as the first, so it covers that one exactly and leaves the samples
// alone. The file is closed afterwards, when its member is destroyed.
Recorder::~Recorder() {
    std::rewind(file.get());
    WriteHeader();
}

void Recorder::Take(float seconds) {
    const std::vector<float> mix = AudioOutput::Render(seconds);
    std::fwrite(mix.data(), sizeof(float), mix.size(), file.get());
    // Counts single floats, so one moment of stereo sound adds two.
    samples += std::uint32_t(mix.size());
}

void Recorder::WriteHeader() {
    std::FILE* out = file.get();
    const std::uint32_t data = samples * kBytesPerSample;
    std::fwrite("RIFF", 1, 4, out);
    // What follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data chunk's
    // head, then the samples. With 100 samples, data is 400 and this is 436.
    Put<std::uint32_t>(out, 36 + data);
    std::fwrite("WAVEfmt ", 1, 8, out);
    Put<std::uint32_t>(out, 16);
    Put(out, kFloatFormat);
    Put(out, kChannels);
    Put<std::uint32_t>(out, AudioOutput::kSampleRate);
    Put<std::uint32_t>(out, AudioOutput::kSampleRate * kChannels * kBytesPerSample);
    Put<std::uint16_t>(out, kChannels * kBytesPerSample);
    Put<std::uint16_t>(out, 8 * kBytesPerSample);
    std::fwrite("data", 1, 4, out);
    Put(out, data);
    // Take writes wherever the file stands, so it is left at the end.
    std::fseek(out, 0, SEEK_END);
}
