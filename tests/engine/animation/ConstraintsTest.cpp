/*
 * Places bones and targets by hand, runs frames and compares the solved poses with simple
 * geometry. The constraints do their work during those frames, so each change of a target or
 * weight is followed by at least one.
 */
#include "engine/animation/Constraints.h"

#include "support/EngineTest.h"

namespace {

class ConstraintsTest : public EngineTest {
protected:
    SceneObject& hips = SceneObject::Create("Hips").SetLocalPosition({0, 2, 0});
    SceneObject& target = SceneObject::Create("Target");
};

TEST_F(ConstraintsTest, ALimbReachesItsTargetOrPointsAtIt) {
    auto& leg = hips.Add<TwoBoneConstraint>();
    leg.root = hips.SetLocalEuler({0, 90, 0}).AddChild("Thigh");
    leg.middle = leg.root->AddChild("Shin", kDown);
    leg.tip = leg.middle->AddChild("Foot", kDown);
    leg.target = target.SetPosition({0, 0.8f, 0});
    Frames(2);
    EXPECT_TRUE(Near(leg.tip->Position(), target.Position()));
    // Hip and target are 1.2 apart and each bone is 1 long, so the knee lies 0.6 down and sqrt(1 -
    // 0.36) = 0.8 out.
    EXPECT_TRUE(Near(leg.middle->Position(), {0.8f, 1.4f, 0})) << "the knee bends the way the hips face";

    target.SetPosition({10, 2, 0});
    Frames(1);
    // The target is out of reach, so the leg stretches towards it to its full length of 2.
    EXPECT_TRUE(Near(leg.tip->Position(), {2, 2, 0}));

    leg.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(leg.tip->Position(), {0, 0, 0}));
}

TEST_F(ConstraintsTest, PartWeightsHoldSteadyAndAimKeepsToItsLimit) {
    auto& seat = hips.Add<ParentConstraint>();
    seat.bone = hips;
    seat.target = target.SetPosition({0, 4, 0});
    seat.weight = 0.5f;
    auto& gaze = hips.Add<AimConstraint>();
    gaze.bone = hips.AddChild("Head");
    gaze.target = SceneObject::Create("Bird").SetPosition({5, 3, 0});
    gaze.weight = 0.5f;
    Run(1);
    // Halfway from 2 to 4, still so after a second: the weight must not add up from frame to
    // frame.
    EXPECT_TRUE(Near(hips.Position(), {0, 3, 0}));
    // The bird is at yaw 90, and half of that is 45.
    EXPECT_NEAR(YawOf(gaze.bone->Forward()), 45, 0.1f);

    gaze.weight = 1;
    gaze.limit = 60;
    Frames(2);
    EXPECT_NEAR(YawOf(gaze.bone->Forward()), 60, 0.1f);
}

} // namespace
