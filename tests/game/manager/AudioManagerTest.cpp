/*
 * Listens to the audio output itself and measures it, so a tune or effect is judged by how it
 * sounds and not by its settings. The fixture builds the AudioManager, and Switch raises the same
 * setting event for sound and music.
 */
#include "game/manager/AudioManager.h"

#include "engine/base/EnumNames.h"
#include "framework/core/EventManager.h"
#include "game/events/GameEvents.h"
#include "support/AudioTest.h"
#include "support/Loudness.h"

namespace {

struct GameSound : AudioTest {
    GameSound() { AudioManager::Build(SceneObject::Create("AudioManager")); }

    static void Switch(SettingType type, int value) { EventManager::Instance().Raise(SettingChangeEvent(type, value)); }
    static AudioManager& Audio() { return *AudioManager::Instance; }
};

} // namespace

/// The volume at which a mode plays its tune: half in the open air and in battle.
float VolumeOf(MusicType tune) {
    using enum MusicType;
    return tune == Skyvault || tune == Lava || tune == ToiletWar || tune == BikeMaster ? 0.5f : 1;
}

// Turns decibels into an amplitude, where 1 is full scale: -20 gives 0.1 and -6 gives about 0.5.
float Linear(double decibels) { return float(std::pow(10, decibels / 20)); }

TEST_F(GameSound, EveryTuneIsAsLoudAsTheOthersAndEveryEffectIsHeardOverThem) {
    const auto measure = [this](float seconds) {
        return Loudness::Measure(Listen(seconds), 2, AudioOutput::kSampleRate);
    };
    double loudestTune = -70, highestTunePeak = -200;
    for (const MusicType tune : EnumValues<MusicType>()) {
        Audio().PlayMusic(tune, VolumeOf(tune));
        const Loudness::Figures heard = measure(15);
        EXPECT_NEAR(heard.integrated, -23, 1.5) << EnumName(tune);
        loudestTune = std::max(loudestTune, heard.momentary);
        highestTunePeak = std::max(highestTunePeak, heard.peak);
    }
    // The tune has to stop and its remainder be played out first, or it would be measured along
    // with the effects.
    Audio().musicSource->Stop();
    Listen(0.1f);
    for (const SoundName sound : EnumValues<SoundName>()) {
        if (sound == SoundName::None) continue;
        Audio().PlaySfx(sound);
        const Loudness::Figures heard = measure(3.5f);
        EXPECT_THAT(heard.momentary, testing::AllOf(testing::Gt(loudestTune - 1), testing::Lt(-13))) << EnumName(sound);
        // Not even an effect's loudest moment that meets a tune's reaches the ceiling.
        EXPECT_LT(Linear(heard.peak) + Linear(highestTunePeak), 1) << EnumName(sound);
        Audio().sfxSource->Stop();
        Listen(0.1f);
    }
    Audio().PlaySfx(SoundName::None);
    EXPECT_FALSE(Hears());
}

TEST_F(GameSound, TheSoundSwitchSetsEffectsAndLoopsAlike) {
    AudioManager::AddLoop(SceneObject::Create("Jetpack"), "Flight");
    // Values repeat on purpose: the event sets a state, so a second 0 must not turn the sound on
    // again.
    for (const int value : {1, 0, 0, 1, 1}) {
        Switch(SettingType::Sound, value);
        Audio().PlaySfx(SoundName::SfxWin);
        EXPECT_EQ(Hears(), value == 1);
        EXPECT_EQ(Audio().soundMixer->Level("sfxSound"), value == 1 ? 10 : -80);
        EXPECT_TRUE(Audio().IsMusicOn());
    }
}

TEST_F(GameSound, WhileMusicIsOffTheTuneStaysAndComesBackAtFullVolume) {
    Audio().PlayMusic(MusicType::Lava, 0.5f);
    Switch(SettingType::Music, 1);
    EXPECT_EQ(Audio().musicSource->volume, 0.5f);

    Switch(SettingType::Music, 0);
    Audio().PlayMusic(MusicType::Home);
    EXPECT_FALSE(Hears());
    Switch(SettingType::Music, 1);
    EXPECT_TRUE(Hears());
    // Home was asked for while music was off, so Lava stays the tune, but its volume returns as 1
    // and not as the 0.5 it had.
    EXPECT_EQ(Audio().CurrentMusic(), MusicType::Lava);
    EXPECT_EQ(Audio().musicSource->volume, 1);
}
