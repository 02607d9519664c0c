/*
 * Lets bodies fall, walk, ride and collide, and compares the outcome with hand-worked motion. Walk
 * adds a component that sets the level speed in each frame and leaves the vertical one to physics;
 * Slide and the tweens move colliders that have no body. Physics steps 50 times a second while
 * frames come 60 times, so several tests check that the positions seen in each frame are still
 * even.
 */
#include "engine/physics/PhysicsTest.h"

namespace {

using RigidbodyTest = PhysicsTest;

/// Makes the rider its child for as long as they touch.
struct Adopter : Component {
    void OnCollisionStay(const Collision& collision) override { collision.Object().SetParent(&Object()); }
    void OnCollisionExit(const Collision& collision) override { collision.Object().SetParent(nullptr); }
};

TEST_F(RigidbodyTest, AJumpReachesItsHeightAndLandsJustAboveTheFloor) {
    Floor();
    Physics::SetGravity({0, -25, 0});
    Rigidbody& body = Character({0, 0, 0});
    Run(1);
    // A start at sqrt(2 * height * gravity) peaks at that height: sqrt(150) = 12.25 for a height
    // of 3.
    body.velocity.y = std::sqrt(2 * 3 * 25.0f);
    float highest = 0, lowest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        highest = std::max(highest, body.Position().y);
        lowest = std::min(lowest, body.Position().y);
    }
    EXPECT_NEAR(highest, 3, 0.15f);
    EXPECT_EQ(lowest, 0);
    // A ray from inside a solid would miss it, so a hit shows that the feet rest above the floor
    // and not in it.
    EXPECT_TRUE(Physics::Raycast(body.Position(), kDown, 0.01f));
}

TEST_F(RigidbodyTest, ForcesActByTheirModeAndFrozenAxesHold) {
    // With a push of 10, a mass of 4 and one step of 0.02 seconds: Force gives 10 / 4 * 0.02 =
    // 0.05, Acceleration leaves out the mass, Impulse leaves out the time, and VelocityChange
    // leaves out both.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, speed] : cases) {
        Rigidbody& ball = Ball({0, 0, speed * 20});
        ball.mass = 4;
        ball.frozenPosition.y = true;
        ball.AddForce({10, 10, 0}, mode);
        Run(0.2f);
        EXPECT_TRUE(Near(ball.velocity, {speed, 0, 0}));
        EXPECT_EQ(ball.Position().y, 0);
    }
}

TEST_F(RigidbodyTest, SlidesOverSeamsWithoutAKick) {
    for (int i = 0; i < 40; ++i) {
        // The boxes at -0.5 and 0.5 meet at x 0, so the capsule runs along one seam while it
        // crosses another at each unit of z.
        for (const float x : {-0.5f, 0.5f, 3.0f}) Box({x, -0.5f, i}, Vec3{1}).SetFriction(0);
    }
    Rigidbody& capsule = Character({0.05f, 0, 0});
    Rigidbody& crate = Box({3, 0.3f, 0}, Vec3{0.6f}).Object().Add<Rigidbody>();
    Run(0.3f);
    for (Rigidbody* body : {&capsule, &crate}) Walk(*body, {0, 0, 7});
    float kick = 0;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        // On a level floor any vertical speed comes from catching on an edge.
        kick = std::max({kick, std::abs(capsule.velocity.y), std::abs(crate.velocity.y)});
    }
    EXPECT_LT(kick, 0.02f);
    EXPECT_TRUE(Near(capsule.Position(), {0.05f, 0, 34.8f}, 0.2f));
    EXPECT_TRUE(Near(crate.Position(), {3, 0.3f, 34.8f}, 0.2f));
}

TEST_F(RigidbodyTest, ACharacterPressingOnAWallOfBlocksFallsFreely) {
    for (int i = 0; i < 12; ++i) Box({1, i, 0}, {1, 1, 4});
    Rigidbody &pressing = Character({0.05f, 9, 0}), &free = Character({-5, 9, 0});
    Walk(pressing, {7, 0, 0});
    Run(1);
    // The wall's face is at 0.5 and the radius is 0.4, so the character stops at 0.1. Matching the
    // free one's height shows that neither friction nor the seams between blocks hold it up.
    EXPECT_TRUE(Near(pressing.Position(), {0.1f, free.Position().y, 0}, 0.01f));
}

