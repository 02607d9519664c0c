/*
 * Plays clips through the mixer and judges the rendered samples, not the state of the sources.
 * Listen lets time pass and returns what was heard, and most checks compare loudness or ask
 * whether anything sounds at all. The timings are chosen around the two seconds of the noise clip,
 * so a sound that stops too early, loops wrongly or runs on while held shows up as sound or
 * silence at the wrong moment.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VorbisReader.h"
#include "engine/base/Content.h"
#include "engine/render/Camera.h"
#include "support/AudioTest.h"

namespace {

struct Sound : AudioTest {
    /// Two seconds of steady noise.
    static AudioClip Noise() { return AudioClip::Sound("Flight"); }

    // The source starts before it is returned, so settings a test changes afterwards act on a
    // sound that is already playing.
    static AudioSource& Playing(AudioClip clip, bool loop = false) {
        AudioSource& source = Spawn<AudioSource>();
        source.clip = std::move(clip);
        source.loop = loop;
        source.Play();
        return source;
    }

    /// The mean size of the samples from `from` to `to` seconds.
    static float Level(std::span<const float> samples, float from, float to) {
        // Turns seconds into an index of interleaved stereo samples. Doubling after the cut to a
        // whole frame keeps it even, so a window starts on the first channel. The window must not
        // be empty, as the sum is divided by its length.
        const auto At = [&](float seconds) {
            return std::min(samples.size(), 2 * std::size_t(seconds * AudioOutput::kSampleRate));
        };
        float sum = 0;
        for (const float sample : samples.subspan(At(from), At(to) - At(from))) sum += std::abs(sample);
        return sum / float(At(to) - At(from));
    }
    /// Whether what was heard from the start of a silencing dies away over some milliseconds.
    static void ExpectFadesOut(std::span<const float> heard, float level) {
        // Three windows describe the fade: the first 5 ms keep over 40% of the level, 12 to 17 ms
        // are below half of that, and from 30 ms on less than 1% remains.
        const float first = Level(heard, 0, 0.005f);
        EXPECT_GT(first, 0.4f * level) << "cut off";
        EXPECT_LT(Level(heard, 0.012f, 0.017f), 0.5f * first) << "not fading";
        EXPECT_LT(Level(heard, 0.03f, 0.1f), 0.01f * level) << "still heard";
    }
};

} // namespace

TEST_F(Sound, AClipEndsSoonerAtAHigherPitchAndAOneShotNeverLoops) {
    // At pitch 2 the two seconds last one, so the clip still sounds after 0.8 seconds and is over
    // soon after.
    Playing(Noise()).pitch = 2;
    Listen(0.8f);
    EXPECT_TRUE(Hears());
    Listen(0.1f);
    EXPECT_FALSE(Hears());

    // The looping source has no clip of its own, so what is heard comes from the one-shots, which
    // must end despite the loop flag.
    AudioSource& source = Playing({}, /*loop=*/true);
    source.PlayOneShot(Noise());
    source.PlayOneShot(AudioClip::Sound("SfxClickButton"));
    Listen(1.5f);
    EXPECT_TRUE(Hears());
    Listen(0.5f);
    EXPECT_FALSE(Hears());
}

TEST_F(Sound, ALoopFollowsItsObject) {
    AudioSource& source = Playing(Noise(), /*loop=*/true);
    // Lets the sound start again when the object is switched back on below.
    source.playOnEnable = true;
    // Longer than the clip, so any sound after it proves the loop.
    Listen(2.2f);
    EXPECT_TRUE(Hears());
    source.Object().SetActive(false);
    EXPECT_FALSE(Hears());
    source.Object().SetActive(true);
    EXPECT_TRUE(Hears());
    source.Object().Destroy();
    EXPECT_FALSE(Hears());
}

TEST_F(Sound, AGroupRaisesOrSilencesItsSourcesAndAPileOfThemDoesNotClip) {
    AudioSource& source = Playing(Noise());
    source.group = "effects";
    const float plain = Peak(Listen(0.5f));
    AudioMixer::Get().SetLevel("effects", 10);
    // Starts the clip again so that both peaks are taken from the same half second of it.
    source.Play();
    // 10 decibels are a factor of 10^(10/20), about 3.16, in amplitude.
    EXPECT_NEAR(Peak(Listen(0.5f)) / plain, 3.16f, 0.05f);

    for (int i = 0; i < 300; ++i) source.PlayOneShot(AudioClip::Sound("SfxExplosion"));
    // Hundreds of explosions at once must stay loud and still not pass full scale.
    EXPECT_THAT(Peak(Listen(0.5f)), testing::AllOf(testing::Gt(0.7f), testing::Le(1.001f)));
    AudioMixer::Get().SetLevel("effects", AudioMixer::kSilentDecibels);
    EXPECT_FALSE(Hears());
}

