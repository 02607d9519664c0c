/*
 * Drives an Animator on a small puppet and checks poses, blends, events, triggers, layers and the
 * refusal of bad controllers. The tests share one controller text, and its numbers are chosen so
 * that expected positions can be worked out by hand. Time passes only through the frames a test
 * runs, while Pose applies a clip directly. Events come back through a listener on the same
 * object.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/base/Content.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Moves are offsets from a bone's rest pose, and keys and events are placed by phase from 0 to 1,
// not by seconds. The tests depend on these exact numbers, and the last one also on the exact
// spelling, since it edits this text.
constexpr std::string_view kPuppet = R"({
  "clips": {
    "rest": {"seconds": 1, "loop": true, "keys": {"Body.move": [0, 0, 0]}},
    "walk": {"seconds": 1, "loop": true, "mirror": 0.5, "events": {"Left": 0, "Right": 0.5},
             "keys": {"ArmL.move": [[0, 1,0,0], [0.5, 3,0,0]], "Body.move": [0, 0, 2]}},
    "blink": {"seconds": 0.04, "loop": true, "keys": {}, "events": {"Blink": 1}},
    "hit": {"seconds": 0.5, "keys": {"Body": [0, 90, 0]}, "events": {"Close": 1, "Open": 0}},
    "lift": {"seconds": 1, "loop": true, "keys": {"ArmL.move": [0, 4, 0], "Body.move": [9, 9, 9]}, "events": {"Lift": 0.5}}
  },
  "parameters": {"move": false, "pace": 1},
  "triggers": ["hit", "down", "up"],
  "layers": [
    {"states": {"Rest": "rest", "Walk": {"clip": "walk", "speedBy": "pace"}, "Hit": "hit", "Down": {}, "Blink": "blink"},
     "transitions": [
       {"to": "Down", "on": "down", "set": {"move": false}},
       {"to": "Rest", "from": "Down", "on": "up"},
       {"to": "Hit", "from": ["Rest", "Walk"], "on": "hit", "blend": 0.4},
       {"to": "Rest", "from": "Hit", "after": 1},
       {"to": "Walk", "from": "Rest", "if": ["move", "pace > 0.1"], "blend": 0.5},
       {"to": "Rest", "from": "Walk", "if": "!move"}]},
    {"weight": 0, "mask": ["ArmL"], "states": {"Lift": "lift"}}]})";

// Collects the clip events, which reach the components of the puppet as messages, in the order
// they arrive.
struct Listener : Component {
    void OnMessage(std::string_view message) override { heard.emplace_back(message); }
    std::vector<std::string> heard;
};

// Members are initialised in the order they are declared, so the bones and the listener exist
// before the Animator is added.
class AnimatorTest : public EngineTest {
protected:
    SceneObject& puppet = SceneObject::Create("Puppet");
    SceneObject& body = puppet.AddChild("Body", {0, 1, 0});
    SceneObject& left = body.AddChild("ArmL");
    SceneObject& right = body.AddChild("ArmR");
    std::vector<std::string>& heard = puppet.Add<Listener>().heard;
    Animator& animator = puppet.Add<Animator>(AnimatorController::Read(ContentNode::Parse(kPuppet, "puppet.json")));
};

TEST_F(AnimatorTest, ClipsMoveBonesFromTheirRestPoseAndMirrorThem) {
    animator.Pose("walk", 0);
    // Body rests at y 1 and the walk adds z 2.
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 1, 2}));
    EXPECT_TRUE(Near(left.LocalPosition(), {1, 0, 0}));
    // The mirror of 0.5 gives ArmR the track of ArmL half a cycle later with x negated: 3 at phase
    // 0.5 becomes -3.
    EXPECT_TRUE(Near(right.LocalPosition(), {-3, 0, 0}));
    // 1.75 seconds is phase 0.75 of the second loop, halfway from the key at 0.5 (x 3) back to the
    // first key (x 1), hence 2.
    animator.Pose("walk", 1.75f);
    EXPECT_TRUE(Near(left.LocalPosition(), {2, 0, 0})) << "the last key leads back to the first";
    // The clip does not loop, so 7 seconds holds its end. It has no move for Body, which therefore
    // returns to its rest position.
    animator.Pose("hit", 7);
    EXPECT_TRUE(Near(body.Forward(), kRight));
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 1, 0}));
}

TEST_F(AnimatorTest, BlendsWithoutAJumpEvenWhenInterruptedOrStopped) {
    Frames(1);
    // Stops the clips but not the blends, so only blending can move the body from here on.
    animator.speed = 0;
    animator.SetBool("move", true);
    Run(0.25f);
    // A quarter of a second is half of the 0.5 second blend, so z is halfway from 0 to 2.
    EXPECT_NEAR(body.LocalPosition().z, 1, 0.01f);
    animator.SetTrigger("hit");
    Frames(1);
    // The new blend has to start from the half-blended pose; starting from the full walk would
    // show z near 2.
    EXPECT_NEAR(body.LocalPosition().z, 1, 0.15f);
    Run(0.5f);
    EXPECT_TRUE(Near(body.Forward(), kRight));
    // With the speed at 0 the clip never reaches its end, so the transition back to Rest does not
    // happen.
    EXPECT_EQ(animator.CurrentState(), "Hit");
}

TEST_F(AnimatorTest, EventsFireOnceAcrossLoopsAndBlends) {
    animator.SetBool("move", true);
    animator.SetFloat("pace", 2);
    Run(0.7f);
    // At pace 2, 0.7 seconds cover 1.4 loops: Left at 0, Right at 0.5 and Left again at 1. The
    // next Right would come at 1.5.
    EXPECT_THAT(heard, ElementsAre("Left", "Right", "Left"));

    heard.clear();
    animator.SetBool("move", false);
    animator.SetTrigger("hit");
    Run(2);
    // The controller lists Close before Open, but events follow their phase.
    EXPECT_THAT(heard, ElementsAre("Open", "Close")) << "the walk is silent while it fades out";
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEvent) {
    animator.Play("Blink");
    for (int i = 0; i < 3; ++i) engine->Frame(0.1f);
    // Three frames of 0.1 seconds hold 7.5 loops of the 0.04 second clip, so its end is passed
    // seven times.
    EXPECT_EQ(heard.size(), 7u);

    heard.clear();
    // One frame now covers 5 seconds of a 0.5 second clip, so both events fall into that frame.
    animator.speed = 50;
    animator.Play("Hit");
    engine->Frame(0.1f);
    EXPECT_THAT(heard, ElementsAre("Open", "Close"));
}

TEST_F(AnimatorTest, TriggersActInOrderAndNeverLinger) {
    animator.SetTrigger("up");
    animator.SetTrigger("down");
    animator.SetTrigger("hit");
    Run(1);
    // From Rest, "up" fits no transition and is dropped; had it waited, it would have led out of
    // Down again. "hit" does not start from Down either.
    EXPECT_EQ(animator.CurrentState(), "Down");
    animator.SetTrigger("up");
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Rest");

    animator.SetTrigger("down");
    animator.SetTrigger("up");
    animator.SetBool("move", true);
    animator.SetTrigger("unknown");
    animator.SetBool("unknown", true);
    Frames(1);
    // Entering Down sets move to false, but SetBool was called after that trigger, so its true
    // stands and Rest goes on to Walk. The unknown names are ignored.
    EXPECT_EQ(animator.CurrentState(), "Walk");
}

TEST_F(AnimatorTest, ALayerCoversItsMaskByItsWeight) {
    Run(1);
    // The second layer has weight 0 and must keep its Lift event to itself.
    EXPECT_THAT(heard, testing::IsEmpty());
    animator.SetLayerWeight(1, 0.25f);
    Run(1);
    // A quarter of the lift's y 4 is 1.
    EXPECT_TRUE(Near(left.LocalPosition(), {0, 1, 0}));
    EXPECT_THAT(heard, ElementsAre("Lift"));
    // A weight above 1 counts as 1, and a layer that does not exist is ignored.
    animator.SetLayerWeight(1, 2);
    animator.SetLayerWeight(6, 1);
    Run(1);
    EXPECT_TRUE(Near(left.LocalPosition(), {0, 4, 0}));
    // The lift also moves Body by 9 on each axis, but the mask lets only ArmL through.
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 1, 0}));
}

TEST_F(AnimatorTest, ComesBackFreshAndFindsReplacedBones) {
    animator.SetDefault("pace", 3);
    animator.SetBool("move", true);
    Run(1);
    puppet.SetActive(false);
    left.DestroyNow();
    SceneObject& spare = body.AddChild("ArmL", {0, 0, 5});
    puppet.SetActive(true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    // A value given by SetDefault survives the restart, while move, set by SetBool, falls back to
    // false.
    EXPECT_EQ(animator.GetFloat("pace"), 3);
    EXPECT_TRUE(Near(body.LocalPosition(), {0, 1, 0})) << "the walk did not become the rest pose";
    animator.Pose("walk");
    // The offset is added to the new bone's own rest position, z 5.
    EXPECT_TRUE(Near(spare.LocalPosition(), {1, 0, 5}));
}

TEST_F(AnimatorTest, RefusesABadControllerWithTheReason) {
    const struct {
        std::string_view good, bad, reason;
    } cases[] = {
        {R"("Hit": "hit")", R"("Hit": "hid")", R"(no clip "hid")"},
        {R"("to": "Walk")", R"("to": "Run")", R"(no state "Run")"},
        {R"("on": "up")", R"("on": "move")", R"(no trigger "move")"},
        {"!move", "!moves", R"(no parameter "moves")"},
        {"pace > 0.1", "pace >= 0.1", "name > number"},
        {"[0.5, 3,0,0]", "[0, 3,0,0]", "order of phase"},
        {R"(, "after": 1)", "", "a transition needs"},
    };
    for (const auto& [good, bad, reason] : cases) {
        std::string text(kPuppet);
        // Replaces the first match only. A `good` text that is not in kPuppet makes replace throw,
        // so the cases must follow any edit of the controller.
        text.replace(text.find(good), good.size(), bad);
        EXPECT_THAT([&] { AnimatorController::Read(ContentNode::Parse(text, "puppet.json")); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string(reason))));
    }
}

} // namespace
