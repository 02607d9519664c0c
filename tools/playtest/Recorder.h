// Keeps what the game plays in a WAV file, mixed in step with playtest's virtual clock.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

/// Renders the mix through the engine's memory device, one frame's worth at a time.
class Recorder {
public:
    /// Opens the sound in memory and the file. Throws FatalError if either cannot be opened.
    explicit Recorder(const std::string& path);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// Appends the next `seconds` of the mix.
    void Take(float seconds);

private:
    void WriteHeader();

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    std::uint32_t samples = 0;
};
