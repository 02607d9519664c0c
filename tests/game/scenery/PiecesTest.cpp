/*
 * Builds small levels from scenery pieces, lets physics and navigation run, and measures where
 * bodies and agents end up. Pieces go under one root, then a body is dropped or an agent is sent
 * off, and Run moves the clock on before positions are compared within a tolerance. The timing of
 * the ferry is also checked without a scene, as plain functions of time.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Tags.h"
#include "game/scenery/FallCatcher.h"
#include "game/scenery/Ferry.h"
#include "game/scenery/ToAndFro.h"
#include "support/EngineTest.h"

namespace {

class PiecesTest : public EngineTest {
protected:
    SceneObject& root = SceneObject::Create("Level");

    /// A character's body, dropped at that point.
    static Rigidbody& Drop(Vec3 at) {
        SceneObject& body = SceneObject::Create("Walker", nullptr);
        body.SetPosition(at);
        // The capsule is 1.8 high and centred at 0.9, so the object's position is at its feet and
        // can be compared directly with the surface it stands on.
        body.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
        auto& rigidbody = body.Add<Rigidbody>();
        // Without this the capsule would tip over as soon as it is pushed or carried.
        rigidbody.frozenRotation = kAllAxes;
        return rigidbody;
    }
};

TEST_F(PiecesTest, AFerryRestsAtEachEndAndCarriesWhoeverStandsOnIt) {
    Ferry& ferry = AddFerry(root, {.from = {0, 1, 0}, .to = {0, 1, 10}, .seconds = 2, .restSeconds = 1});
    Rigidbody& rider = Drop({0, 1.2f, 0});
    Run(0.5f);
    EXPECT_EQ(ferry.RestingAt(), 0);
    EXPECT_TRUE(Near(ferry.Object().Position(), {0, 1, 0}));
    // The clock now stands at 3.2 seconds: 1 of rest and 2 of travel put the ferry 0.2 into its
    // rest at the far end. At 4.7 it has been on its way back for 0.7.
    Run(2.7f);
    EXPECT_EQ(ferry.RestingAt(), 1);
    EXPECT_TRUE(Near(ferry.Object().Position(), {0, 1, 10}));
    EXPECT_TRUE(Near(rider.Position(), {0, 1, 10}, 0.3f));
    Run(1.5f);
    EXPECT_EQ(ferry.RestingAt(), -1);
    EXPECT_LT(ferry.Object().Position().z, 10);
}

TEST(ToAndFro, RestsGoesAndComesBackRoundAfterRound) {
    struct Case {
        float time, share;
        int restingAt;
        float restLeft;
    };
    // Two seconds across and one at each end: a round trip of six.
    for (const Case& c : {Case{-1, 0, 0, 1}, Case{0.25f, 0, 0, 0.75f}, Case{2, 0.5f, -1, 0}, Case{3.5f, 1, 1, 0.5f},
                          Case{5, 0.5f, -1, 0}, Case{6.5f, 0, 0, 0.5f}}) {
        // A time of 3.5 is 0.5 past the arrival at 3, so half of the far rest is left. 6.5 wraps
        // round to 0.5, and a time before the start counts as the start with the full rest ahead.
        EXPECT_NEAR(ToAndFro::ShareAt(c.time, 2, 1), c.share, 1e-5f) << c.time;
        EXPECT_EQ(ToAndFro::RestingAt(c.time, 2, 1), c.restingAt) << c.time;
        EXPECT_NEAR(ToAndFro::RestLeft(c.time, 2, 1), c.restLeft, 1e-5f) << c.time;
    }
}

TEST_F(PiecesTest, WhoeverFallsIsCaughtAndPutBackOnTheSpawnPointUnlessTheModeSaysOtherwise) {
    SpawnPoint(root, {3, 2, 1}, 90);
    Platform(root, {.at = {3, 2, 1}});
    SceneObject& floor = KillFloor(root, {0, -10, 0}, {100, 100});
    Rigidbody& faller = Drop({20, 0, 20});
    Run(2);
    EXPECT_TRUE(Near(faller.Position(), {3, 2, 1}, 0.1f));
    EXPECT_NEAR(faller.Object().EulerAngles().y, 90, 0.1f);

    std::vector<std::string> fallen;
    // With a handler set, the fall is reported to it. The name given after the drop is still the
    // one recorded, because the body needs time to reach the floor.
    floor.Get<FallCatcher>().onFell = [&](SceneObject& body) { fallen.push_back(body.Name()); };
    Drop({20, 0, 20}).Object().SetName("Second");
    Run(2);
    EXPECT_THAT(fallen, testing::ElementsAre("Second"));
}

TEST_F(PiecesTest, BotsWalkUpStairsAndKeepOffTrapsAndFerries) {
    Ground(root, {.size = {30, 1, 30}});
    Stairs(root, {.at = {-6, 0, 0}, .size = {4, 1.2f, 3}}, 4);
    Platform(root, {.at = {-6, 1.2f, 5}, .size = {4, 1, 4}});
    Zone(root, Tag::Trap, {.at = {6, 0, 0}, .size = {6, 1, 6}});
    AddFerry(root, {.from = {6, 3, 10}, .to = {6, 3, 12}});
    // Baked once all the pieces stand, so that the agent's paths take each of them into account.
    BakeNavigation(root);
    auto& agent = SceneObject::Create("Bot").SetPosition({-6, 0, -6}).Add<NavAgent>();
    agent.speed = 4;
    agent.SetDestination({-6, 1.2f, 5});
    ASSERT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance; }, 8));
    EXPECT_TRUE(Near(agent.Position(), {-6, 1.2f, 5}, 0.2f));

    agent.SetDestination({6, 0, 0});
    Run(5);
    // The trap reaches 3 from its middle, so the agent may come up to its edge but not walk in.
    EXPECT_GT(Distance(agent.Position(), {6, 0, 0}), 2.5f) << "the trap is in the way of nothing";
    agent.SetDestination({6, 3, 10});
    Run(1);
    EXPECT_LT(agent.Position().y, 2) << "nobody walks onto the ferry's first place";
}

} // namespace
