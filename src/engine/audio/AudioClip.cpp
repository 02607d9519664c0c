/*
 * Turns a clip's name into the path of its file and checks at once that it exists, so a missing
 * asset shows up before playback.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Content.h"

// The path is formatted from the member `name`, which therefore has to stay declared before
// `path`.
AudioClip::AudioClip(std::string_view folder, std::string clipName, bool streamed)
    : name(std::move(clipName)), path(Content::AssetPath(fmt::format("{}/{}.ogg", folder, name))), streamed(streamed) {
    if (!std::filesystem::exists(path))
        throw ContentError(fmt::format("{} is missing. Run \"make build\" again.", path));
}

AudioClip AudioClip::Sound(std::string name) {
    AudioClip clip("sounds", std::move(name), false);
    AudioSystem::Get().Expect(clip);
    return clip;
}

AudioClip AudioClip::Music(std::string name) { return AudioClip("music", std::move(name), true); }
