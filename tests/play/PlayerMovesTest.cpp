// The player in the park: each of its moves as the player sees it, through the stick, the keys and the
// camera, and the faults of lava, boosters and the camera's pitch.
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "framework/core/EventManager.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/AnimatorParameters.h"
#include "game/data/GameConfig.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/player/Player.h"
#include "game/scenery/SolidParts.h"
#include "play/ProvingGround.h"
#include "support/EngineTest.h"

namespace {

using namespace ProvingGround;

// Counts deaths only from its own creation on, so a test can leave out an earlier death by
// creating it late.
struct DeathCounter final : Component {
    void OnCreate() override { EventManager::Instance().AddListener(*this, &DeathCounter::Count); }
    void Count(const PlayerDieEvent&) { ++deaths; }
    int deaths = 0;
};

class PlayerMovesTest : public ProvingGroundTest {
protected:
    PlayerMovesTest() : player(EnterPark()) {}

    /// Stands the player there, still, facing +z, with the camera behind it.
    void StandAt(Vec3 feet) {
        // The feet start 5 cm above the given height, clear of the floor, and the wait at the end
        // lets them settle. The rotation is reset before the camera's SetInfo, so that the rig is
        // set up from a player already facing +z.
        Do(fmt::format("teleport {} {} {}", feet.x, feet.y + 0.05f, feet.z));
        player.Object().SetRotation({});
        FollowPlayer::Instance->SetInfo();
        Do("wait 0.3");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Running().Frame();
    }
    /// The highest the feet reach over that many seconds.
    float HighestOver(float seconds) {
        // Steps frame by frame, because a single wait would show only the height at its end. The
        // game moves on by the whole time, so callers also use this as their wait. The result is
        // never below the starting height.
        float highest = player.Position().y;
        for (int i = 0; i < int(seconds * Playtest::kFrameRate); ++i) {
            Running().Frame();
            highest = std::max(highest, player.Position().y);
        }
        return highest;
    }
    // Signed, so that it can be compared directly with the rig's minY and maxY.
    float Pitch() const { return SignedAngle(FollowPlayer::Instance->Object().LocalEuler().x); }
    static void Raise(BoosterType type, bool use) { EventManager::Instance().Raise(BoosterEvent(type, use)); }
    // A reference to the live values, not a snapshot: boosters and lava change what it reads. A
    // test that compares before with after must copy the number first, as the lava test does with
    // speed and hp.
    const PlayerConfig& Tuning() const { return player.playerConfig; }

