/*
 * Streams 16-bit samples out of an Ogg Vorbis file through one stb_vorbis decoder, whose position
 * Read moves on and Rewind sets back.
 */
#include "engine/audio/VorbisReader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/base/Content.h"

VorbisReader::VorbisReader(const std::string& path) {
    int error = 0;
    decoder = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (!decoder) throw ContentError(fmt::format("{} is damaged. Delete it and run \"make build\" again.", path));
    const stb_vorbis_info info = stb_vorbis_get_info(decoder);
    // Read asks the decoder for this many channels, so a surround file comes out as stereo.
    channels = std::min(info.channels, 2);
    sampleRate = int(info.sample_rate);
}

VorbisReader::~VorbisReader() { stb_vorbis_close(decoder); }

int VorbisReader::Frames() const { return int(stb_vorbis_stream_length_in_samples(decoder)); }

std::vector<short> VorbisReader::Read(int frames) {
    std::vector<short> samples(frames * channels);
    // The decoder takes the buffer's size in shorts but returns frames: 100 frames of stereo fill
    // 200 shorts.
    const int read = stb_vorbis_get_samples_short_interleaved(decoder, channels, samples.data(), int(samples.size()));
    samples.resize(read * channels);
    return samples;
}

void VorbisReader::Rewind() { stb_vorbis_seek_start(decoder); }
