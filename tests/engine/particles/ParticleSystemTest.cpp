/*
 * Runs emitters and trails through simulated frames and compares particle counts, places and
 * lengths with values worked out from their settings. Content mistakes are checked through Parse
 * alone, without a scene.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/particles/Trail.h"
#include "support/EngineTest.h"

namespace {

struct Particles : EngineTest {
    static Emitter Parse(std::string_view text) { return Emitter::Read(ContentNode::Parse(text, "test")); }
};

} // namespace

TEST_F(Particles, ABurstAndARateGiveTheSameCountAtAnyFrameRateAndLeaveTheGamesDrawsAlone) {
    // The draw is made on a copy, so the shared generator stays where it is and can be compared at
    // the end.
    const std::uint64_t nextDraw = RandomGenerator(Random::Shared()).Next();
    for (const float frame : {1.0f / 144, 0.09f}) {
        ParticleSystem& system =
            Spawn<ParticleSystem>(Emitter{.delay = 0.2f, .burst = 5, .rate = 21, .duration = 0.5f, .life = {2}});
        system.Play();
        engine->Frame(frame);
        EXPECT_TRUE(system.Particles().empty());
        for (float time = 0; time < 1; time += frame) engine->Frame(frame);
        // The burst gives 5 and the rate 21 * 0.5 = 10.5, of which 10 are whole, so 15. With a
        // life of 2 seconds none has died yet.
        EXPECT_EQ(system.Particles().size(), 15u);
        Run(2);
        EXPECT_FALSE(system.IsPlaying());
    }
    EXPECT_EQ(Random::Shared().Next(), nextDraw);
}

TEST_F(Particles, TheyStartFromThePoseAtTheFramesEndAndThenStayInTheWorld) {
    ParticleSystem& system =
        Spawn<ParticleSystem>(Emitter{.burst = 1, .area = EmitterArea::Cone, .life = {5}, .speed = {1}, .gravity = 1});
    system.Object().SetPose({10, 0, 0}, Euler(90, 0, 0)).SetLocalScale(4);
    Frames(1);
    system.Object().SetPosition({});
    Run(1);
    // The scale of 4 multiplies both speed and gravity. After one second the particle has gone 4
    // along the turned axis, now z, and fallen 4 / 2 = 2.
    EXPECT_TRUE(Near(system.Particles().at(0).position, {10, -2, 4}, 0.05f));
}

TEST_F(Particles, StopAndPlayReachTheSystemsBelow) {
    const Emitter stream{.rate = 60, .loop = true, .life = {0.5f}};
    ParticleSystem& root = Spawn<ParticleSystem>(stream);
    ParticleSystem& child = root.Object().AddChild("Child").Add<ParticleSystem>(stream);
    Run(1);
    root.Stop();
    Run(0.3f);
    // A plain stop only ends the supply: particles live 0.5 seconds, so some remain after 0.3 and
    // none after 0.6.
    EXPECT_FALSE(child.Particles().empty());
    Run(0.3f);
    EXPECT_FALSE(root.IsPlaying());

    root.Play();
    Run(0.2f);
    EXPECT_FALSE(child.Particles().empty());
    root.Stop(ParticleSystem::Remains::Clear);
    EXPECT_FALSE(root.IsPlaying());
}

TEST_F(Particles, AMistakeInContentIsRefused) {
    for (const char* text : {R"({"brust": 3})", R"({"life": [0, 1]})", R"({"burst": -1})", R"({"colors": []})",
                             R"({"sizeOverLife": [1]})", R"({"shape": "Blob"})"}) {
        EXPECT_THROW(Parse(text), ContentError) << text;
    }
}

TEST_F(Particles, ATrailCoversTheLastMomentsAndDoesNotBridgeABreak) {
    Trail& trail = Spawn<Trail>();
    trail.seconds = 0.5f;
    trail.Tweens().Move(trail.Object(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    Run(1);
    // At 10 units per second, the last half second is 5 long.
    EXPECT_NEAR(trail.Length(), 5, 0.3f);
    trail.SetEnabled(false);
    trail.Object().SetPosition({0, 100, 0});
    trail.SetEnabled(true);
    Frames(2);
    EXPECT_LT(trail.Length(), 0.1f);
}
