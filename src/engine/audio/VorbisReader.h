#pragma once

#include <string>
#include <vector>

struct stb_vorbis;

/// Decodes an Ogg Vorbis file from its start. A frame is one sample for each channel.
class VorbisReader {
public:
    /// Throws ContentError if the file cannot be decoded.
    explicit VorbisReader(const std::string& path);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// The length of the whole file.
    int Frames() const;

    /// The next frames, with their channels in turn; fewer than asked for at the end.
    std::vector<short> Read(int frames);
    void Rewind();

private:
    stb_vorbis* decoder = nullptr;
    int channels = 0;
    int sampleRate = 0;
};
