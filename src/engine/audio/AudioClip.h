#pragma once

#include <string>

/// Names one Ogg Vorbis file of assets/. The samples stay with the sound output, so a clip is cheap to copy.
class AudioClip {
public:
    AudioClip() = default;
    /// assets/sounds/NAME.ogg, which is decoded once and kept. Throws ContentError if it is not there.
    static AudioClip Sound(std::string name);
    /// assets/music/NAME.ogg, which is decoded bit by bit as it plays. Throws ContentError if it is not there.
    static AudioClip Music(std::string name);

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    bool IsStreamed() const { return streamed; }

private:
    AudioClip(std::string_view folder, std::string name, bool streamed);

    std::string name;
    std::string path;
    bool streamed = false;
};
