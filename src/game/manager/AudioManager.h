#pragma once

#include <map>
#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/Singleton.h"
#include "game/data/GameEnums.h"

struct SettingChangeEvent;

/// An effect with its clip.
struct Sound {
    SoundName name = SoundName::None;
    AudioClip clip;
};

/// Plays the game's effects and music. A channel is on when its source has volume; both start on.
class AudioManager final : public SerializedSingleton<AudioManager> {
public:
    static constexpr SingletonAttribute kSingleton{"AudioManager", true};
    /// The mixer group of every effect.
    static constexpr std::string_view kSfxGroup = "sfxSound";

    /// Puts the manager, with its sources and every clip, on the object.
    static void Build(SceneObject& object);
    /// Adds a source for assets/sounds/NAME.ogg that obeys the sound switch.
    static AudioSource& AddSound(SceneObject& object, std::string name);
    /// Adds one that repeats for as long as the object is active.
    static AudioSource& AddLoop(SceneObject& object, std::string name);

    /// Plays once, whatever `isloop` says, over what is already sounding.
    void PlaySfx(SoundName soundName, bool isloop = false);
    /// Starts the tune from its beginning. While music is off it changes nothing.
    void PlayMusic(MusicType musicType, float volume = 1, bool isloop = true);
    void ToggleSfx();
    /// The tune runs on unheard, and comes back at full volume.
    void ToggleMusic();
    bool IsSfxOn() const;
    bool IsMusicOn() const;
    /// The tune that was last started.
    std::optional<MusicType> CurrentMusic() const;

    /// Brings the channel into line with its switch.
    void OnChangeSetting(const SettingChangeEvent& e);

    std::map<SoundName, AudioClip> sfx_sounds;
    std::map<MusicType, AudioClip> sfx_musics;
    Ref<AudioSource> musicSource;
    Ref<AudioSource> sfxSource;
    Ref<AudioMixer> soundMixer;

private:
    void Init() override {}
    void OnEnable() override;
    void OnDisable() override;
    void ApplySfxLevel();
};
