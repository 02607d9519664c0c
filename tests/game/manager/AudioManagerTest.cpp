#include "game/manager/AudioManager.h"

#include "engine/base/EnumNames.h"
#include "framework/core/EventManager.h"
#include "game/events/GameEvents.h"
#include "support/AudioTest.h"

namespace {

struct GameSound : AudioTest {
    GameSound() { AudioManager::Build(SceneObject::Create("AudioManager")); }

    static void Switch(SettingType type, int value) { EventManager::Instance().Raise(SettingChangeEvent(type, value)); }
    static AudioManager& Audio() { return *AudioManager::Instance; }
};

} // namespace

TEST_F(GameSound, EveryEffectAndTuneIsHeardAtASensibleLevel) {
    for (const SoundName sound : EnumValues<SoundName>()) {
        if (sound == SoundName::None) continue;
        Audio().PlaySfx(sound);
        EXPECT_THAT(Peak(Listen(0.5f)), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f))) << EnumName(sound);
        Audio().sfxSource->Stop();
    }
    Audio().PlaySfx(SoundName::None);
    EXPECT_FALSE(Hears());
    for (const MusicType tune : EnumValues<MusicType>()) {
        Audio().PlayMusic(tune);
        EXPECT_THAT(Peak(Listen(1)), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f))) << EnumName(tune);
    }
}

TEST_F(GameSound, TheSoundSwitchSetsEffectsAndLoopsAlike) {
    AudioManager::AddLoop(SceneObject::Create("Jetpack"), "Flight");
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
    EXPECT_EQ(Audio().CurrentMusic(), MusicType::Lava);
    EXPECT_EQ(Audio().musicSource->volume, 1);
}