TEST_F(Sound, APlacedSoundComesFromItsSideAndEndsAtItsRange) {
    // Turned by 90 degrees the camera looks along +x, which puts -z on its right.
    Spawn<Camera>().Object().SetEuler({0, 90, 0});
    AudioSource& source = Playing(Noise());
    source.range = 20;
    source.Object().SetPosition({0, 0, -5});
    const std::vector<float> heard = Listen(0.3f);
    float sides[2] = {};
    for (std::size_t i = 0; i < heard.size(); ++i) sides[i % 2] += std::abs(heard[i]);
    // Odd samples belong to the right channel.
    EXPECT_GT(sides[1], 2 * sides[0]);
    // Just beyond the range of 20.
    source.Object().SetPosition({0, 0, -21});
    EXPECT_FALSE(Hears());
}

TEST_F(Sound, SuspendingOrPausingHoldsItWhereItIs) {
    Playing(Noise());
    Listen(1);
    engine->SetSuspended(true);
    // One second has been played. If the clip ran on during these 1.5 seconds it would be over,
    // and the next check would hear nothing.
    EXPECT_FALSE(Hears(1.5f));
    engine->SetSuspended(false);
    EXPECT_TRUE(Hears());

    // No frames run in the background.
    engine->NotifyPause(true);
    // Rendered directly, without frames; this first piece takes up the fade-out and is not judged.
    AudioOutput::Render(0.05f);
    EXPECT_LT(Peak(AudioOutput::Render(1.5f)), 1e-4f);
    engine->NotifyPause(false);
    EXPECT_TRUE(Hears());
    Listen(0.8f);
    EXPECT_FALSE(Hears());
}

TEST_F(Sound, AStopOrAHoldFadesTheSoundRatherThanCuttingIt) {
    AudioSource& source = Playing(Noise(), /*loop=*/true);
    Listen(0.5f);
    const float level = Level(Listen(0.2f), 0, 0.2f);
    // The limits below are shares of this level and would mean nothing if it were near silence.
    ASSERT_GT(level, 0.002f);

    engine->SetSuspended(true);
    ExpectFadesOut(Listen(0.1f), level);
    engine->SetSuspended(false);
    const std::vector<float> back = Listen(0.1f);
    // Coming back has to fade in as well: quiet for the first 5 ms, above half the level after 50
    // ms.
    EXPECT_LT(Level(back, 0, 0.005f), 0.4f * level) << "jumped in";
    EXPECT_GT(Level(back, 0.05f, 0.1f), 0.5f * level);

    source.Stop();
    ExpectFadesOut(Listen(0.1f), level);
    source.Play();
    Listen(0.3f);
    // The fade has to outlive the source that made the sound.
    source.Object().Destroy();
    ExpectFadesOut(Listen(0.1f), level);
}

TEST_F(Sound, MusicRepeatsToTheSampleAndRecoversFromAStall) {
    const AudioClip tune = AudioClip::Music("CraftHaven");
    // Counts samples of both channels, like the indices below, so heard[length + i] is the same
    // spot one pass later.
    const std::size_t length = 2 * VorbisReader(tune.Path()).Frames();
    const std::size_t second = 2 * AudioOutput::kSampleRate;
    Playing(tune, /*loop=*/true);
    // One pass and two seconds more, which keeps length + i inside what was heard.
    const std::vector<float> heard = Listen(float(length) / second + 2);
    float difference = 0;
    for (std::size_t i = second / 2; i < second; ++i)
        difference = std::max(difference, std::abs(heard[i] - heard[length + i]));
    // Two silent stretches would also match, so the tune must be audible.
    EXPECT_GT(Peak(std::span(heard).first(second)), 0.05f);
    EXPECT_LT(difference, 0.002f);

    // Three seconds are drawn with no frame in between to keep the music supplied; it must pick up
    // again afterwards.
    AudioOutput::Render(3);
    EXPECT_TRUE(Hears());
}

TEST_F(Sound, AMissingFileIsReportedAlsoWithoutADevice) {
    Restart();
    Playing(Noise());
    EXPECT_FALSE(Hears());
    // The throw comes from asking for the clip, before any source is involved.
    EXPECT_THROW(AudioClip::Sound("NoSuchSound"), ContentError);
}