TEST_F(RigidbodyTest, ACharacterStandsOnARampAndWalksItBothWays) {
    Floor();
    SceneObject::Create("Ramp").SetPosition({0, 2, 5}).Add<ConvexCollider>(ConvexCollider::Wedge({4, 4, 10}));
    Box({0, 2, 15}, {4, 4, 10});
    Rigidbody& body = Character({0, 2.2f, 5});
    Walk(body, {});
    Run(0.4f);
    const Vec3 standing = body.Position();
    Run(2);
    // Standing on the slope for two seconds must not let it creep downhill.
    EXPECT_TRUE(Near(body.Position(), standing, 0.01f));

    Walk(body, {0, 0, 5});
    Run(2);
    EXPECT_TRUE(Near(body.Position(), {0, 4, 14.5f}, 0.5f));
    Walk(body, {0, 0, -5});
    Run(4);
    EXPECT_TRUE(Near(body.Position(), {0, 0, -5}, 0.8f));
}

TEST_F(RigidbodyTest, ACharacterSlidesOffACliffAndCannotRunUpIt) {
    Floor();
    SceneObject::Create("Cliff").SetPosition({0, 4, 1}).Add<ConvexCollider>(ConvexCollider::Wedge({4, 8, 2}));
    Rigidbody& body = Character({0, 4, 0.4f});
    Walk(body, {0, 0, 7});
    Run(3);
    // The slope is y = 4z. The lower sphere of the capsule has its middle at height 0.4 and
    // touches the slope when (0.4 - 4z) / sqrt(17) = 0.4, which gives z = -0.31.
    EXPECT_TRUE(Near(body.Position(), {0, 0, -0.31f}, 0.02f));
}

TEST_F(RigidbodyTest, ACharacterStepsUpAKerbWithoutAHop) {
    Floor();
    Box({0, 0, 12}, {4, 0.26f, 20});
    Rigidbody& body = Character({});
    Walk(body, {0, 0, 7});
    // The kerb is 0.13 high. The run is meant to last its full 1.5 seconds without the feet rising
    // above 0.18.
    EXPECT_FALSE(RunUntil([&] { return body.Position().y > 0.18f; }, 1.5f));
    EXPECT_TRUE(Near(body.Position(), {0, 0.13f, 10}, 0.4f));
}

TEST_F(RigidbodyTest, NudgesInEveryFrameLeaveTheMotionEven) {
    Rigidbody& body = Character({});
    body.useGravity = false;
    Walk(body, {0, 0, 6}).turnPerFrame = 1;
    Frames(5);
    for (int frame = 5; frame < 40; ++frame) {
        const Vec3 before = body.Position();
        // Moving the object from outside must add to the body's motion, not restart it: the frame
        // still has to bring its full share of the walk.
        body.Object().Translate({0, 0.1f, 0});
        Frames(1);
        ASSERT_TRUE(Near(body.Position() - before, {0, 0.1f, 6 * kFrame}));
    }
    EXPECT_NEAR(body.Object().EulerAngles().y, 40, 0.01f);
}

TEST_F(RigidbodyTest, ATurnMadeInPhysicsStepsIsDrawnEvenly) {
    struct Turner : Component {
        // A step turns by 1.2 degrees and one frame in six has no step, so a steady 1 degree per
        // frame needs smoothing between steps.
        void OnPhysicsStep() override { Object().Rotate({0, 60 * Time::Delta(), 0}); }
    };
    SceneObject& object = Character({}).Object();
    object.Add<Turner>();
    Frames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = object.EulerAngles().y;
        Frames(1);
        ASSERT_NEAR(object.EulerAngles().y - before, 1, 0.01f);
    }
}

