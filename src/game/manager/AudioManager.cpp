/*
 * Plays effects and music through two sources, whose volumes double as the on and off switches.
 * Build gathers the clips under their enum names; PlaySfx and PlayMusic look them up and do
 * nothing while their channel is off. Setting events arrive through OnChangeSetting, and
 * ApplySfxLevel passes the effects' switch on to the mixer group.
 */
#include "game/manager/AudioManager.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/ObjectTemplate.h"
#include "framework/core/EventManager.h"
#include "game/events/GameEvents.h"

namespace {
constexpr float kAudibleVolume = 0.01f;
constexpr float kSfxDecibels = 10;
} // namespace

void AudioManager::Build(SceneObject& object) {
    const BuildScope scope;
    AudioManager& manager = object.Add<AudioManager>();
    manager.musicSource = object.Add<AudioSource>();
    manager.sfxSource = object.Add<AudioSource>();
    manager.sfxSource->group = kSfxGroup;
    // OnEnable reads both the effects source and the mixer, so they must be set before it runs.
    manager.soundMixer = AudioMixer::Get();
    for (const SoundName sound : EnumValues<SoundName>()) {
        // The enum value's name is also the clip's name, so renaming a value changes which clip is
        // asked for. None gets no clip, and PlaySfx ignores it.
        if (sound != SoundName::None) manager.sfx_sounds[sound] = AudioClip::Sound(std::string(EnumName(sound)));
    }
    for (const MusicType tune : EnumValues<MusicType>()) {
        manager.sfx_musics[tune] = AudioClip::Music(std::string(EnumName(tune)));
    }
}

AudioSource& AudioManager::AddSound(SceneObject& object, std::string name) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = AudioClip::Sound(std::move(name));
    source.group = kSfxGroup;
    return source;
}

AudioSource& AudioManager::AddLoop(SceneObject& object, std::string name) {
    const BuildScope scope;
    AudioSource& source = AddSound(object, std::move(name));
    source.loop = source.playOnEnable = true;
    return source;
}

void AudioManager::OnEnable() {
    EventManager::Instance().AddListener(*this, &AudioManager::OnChangeSetting);
    ApplySfxLevel();
}

void AudioManager::OnDisable() { EventManager::Instance().RemoveListener(*this, &AudioManager::OnChangeSetting); }

void AudioManager::PlaySfx(SoundName soundName, bool isloop) {
    const auto sound = sfx_sounds.find(soundName);
    if (sound == sfx_sounds.end() || !IsSfxOn()) return;
    sfxSource->loop = isloop;
    sfxSource->PlayOneShot(sound->second);
}

void AudioManager::PlayMusic(MusicType musicType, float volume, bool isloop) {
    const auto tune = sfx_musics.find(musicType);
    if (tune == sfx_musics.end() || !IsMusicOn()) return;
    musicSource->clip = tune->second;
    // This volume is also the music switch: at 0.01 or less music counts as off, and later calls
    // return early until ToggleMusic sets it to 1.
    musicSource->volume = volume;
    musicSource->loop = isloop;
    musicSource->Play();
}

void AudioManager::ToggleSfx() {
    // The volume comes first, because ApplySfxLevel reads the switch from it. The mixer level then
    // reaches the sources made by AddSound, which have volumes of their own.
    sfxSource->volume = IsSfxOn() ? 0 : 1;
    ApplySfxLevel();
}

void AudioManager::ApplySfxLevel() {
    soundMixer->SetLevel(kSfxGroup, IsSfxOn() ? kSfxDecibels : AudioMixer::kSilentDecibels);
}

void AudioManager::ToggleMusic() { musicSource->volume = IsMusicOn() ? 0 : 1; }

bool AudioManager::IsSfxOn() const { return sfxSource->volume > kAudibleVolume; }
bool AudioManager::IsMusicOn() const { return musicSource->volume > kAudibleVolume; }

// Works because Build names each tune's clip after its enum value.
std::optional<MusicType> AudioManager::CurrentMusic() const { return ParseEnum<MusicType>(musicSource->clip.Name()); }

void AudioManager::OnChangeSetting(const SettingChangeEvent& e) {
    // Only 1 means on. Toggling just on a difference keeps a repeated event from flipping the
    // channel, and leaves music started at a volume of 0.4 as it is.
    const bool wanted = e.value == 1;
    if (e.settingType == SettingType::Sound && wanted != IsSfxOn()) ToggleSfx();
    if (e.settingType == SettingType::Music && wanted != IsMusicOn()) ToggleMusic();
}
