/*
 * Runs particle effects in simulated time, first drawn straight from the name table, then taken
 * from the pool. The pool tests follow an effect from InstantiateEffect until it turns inactive,
 * which is how its return shows, and then take it out again.
 */
#include "game/effects/Effect.h"

#include "framework/core/FastPoolManager.h"
#include "game/data/Pool.h"
#include "game/effects/Effects.h"
#include "game/manager/GameManager.h"
#include "support/EngineTest.h"

namespace {

struct Effects : EngineTest {
    Effects() {
        Spawn<FastPoolManager>();
        Spawn<GameManager>();
    }
};

} // namespace

TEST_F(Effects, EachOfTheTableShowsSomething) {
    View view{.position = {0, 1, -8}, .pixels = {1280, 720}};
    for (const std::string& name : EffectNames()) {
        ParticleSystem& effect = AddEffect(SceneObject::Create("Holder"), name);
        effect.Play();
        Run(0.2f);
        TriangleStream stream;
        // Drawing goes into a memory stream, so an effect that shows nothing is known by its lack
        // of vertices.
        for (const Drawable* part : effect.Object().FindAllInChildren<Drawable>()) part->Draw(view, stream);
        EXPECT_FALSE(stream.Vertices().empty()) << name;
    }
    EXPECT_FALSE(AddEffect(SceneObject::Create("Player"), "confetti").IsPlaying());
}

TEST_F(Effects, EachTypePlaysOutAndIsReusedAtItsOwnSize) {
    for (const EffectType type : EnumValues<EffectType>()) {
        // The scale of 4 is there to be undone: the reused object must come back at 1.
        SceneObject& effect = Game::Pool().InstantiateEffect(type, {1, 2, 3}).SetLocalScale(4);
        ASSERT_TRUE(RunUntil([&] { return !effect.Get<ParticleSystem>().IsPlaying(); }, 3)) << EnumName(type);
        // Going quiet and going back are two steps: the object is still active when its particles
        // stop, and turns inactive within the next second.
        EXPECT_TRUE(effect.IsActive()) << EnumName(type);
        ASSERT_TRUE(RunUntil([&] { return !effect.IsActive(); }, 1)) << EnumName(type);
        EXPECT_EQ(&Game::Pool().InstantiateEffect(type, {}), &effect);
        EXPECT_TRUE(effect.Get<ParticleSystem>().IsPlaying());
        EXPECT_EQ(effect.LocalScale(), Vec3{1});
    }
}

TEST_F(Effects, ItReturnsAfterItsTimeAndAfterFadingUnlessItClearsOrLoops) {
    const struct {
        bool clears, loops;
        float seconds;
    } cases[] = {{false, false, 1.5f}, {true, false, 1}, {false, true, 3}};
    for (const auto& each : cases) {
        // Smoke is the type served from slot 0, so this template is the one that the call below
        // instantiates.
        Game::Pool().effects[0] = ObjectTemplate("Timed", [each](SceneObject& object) {
            Effect& effect = object.Add<Effect>();
            effect.seftDestroy = true;
            effect.waitToDestroyTime = 1;
            effect.clearParticle = each.clears;
            effect.isLoop = each.loops;
        });
        SceneObject& effect = Game::Pool().InstantiateEffect(EffectType::Smoke, {});
        const double start = Time::Now();
        // RunUntil gives true if the effect went inactive in time, which must be the opposite of
        // looping.
        EXPECT_NE(RunUntil([&] { return !effect.IsActive(); }, 3), each.loops);
        EXPECT_NEAR(Time::Now() - start, each.seconds, 0.06f);
    }
}