    Player& player;
};

TEST_F(PlayerMovesTest, AWalkAtATreeALampABunkOrATableStopsWithinAHandsBreadthOfWhatIsSeen) {
    constexpr float kPlayerRadius = 0.4f;
    for (std::size_t i = 0; i < std::size(kProps); ++i) {
        const Vec3 prop = kPropRow + Vec3{kPropSpacing * float(i), 0, 0};
        StandAt(prop - Vec3{0, 0, 4});
        Do("stick 0 1\nwait 2\nstick 0 0\nwait 0.2");
        // The player's front is its centre plus its radius. With a prop at z 0 whose seen
        // half-depth is 0.5, the near face is at -0.5, so the front must end between -0.65 and
        // -0.48, which puts the centre between -1.05 and -0.88.
        const float front = player.Position().z + kPlayerRadius, seen = prop.z - kProps[i].seen;
        EXPECT_LE(front, seen + 0.02f) << kProps[i].model << " lets the player in";
        EXPECT_GE(front, seen - 0.15f) << kProps[i].model << " stops the player short";
        // A player that slid off sideways round the prop would end at another x, and the z check
        // alone would not tell why.
        EXPECT_NEAR(player.Position().x, prop.x, 0.05f) << kProps[i].model;
    }
}

TEST_F(PlayerMovesTest, RunsWhereTheStickPointsAsTheCameraSeesItAndTheCameraFollows) {
    StandAt(kOpenSky);
    Do("stick 0 1");
    Do("wait 1");
    EXPECT_TRUE(Near(player.Position(), kOpenSky + Vec3{0, 0, Tuning().speed}, 0.15f));
    EXPECT_TRUE(player.playerAnimator->Animator().GetBool(AnimatorParameters::IS_MOVE));
    EXPECT_EQ(player.playerAnimator->Animator().CurrentState(), "Run");

    // A quarter turn of the camera turns the stick's "ahead" with it.
    Do("stick 0 0");
    const Vec3 turnedAt = player.Position();
    // speedRotate is degrees per unit of drag, so the division gives the drag for a quarter turn:
    // at 0.2 it would be 450 units.
    Do(fmt::format("drag {} 0", 90 / FollowPlayer::Instance->speedRotate));
    Do("stick 0 1");
    Do("wait 0.5");
    Do("stick 0 0");
    const Vec3 way = player.Position() - turnedAt;
    // After the quarter turn "ahead" is +x, so half a second of running must show there and hardly
    // at all along z.
    EXPECT_GT(way.x, 3);
    EXPECT_NEAR(way.z, 0, 0.5f);
    EXPECT_TRUE(Near(FollowPlayer::Instance->Position(), player.pointLookAt->Position(), 0.05f));
}

TEST_F(PlayerMovesTest, JumpsAsHighAsItsJumpForceAndOnlyOnceInTheAirUnlessDoubled) {
    StandAt(kOpenSky);
    Do("key Space");
    // jumpForce is compared as a height in metres, not as a force. The 1.2 s must cover the
    // landing too, for the next line needs the player on the ground.
    EXPECT_NEAR(HighestOver(1.2f) - kOpenSky.y, Tuning().jumpForce, 0.15f);
    ASSERT_TRUE(player.isGrounded);

    // Measures what the second press adds, counted from the height at that press, 0.45 s into the
    // first jump. Without the booster the player has little left to rise by then, hence the limit
    // of 0.1. The 1.5 s at the end bring it back to the ground, where the next call must start.
    const auto secondJumpHeight = [&] {
        Do("key Space");
        Do("wait 0.45");
        const float before = player.Position().y;
        Do("key Space");
        const float highest = HighestOver(1.5f);
        return highest - before;
    };
    EXPECT_LT(secondJumpHeight(), 0.1f);
    Raise(BoosterType::doubleUp, true);
    EXPECT_GT(secondJumpHeight(), 1);
    Raise(BoosterType::doubleUp, false);
}

TEST_F(PlayerMovesTest, StepsUpAKerbWithoutAJump) {
    StandAt(kKerb - Vec3{0, 0, 1.5f});
    Do("stick 0 1");
    const float highest = HighestOver(0.5f);
    Do("stick 0 0");
    EXPECT_NEAR(player.Position().y, kKerb.y + 0.3f, 0.05f);
    // The kerb is 0.3 high, so a peak under 0.45 means the player was lifted onto it and did not
    // hop over its edge.
    EXPECT_LT(highest, kKerb.y + 0.45f);
    EXPECT_GT(player.Position().z, kKerb.z + 0.5f);
    EXPECT_FALSE(player.isJump);
}

TEST_F(PlayerMovesTest, StandsStillOnASlopeAndRunsUpItAtItsSpeed) {
    // The slope rises half a metre for each metre along z, so a point 2 m in lies 1 m up. The
    // check on climbed.y below rests on the same ratio.
    StandAt(kSlope + Vec3{0, 1, 2});
    const Vec3 standing = player.Position();
    Do("wait 2");
    EXPECT_TRUE(Near(player.Position(), standing, 0.02f));
    Do("stick 0 1");
    Do("wait 0.2");
    Do("stick 0 0");
    const Vec3 climbed = player.Position() - standing;
    // Four fifths of the distance at full speed leaves room for getting under way: at a speed of
    // 10, the 0.2 s must bring more than 1.6 m.
    EXPECT_GT(climbed.z, 0.8f * Tuning().speed * 0.2f);
    EXPECT_NEAR(climbed.y, climbed.z / 2, 0.15f) << "along the slope";
}

TEST_F(PlayerMovesTest, ClimbsALadderHangsStillWhenLetGoAndStepsOffAtTheTop) {
    StandAt(kLadderFoot - Vec3{0, 0, 0.7f});
    Do("stick 0 1");
    Do("wait 0.5");
    EXPECT_EQ(player.stateMove, StateMove::ladder);
    EXPECT_TRUE(player.playerAnimator->Animator().GetBool(AnimatorParameters::IS_LADDER));
    // With gravity left on, the player would slide down as soon as the stick is let go, which the
    // next steps check.
    EXPECT_FALSE(player.rb->useGravity);

    Do("stick 0 0");
    Do("wait 0.1");
    const float hanging = player.Position().y;
    Do("wait 0.5");
    EXPECT_NEAR(player.Position().y, hanging, 0.01f);
    // A speed of zero holds the climbing animation at its current pose while the state stays on
    // the ladder.
    EXPECT_EQ(player.playerAnimator->Animator().speed, 0);

    Do("stick 0 1");
    Do("wait 0.5");
    EXPECT_NEAR(player.Position().y - hanging, Tuning().climbSpeed * 0.5f, 0.3f);
    // Climbs for at most 2 s more and stops once the ladder is left. The bound makes a player
    // stuck on the ladder fail the state check below instead of looping for ever. The stick stays
    // held for another 0.1 s, to carry the player onto the ledge.
    for (int step = 0; step < 20 && player.stateMove == StateMove::ladder; ++step) Do("wait 0.1");
    Do("wait 0.1");
    Do("stick 0 0");
    Do("wait 0.5");
    EXPECT_EQ(player.stateMove, StateMove::move);
    EXPECT_NEAR(player.Position().y, kLadderFoot.y + kLadderHeight, 0.05f);
    EXPECT_GT(player.Position().z, kLadderFoot.z + 0.3f);
}

TEST_F(PlayerMovesTest, FliesOnTheJetpackAndFallsWhenItEnds) {
    StandAt(kOpenSky);
    Raise(BoosterType::jetpack, true);
    player.playerJetpack->OnMoveUpHoldStart();
    Do("wait 1");
    player.playerJetpack->OnMoveUpHoldEnd();
    Do("wait 0.1");
    const float flying = player.Position().y;
    // On the jetpack the same jumpForce acts as a climbing speed: one second of holding gains
    // about that many metres.
    EXPECT_NEAR(flying - kOpenSky.y, Tuning().jumpForce, 0.2f);
    EXPECT_TRUE(player.playerAnimator->Animator().GetBool(AnimatorParameters::IS_FLY));
    EXPECT_TRUE(player.playerBooster->jetPackObject->IsActive());
    Do("key Space");
    Do("wait 0.5");
    EXPECT_NEAR(player.Position().y, flying, 0.01f) << "no jumps, and no falling, on the jetpack";

    Raise(BoosterType::jetpack, false);
    Do("wait 1.5");
    EXPECT_TRUE(player.isGrounded);
    EXPECT_NEAR(player.Position().y, kOpenSky.y, 0.05f);
    EXPECT_FALSE(player.playerBooster->jetPackObject->IsActive());
}

TEST_F(PlayerMovesTest, DiesOnATrapAndFallsThroughTheFloorToALoss) {
    StandAt(kTrap - Vec3{0, 0, 3});
    Do("stick 0 1");
    Do("wait 1");
    Do("stick 0 0");
    EXPECT_TRUE(player.isDie);
    EXPECT_FALSE(player.playerMove->useJoystick);
    EXPECT_EQ(player.playerAnimator->Animator().CurrentState(), "Dead");
    const Vec3 body = player.Position();
    Do("stick 0 1");
    Do("wait 0.5");
    EXPECT_TRUE(Near(player.Position(), body, 0.05f)) << "the dead do not walk";

    // Sets the player up again after the trap, with the joystick that death switched off turned
    // back on. The counter is created only after this, so the trap's death is not in its count.
    player.SetInfo();
    player.playerMove->useJoystick = true;
    const auto& counter = SceneObject::Create("Witness").Add<DeathCounter>();
    Do(fmt::format("teleport {} {} {}", kGroundDie.x, kGroundDie.y, kGroundDie.z));
    // Brackets the moment of death: none after 0.4 s, exactly one by 0.6 s. A death raised again
    // on each frame below the floor would show as a higher count.
    Do("wait 0.4");
    EXPECT_EQ(counter.deaths, 0);
    Do("wait 0.2");
    EXPECT_EQ(counter.deaths, 1);
    EXPECT_TRUE(player.isDie);
    EXPECT_TRUE(player.isCannotMove);
}

TEST_F(PlayerMovesTest, AFastDragUpOrDownStopsTheCameraAtItsLimitsWithoutAFlip) {
    StandAt(kOpenSky);
    FollowPlayer& rig = *FollowPlayer::Instance;
    // Each drag is far longer than the pitch range, so it must end at a limit: positive at minY,
    // negative at maxY. The second and third cross the whole range at once, where an unclamped
    // angle would flip over.
    for (const float drag : {4000.0f, -4000.0f, 4000.0f}) {
        Do(fmt::format("drag 0 {}", drag));
        EXPECT_NEAR(Pitch(), drag > 0 ? rig.minY : rig.maxY, 0.01f);
        // The camera stays behind and above the player, looking at it.
        EXPECT_LT(rig.cam->Position().z, player.Position().z + 0.5f);
        EXPECT_GT(rig.cam->Position().y, player.Position().y - 0.5f);
    }
}

TEST_F(PlayerMovesTest, AWallTopJustUnderTheCamerasLineComesBetweenNeitherItNorThePlayer) {
    StandAt(kOpenSky);
    FollowPlayer& rig = *FollowPlayer::Instance;
    const Vec3 pivot = rig.cam->Parent()->Position(), camera = rig.cam->Position();
    // A wall across the way behind, two thirds of the way back, its top a hand below the line of sight.
    const Vec3 across = Lerp(pivot, camera, 2.0f / 3);
    SceneObject& wall = SceneObject::Create("LowWall");
    // The wall stands on the player's floor level and ends 0.2 below the sight line: with the feet
    // at 0 and the line at 2 there, it is 1.8 high.
    Wall(wall,
         {.at = {across.x, player.Position().y, across.z}, .size = {8, across.y - 0.2f - player.Position().y, 0.4f}});
    Do("wait 0.5");

    const Vec3 chest = player.Position() + kUp;
    const Vec3 eye = rig.cam->Position();
    // The ray stops half a metre short of the chest, so that it does not hit the player's own body
    // and report that as the obstacle.
    const auto between = Physics::Raycast(eye, Normalized(chest - eye), Distance(chest, eye) - 0.5f);
    EXPECT_FALSE(between.has_value()) << "the camera sits behind the wall, at z " << eye.z;
    wall.Destroy();
}

TEST_F(PlayerMovesTest, WalkingBackUnderATreeTheCameraHoldsItsDistanceAndLooksThroughTheLeaves) {
    FollowPlayer& rig = *FollowPlayer::Instance;
    const auto distance = [&] { return Distance(rig.cam->Position(), rig.cam->Parent()->Position()); };
    // Past the trunk, the camera through the crown first, then the head, for the leaves reach lower than it.
    const Vec3 tree = kPropRow;
    StandAt(tree + Vec3{0.8f, 0, 7});
    Leaves* leaves = nullptr;
    // Finds the leaves by place: a small sphere 2 m above the tree's foot, looking at the Crown
    // layer alone.
    for (Collider* crown : Physics::OverlapSphere(tree + kUp * 2.0f, 0.5f, {MaskOf(Layer::Crown)})) {
        leaves = crown->Object().Find<Leaves>();
    }
    ASSERT_NE(leaves, nullptr);
    Do("stick 0 -1");
    float nearest = 10, faintest = 1;
    int shownInside = 0, cameraAmong = 0;
    // Watches every frame, since a short swing of the camera or a flash of solid leaves would be
    // gone by the end of the walk. shownInside grows by one for a crown that holds the camera
    // while more than half visible. cameraAmong proves that the camera was in the leaves at all,
    // without which a zero there would mean nothing.
    for (int frame = 0; frame < int(2.5f * Playtest::kFrameRate); ++frame) {
        Running().Frame();
        nearest = std::min(nearest, distance());
        faintest = std::min(faintest, leaves->Seen());
        for (Collider* crown : Physics::OverlapSphere(rig.cam->Position(), 0.05f, {MaskOf(Layer::Crown)})) {
            ++cameraAmong;
            shownInside += crown->Object().Find<Leaves>()->Seen() > 0.5f;
        }
    }
    Do("stick 0 0");
    ASSERT_LT(player.Position().z, tree.z - 3) << "the walk did not pass the tree";
    ASSERT_GT(cameraAmong, 0) << "the camera never went through the crown";
    EXPECT_EQ(shownInside, 0) << "frames with the camera among leaves that it does not look through";
    EXPECT_GT(nearest, rig._cameraCollider->dis_max - 0.05f) << "the camera swung in for leaves";
    EXPECT_LT(faintest, 0.5f);
    // Out in the open again, the leaves are whole.
    StandAt(kOpenSky);
    EXPECT_EQ(leaves->Seen(), 1);
}

TEST_F(PlayerMovesTest, LavaSlowsOnlyWhileTouchedAndTwoPoolsDrainAsOne) {
    const float speed = Tuning().speed;
    // Distance over one second is the speed in metres per second. Flat drops the height, so that
    // only the run counts.
    const auto runSpeed = [&] {
        const Vec3 from = player.Position();
        Do("wait 1");
        return Length(Flat(player.Position() - from));
    };
    // Across both pools, which lie one after the other along +z.
    StandAt({kLava.x, kLava.y, kLava.z - 4});
    Do("stick 0 1");
    Do("wait 0.4");
    const float slowed = runSpeed();
    Do("wait 1.5");
    ASSERT_GT(player.Position().z, kLavaBeside.z + 3);
    const float free = runSpeed();
    // _percentSpeedSlow is a percentage: at 40 the slowed run must be 0.6 of the free one.
    EXPECT_NEAR(slowed / free, 1 - player.playerHealth->_percentSpeedSlow / 100, 0.02f);
    EXPECT_NEAR(free, speed, 0.2f);
    Do("stick 0 0");
    // The slowdown must not be written into the tuning, or it would outlast the lava.
    EXPECT_EQ(Tuning().speed, speed);

    // Standing across the seam of the two pools, in the lava mode, burns once a tick.
    GameController::Instance->GameType = GameType::LavaMode;
    StandAt({kLava.x, kLava.y, (kLava.z + kLavaBeside.z) / 2});
    const float hp = Tuning().hp;
    Do("wait 1");
    // Health lost divided by the loss per tick gives the number of burns, about five in the
    // second. Two pools that each drained on their own would give about ten.
    const float burns = (hp - Tuning().hp) / player.playerHealth->_drainHP;
    EXPECT_GE(burns, 4);
    EXPECT_LE(burns, 6);
}

TEST_F(PlayerMovesTest, AThrowLetsGoOfTheBallAndHidesIt) {
    StandAt(kOpenSky);
    PlayerBooster& booster = *player.playerBooster;
    booster.holdsBasketball = true;
    // The flag comes first, for ChangeSkeleton is what brings the ball into view while it is set.
    booster.ChangeSkeleton();
    ASSERT_TRUE(booster.basketballObject->IsActive());
    player.playerAnimator->Basketball(true);
    Do("wait 1");
    EXPECT_FALSE(booster.holdsBasketball);
    EXPECT_FALSE(booster.basketballObject->IsActive());
    EXPECT_FALSE(player.playerAnimator->Animator().GetBool("is_Basketball"));
}

TEST_F(PlayerMovesTest, SpringWearsOffInEveryMode) {
    for (const GameType mode : {GameType::None, GameType::Skyvault, GameType::LavaMode, GameType::Ironward,
                                GameType::ToiletWar, GameType::ColorRun, GameType::HideAndSeek}) {
        SCOPED_TRACE(EnumName(mode));
        GameController::Instance->GameType = mode;
        // A copy taken before the booster acts, so it still holds the mode's own numbers when the
        // live ones change. With a jumpForce of 4, Spring must give 10 and then 4 again.
        const PlayerConfig tuning = Game::Config().playerConfigCollection.GetPlayerConfig(mode);
        Game::Config().playerConfigCollection.SetPlayerConfig(mode, player);
        Raise(BoosterType::Spring, true);
        EXPECT_FLOAT_EQ(Tuning().jumpForce, tuning.jumpForce * 2.5f);
        Raise(BoosterType::Spring, false);
        EXPECT_FLOAT_EQ(Tuning().jumpForce, tuning.jumpForce);
        // Gravity belongs to the whole physics world, not to the player, so a value left behind
        // would change every later fall.
        EXPECT_FLOAT_EQ(Physics::Gravity().y, tuning.gravity);
    }
}

} // namespace