TEST_F(RigidbodyTest, AFallingBodyIsTeleportedExactly) {
    Floor();
    Rigidbody& body = Character({0, 100, 0});
    Run(2.05f);
    body.Object().SetPosition({5, 0, 5});
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        // After two seconds of falling the body moves about 0.33 per frame, so any speed or
        // smoothing left over from before the teleport would show here.
        EXPECT_TRUE(Near(body.Position(), {5, 0, 5}, 0.005f));
    }
}

TEST_F(RigidbodyTest, RidesAMovingTurningScaledPlatformWhetherParentedOrNot) {
    for (const bool parented : {false, true}) {
        SCOPED_TRACE(parented);
        // Begins each case in a fresh world, so the first ferry and rider cannot disturb the
        // second.
        Restart();
        BoxCollider& ferry = Box({0, -0.25f, 0}, {8, 0.5f, 3});
        if (parented) ferry.Object().Add<Adopter>();
        Rigidbody& rider = Character({2, 0, 0});
        Walk(rider, {}).turnPerFrame = 3;
        Run(1);
        // Kept in the ferry's own space, so the same seat can be turned back into a world place
        // wherever the ferry has moved.
        const Vec3 seat = ferry.Object().ToLocalPoint(rider.Position());
        ferry.Tweens().Move(ferry.Object(), {6, 3, 2}, 1.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
        ferry.Tweens().Rotate(ferry.Object(), Vec3{0, 170, 0}, 3);
        for (int frame = 0; frame < 180; ++frame) {
            Frames(1);
            ASSERT_TRUE(Near(rider.Position(), ferry.Object().ToWorldPoint(seat), 0.01f)) << frame;
            // The ferry is scaled to 8 by 0.5 by 3, and a child would take that on unless its
            // local scale made up for it.
            ASSERT_TRUE(Near(rider.Object().WorldScale(), Vec3{1}));
            ASSERT_EQ(rider.Object().Parent() != nullptr, parented);
        }
        // The jump ends the contact, and with it the adoption; the rider must come away with its
        // scale intact.
        rider.velocity.y = 6;
        Run(0.2f);
        EXPECT_EQ(rider.Object().Parent(), nullptr);
        EXPECT_TRUE(Near(rider.Object().LocalScale(), Vec3{1}));
    }
}

TEST_F(RigidbodyTest, TweenedCollidersShoveAndLiftButADroppingTileLeavesItsRider) {
    Floor();
    Rigidbody &shoved = Character({0, 0, 0}), &lifted = Character({0, 0, 20}), &dropped = Character({0, 51, 40});
    BoxCollider &pusher = Box({-2, 1, 0}, {2, 2, 4}), &lava = Box({0, -1, 20}, {8, 1, 8});
    BoxCollider& tile = Box({0, 50.5f, 40}, {4, 1, 4});
    Walk(shoved, {});
    Run(1);
    Slide(pusher, {12, 0, 0}, 2);
    Slide(lava, {0, 4, 0}, 2);
    Slide(tile, {0, -100, 0}, 0.1f);
    Run(1);
    // Halfway through, the pusher's face has gone from -1 to 5, and the capsule's radius puts the
    // character at 5.4.
    EXPECT_TRUE(Near(shoved.Position(), {5.4f, 0, 0}, 0.15f));
    // The lava's top starts at -0.5, below the floor, and after one second has risen by 2 to lift
    // its rider off the floor.
    EXPECT_TRUE(Near(lifted.Position(), {0, 1.5f, 20}, 0.02f));
    // The tile is gone within 0.1 seconds, so the rider must fall by itself, about 4.9 in one
    // second, and not be dragged down.
    EXPECT_NEAR(dropped.Position().y, 51 - 9.81f / 2, 0.3f);
}

TEST_F(RigidbodyTest, AFastBodyStopsAtAThinWallButNotAtACornerThatItMisses) {
    Box({0, 0, 10}, {2, 2, 0.02f});
    // The second ball passes the wall's edge at x 1 with 0.06 to spare. Both move 3 units per
    // step, far more than the wall's thickness.
    Rigidbody &hitting = Ball({0, 0, 0}, 0.1f), &missing = Ball({1.16f, 0, 0}, 0.1f);
    Physics::SetGravity({});
    hitting.velocity = missing.velocity = {0, 0, 150};
    Run(0.5f);
    // The near face is at 9.99, less the radius of 0.1.
    EXPECT_TRUE(Near(hitting.Position(), {0, 0, 9.89f}, 0.01f));
    EXPECT_TRUE(Near(missing.velocity, {0, 0, 150}));
}

TEST_F(RigidbodyTest, ABallBouncesByItsBounceAndComesToRest) {
    Floor();
    Rigidbody& ball = Ball({0, 4.25f, 0});
    ball.Object().Get<Collider>().SetBounce(0.7f);
    ASSERT_TRUE(RunUntil([&] { return ball.velocity.y > 0; }, 2));
    // The speed turns from up to down at the top of the first bounce, so the height below is its
    // peak.
    ASSERT_TRUE(RunUntil([&] { return ball.velocity.y < 0; }, 2));
    // The bounce scales the speed, and height goes with its square: 4 * 0.49 = 1.96.
    EXPECT_NEAR(ball.Position().y - 0.25f, 4 * 0.7f * 0.7f, 0.2f);
    Run(6);
    EXPECT_TRUE(Near(ball.Position(), {0, 0.25f, 0}, 0.005f));
}

TEST_F(RigidbodyTest, CratesSettleInAStackAndWakeWhenTheWorldChanges) {
    BoxCollider& floor = Floor();
    Rigidbody& lower = Box({0, 1.5f, 0}, {2, 1, 2}).Object().SetEuler({20, 30, 10}).Add<Rigidbody>();
    SceneObject& upper = SceneObject::Create("Drum").SetPosition({0, 6, 0});
    upper.Add<ConvexCollider>(ConvexCollider::Cylinder(0.5f, 0.5f));
    Rigidbody& drum = upper.Add<Rigidbody>();
    Run(5);
    EXPECT_TRUE(Near(lower.Object().Up(), kUp, 0.01f));
    EXPECT_NEAR(upper.Position().y, 1.25f, 0.01f);
    // Exactly zero, not just small: the stack has come to a full rest, so the changes below have
    // to wake it.
    EXPECT_EQ(drum.velocity, Vec3{});

    Physics::SetGravity({0, 2, 0});
    Run(0.5f);
    // Half a second under an upward pull of 2 lifts the crate by 0.25, from 0.5 to about 0.75.
    EXPECT_GT(lower.Position().y, 0.7f);
    Physics::SetGravity(Physics::kEarthGravity);
    Run(4);
    ASSERT_EQ(drum.velocity, Vec3{});
    // Resting bodies must also notice that what carries them is gone.
    floor.Object().Destroy();
    Run(1);
    EXPECT_LT(upper.Position().y, -2);
}

TEST_F(RigidbodyTest, TheSameInputsGiveTheSameRun) {
    const auto tumble = [&] {
        Restart();
        Floor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 8; ++i) {
            bodies.push_back(&Ball({0.1f * i, 1 + 2 * i, 0.05f * i}));
            bodies.push_back(&Box({0, 2 + 2 * i, 0}, Vec3{0.8f}).Object().SetEuler(Vec3{9.0f * i}).Add<Rigidbody>());
        }
        Run(4);
        std::vector<Vec3> places;
        // The positions are copied out because the next Restart takes the bodies with it.
        for (const Rigidbody* body : bodies) places.push_back(body->Position());
        return places;
    };
    const std::vector<Vec3> first = tumble();
    // The comparison is exact, without a tolerance, so the order in which things are made and
    // solved must not vary between runs.
    EXPECT_EQ(tumble(), first);
    // The column starts up to 16 high, so this shows that it has really collapsed and that nothing
    // sank through the floor.
    for (Vec3 place : first) EXPECT_TRUE(place.y > 0.2f && place.y < 3) << place.y;
}

} // namespace
