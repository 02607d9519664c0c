/*
 * Drives agents over small baked levels and checks where they end up, how fast they go and how
 * they deal with walls, links, bodies and one another. A test usually lays out its blocks and
 * links before it gives an agent a destination and runs frames, so that the first bake already
 * holds them. Arrives watches the remaining distance and lets a test assert its rules between
 * frames, so a wrong step on the way is caught as well as a wrong end.
 */
#include "NavigationTest.h"
#include "engine/physics/Rigidbody.h"

namespace {

class NavAgentTest : public NavigationTest {
protected:
    /// Runs until the agent has nothing left to walk, calling `check` before every frame.
    bool Arrives(
        NavAgent& agent, float seconds, const std::function<void()>& check = [] {}) {
        return RunUntil(
            [&] {
                check();
                return agent.RemainingDistance() <= agent.stoppingDistance;
            },
            seconds);
    }
};

TEST_F(NavAgentTest, WalksRoundAWallAndUpARampWithItsFeetOnTheFloor) {
    Block({0, 0, 0}, {20, 1, 40});
    Block({0, 3, -8}, {8, 3, 1});
    level->Object().AddChild("Ramp", {0, 1.5f, 5}).Add<ConvexCollider>(ConvexCollider::Wedge({20, 3, 10}));
    Block({0, 3, 15}, {20, 3, 10});
    NavAgent& agent = Agent({0, 0.7f, -14});
    agent.speed = 5;
    agent.baseOffset = 0.25f;
    agent.SetDestination({0, 3, 15});
    // The straight way along z is 29 long; the slope adds about 0.4 and the detour round the wall
    // the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 31.5f, 1.5f);
    Frames(1);

    ASSERT_TRUE(Arrives(agent, 7.5f, [&] {
        const Vec3 position = agent.Position();
        // The feet are 0.25 below the position and the ramp climbs from 0 to 3 between z 0 and z
        // 10, so at z 5 they belong at 1.5. Before and behind the ramp the factor has to stay at 0
        // and 1.
        EXPECT_NEAR(position.y - 0.25f, 3 * InverseLerp(0, 10, position.z), 1e-3f);
        // The wall covers x -4 to 4 and z -8.5 to -7.5, and the agent's middle must stay at least
        // 0.1 outside it.
        EXPECT_FALSE(std::abs(position.x) < 4.1f && std::abs(position.z + 8) < 0.6f);
        EXPECT_LE(Length(Flat(agent.Velocity())), 5.01f);
    }));
    EXPECT_TRUE(Near(agent.Position(), {0, 3.25f, 15}, 0.01f));
    EXPECT_LT(AngleBetween(agent.Object().Forward(), kForward), 20);
    Frames(2);
    EXPECT_EQ(agent.Velocity(), Vec3{});
}

TEST_F(NavAgentTest, StopsWhenToldAndShortOfAMovingTarget) {
    Block({}, {60, 1, 60});
    NavAgent& agent = Agent({-20, 0, -10});
    agent.stoppingDistance = 2;
    Vec3 target{-10, 0, -10};
    agent.SetDestination(target);
    Run(1);
    EXPECT_TRUE(Near(agent.Velocity(), kRight * agent.speed, 0.01f));
    agent.isStopped = true;
    Run(0.5f);
    EXPECT_EQ(agent.Velocity(), Vec3{});

    agent.isStopped = false;
    // The target creeps 0.07 per frame, so the destination changes all the time and the agent must
    // keep walking through the changes.
    ASSERT_TRUE(Arrives(agent, 15, [&] { agent.SetDestination(target = MoveTowards(target, {10, 0, 10}, 0.07f)); }));
    EXPECT_NEAR(Distance(agent.Position(), {10, 0, 10}), 2, 0.01f);
}

TEST_F(NavAgentTest, GoesOnFromWhereverItIsPut) {
    Block({}, {20, 1, 20});
    Block({40, 5, 0}, {20, 1, 20});
    NavAgent& agent = Agent({});
    agent.SetDestination({8, 0, 0});
    Run(0.5f);

    agent.SetEnabled(false);
    agent.Object().SetPosition({40, 5.8f, 0});
    agent.SetEnabled(true);
    // The new place is 0.8 above the second floor, near enough to count as on it. The old
    // destination must be gone as well, or the agent would walk away from {40, 5, 0} below.
    EXPECT_TRUE(agent.IsOnMesh());
    Run(0.5f);
    EXPECT_TRUE(Near(agent.Position(), {40, 5, 0}));

    agent.SetDestination({5, 0, 5});
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    agent.Object().SetPosition({-5, 0, 0});
    // No frame runs between the move and the question, so the path has to be worked out from the
    // new place on demand.
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    Run(0.5f);

    EXPECT_TRUE(agent.Warp({45, 6, 0}));
    Run(0.5f);
    EXPECT_TRUE(Near(agent.Position(), {45, 5, 0}));
    // A warp to a place without a mesh returns false but still moves the agent, which then hangs
    // there instead of falling or returning.
    EXPECT_FALSE(agent.Warp({0, 50, 0}));
    Run(0.5f);
    EXPECT_TRUE(Near(agent.Position(), {0, 50, 0}));
}

TEST_F(NavAgentTest, KeepsADestinationUntilThereIsAMesh) {
    NavAgent& agent = Agent({});
    agent.SetDestination({4, 0, 0});
    Run(0.2f);
    EXPECT_TRUE(agent.IsPathPending());
    Block({}, {20, 1, 20});
    // The surface was baked without blocks during the frames above, so the new one is brought in
    // by hand.
    level->Rebake();
    ASSERT_TRUE(Arrives(agent, 2));
    EXPECT_TRUE(Near(agent.Position(), {4, 0, 0}, 0.01f));
}

TEST_F(NavAgentTest, CrossesALinkByItselfInAnArcThereAndBack) {
    Block({0, 0, 0}, {6, 1, 6});
    Block({0, 3, 10}, {6, 1, 6});
    Link({0, 0, 3}, {0, 3, 7}, /*twoWay=*/true);
    NavAgent& agent = Agent({-2, 0, 0});
    for (const Vec3& goal : {Vec3{2, 3, 10}, Vec3{-2, 0, 0}}) {
        agent.SetDestination(goal);
        float highest = 0;
        Vec3 before = agent.Position();
        ASSERT_TRUE(Arrives(agent, 5, [&] {
            // The goal's height shifts with the agent's z, by 0.1 at z 10, so the destination is
            // changed in the middle of the link too and must not break off the crossing.
            agent.SetDestination(goal + kUp * (0.01f * agent.Position().z));
            highest = std::max(highest, agent.Position().y);
            EXPECT_LT(Distance(agent.Position(), before), 0.25f);
            // The check runs once per frame, so the way since the last one divided by the frame
            // time is the true speed on the link.
            EXPECT_TRUE(!agent.IsOnLink() || Near(agent.Velocity(), (agent.Position() - before) / kFrame, 0.01f));
            before = agent.Position();
        }));
        // The arc peaks 1 above the higher end, 3 + 1 = 4, whichever end the agent starts from.
        EXPECT_NEAR(highest, 4, 0.01f);
        EXPECT_TRUE(Near(agent.Position(), goal, 0.01f));
    }
}

TEST_F(NavAgentTest, WaitsAtALinkThatTheGameCrosses) {
    Block({0, 0, 0}, {6, 1, 6});
    Block({0, -4, 10}, {6, 1, 6});
    Link({0, 0, 2}, {0, -4, 8});
    NavAgent& agent = Agent({});
    agent.autoTraverseLinks = false;
    agent.SetDestination({0, -4, 12});
    Run(3);
    ASSERT_TRUE(agent.IsOnLink());
    EXPECT_TRUE(Near(agent.Position(), {0, 0, 2}, 0.01f));
    EXPECT_TRUE(Near(agent.CurrentLink().end, {0, -4, 8}, 0.01f));

    // While the link is open the agent must leave the position to the game, even in mid-air.
    agent.Object().SetPosition({0, 5, 5});
    Frames(2);
    EXPECT_TRUE(Near(agent.Position(), {0, 5, 5}));
    agent.CompleteLink();
    EXPECT_FALSE(agent.IsOnLink());
    ASSERT_TRUE(Arrives(agent, 2));
    EXPECT_TRUE(Near(agent.Position(), {0, -4, 12}, 0.01f));
}

TEST_F(NavAgentTest, APackRunsALongCourseOfStonesAndBeams) {
    // A beam is 0.6 wide, so a radius of 0.1 leaves a strip 0.4 wide to walk on.
    level->settings = {.agentRadius = 0.1f, .agentHeight = 1};
    Vec3 place, exit;
    for (int i = 0; i < 40; ++i) {
        const Vec3 size = i % 3 == 1 ? Vec3{0.6f, 0.3f, 4} : i % 3 == 2 ? Vec3{1, 1, 1} : Vec3{4, 2, 4};
        place = {3 * std::sin(float(i)), 0.7f * float(i), 6.1f * float(i)};
        Block(place, size);
        // A link joins the far edge of one stone to the near edge of the next; the first gap is
        // 6.1 - 2 - 2 = 2.1 long.
        if (i > 0) Link(exit, place - kForward * (size.z / 2));
        exit = place + kForward * (size.z / 2);
    }
    std::vector<Ref<NavAgent>> pack;
    for (int i = 0; i < 4; ++i) {
        pack.push_back(Agent({}));
        pack.back()->speed = 8;
        pack.back()->SetDestination(place);
    }
    Run(45);
    for (const auto& runner : pack) EXPECT_TRUE(Near(runner->Position(), place, 0.01f));
}

TEST_F(NavAgentTest, AgentsStepRoundEachOtherAndLeaveAStandingOneWhereItIs) {
    Block({}, {30, 1, 30});
    // The three share x 2, so the standing agent is right in the way of the other two.
    NavAgent &north = Agent({2, 0, -10}), &south = Agent({2, 0, 10}), &standing = Agent({2, 0, -6});
    north.SetDestination({2, 0, 10});
    south.SetDestination({2, 0, -10});
    ASSERT_TRUE(Arrives(north, 7, [&] {
        EXPECT_GT(Distance(north.Position(), south.Position()), 0.7f);
        EXPECT_GT(Distance(north.Position(), standing.Position()), 0.7f);
    }));
    EXPECT_TRUE(Arrives(south, 1));
    EXPECT_TRUE(Near(standing.Position(), {2, 0, -6}));
}

TEST_F(NavAgentTest, AnAgentThatIsAlsoAFreeBodyKeepsItsSpeedAndCrossesLinks) {
    Block({0, 0, 0}, {6, 1, 20});
    Block({0, 1, 20}, {6, 1, 10});
    Link({0, 0, 10}, {0, 1, 15});
    NavAgent& agent = Agent({0, 0, -5});
    agent.Object().Add<Rigidbody>().frozenRotation = kAllAxes;
    agent.Object().Add<CapsuleCollider>(0.4f, 1.8f, kUp * 0.9f);
    agent.SetDestination({0, 1, 20});
    // The way is 25 long in z; the extra 0.6 seconds cover the climb over the link.
    ASSERT_TRUE(Arrives(agent, 25 / agent.speed + 0.6f));
    Run(1);
    EXPECT_TRUE(Near(agent.Position(), {0, 1, 20}, 0.01f));
}

} // namespace
