/*
 * Checks which contact events reach which side, in what order and how often. A Witness on an
 * object writes each enter and exit down as text and only counts the stays; Take hands the list
 * over and empties it, so the next check sees new events alone. Physics runs in steps of its own,
 * 50 a second, and the expected numbers of stays follow from that.
 */
#include "engine/physics/PhysicsTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit ", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Points from the other collider towards this one: up for a character on a floor, down for
        // the floor.
        normal = collision.normal;
        Note("touch ", collision.other);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("part ", collision.other); }

    void Note(const std::string& what, Collider& other) { seen.push_back(what + other.Object().Name()); }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
    int stays = 0;
    Vec3 normal;
};

struct ContactsTest : PhysicsTest {
    static Witness& Watch(Component& watched) { return watched.Object().Add<Witness>(); }
};

TEST_F(ContactsTest, BothSidesHearOfAContactOnceHoweverLongItRests) {
    Witness& floor = Watch(Floor());
    Witness& zone = Watch(Box({0, 1, 4}, {2, 2, 2}, "Zone").SetTrigger());
    Rigidbody& body = Character({0, 1, 0});
    Witness& character = Watch(body);
    Run(3);
    EXPECT_THAT(floor.Take(), ElementsAre("touch Character"));
    EXPECT_TRUE(Near(character.normal, kUp));
    EXPECT_TRUE(Near(floor.normal, kDown));
    // Falling 1 unit takes about 0.45 seconds, which leaves 2.55 of the 3 seconds on the floor, or
    // about 127 steps.
    EXPECT_NEAR(character.stays, 127, 2);

    Walk(body, {0, 0, 4});
    Run(2);
    body.velocity.y = 5;
    Run(0.2f);
    EXPECT_THAT(character.Take(), ElementsAre("touch Floor", "enter Zone", "exit Zone", "part Floor"));
    EXPECT_THAT(zone.Take(), ElementsAre("enter Character", "exit Character"));
    // The zone is 2 deep and the capsule adds its radius of 0.4 on both sides: 2.8 units at 4 per
    // second are 0.7 seconds, or 35 steps.
    EXPECT_NEAR(zone.stays, 35, 2);
}

TEST_F(ContactsTest, ATriggerGoesByItsShapeAndCatchesWhatPassesWithinOneStep) {
    Physics::SetGravity({});
    Witness& round = Watch(SceneObject::Create("Round").Add<SphereCollider>(2).SetTrigger());
    // The middle is 3.12 from the centre, beyond the radii's sum of 2.25, yet inside the sphere's
    // bounding box. A test by bounds alone would report it.
    Ball({1.8f, 1.8f, 1.8f});
    Witness& sheet = Watch(Box({20, 0, 10}, {2, 2, 0.01f}).SetTrigger());
    // The ball covers 3.4 units in one step and the sheet is 0.01 thick, so both events must come
    // from the path between steps.
    Ball({20, 0, 0}, 0.05f).velocity = {0, 0, 170};
    Run(0.5f);
    EXPECT_THAT(round.Take(), IsEmpty());
    EXPECT_THAT(sheet.Take(), ElementsAre("enter Ball", "exit Ball"));
}

TEST_F(ContactsTest, AReboundBetweenTwoStepsIsAContact) {
    Witness& wall = Watch(Box({0, 0, 5}, {9, 9, 1}).SetBounce(1));
    // The ball moves 0.8 per step and is thrown straight back, so it need not be touching the wall
    // at the end of any step.
    Ball({}).velocity = {0, 0, 40};
    Run(0.5f);
    EXPECT_THAT(wall.Take(), ElementsAre("touch Ball", "part Ball"));
}

TEST_F(ContactsTest, AKinematicBodyMeetsStaticAndKinematicCollidersButTwoStaticsNeverMeet) {
    Witness& wall = Watch(Box({0, 1, 3}, {4, 2, 1}, "Wall"));
    // The beam sits inside the wall. Both are static, so the wall must not report it, and the
    // layer rule keeps it from the bot.
    Box({0, 1, 3}, Vec3{1}, "Beam").SetTrigger().Object().SetLayer(4);
    Physics::SetLayersCollide(5, 4, false);
    Character({0, 0, 6}).SetKinematic().Object().SetName("Guard");
    Rigidbody& bot = Character({}).SetKinematic();
    Witness& witness = bot.Object().SetLayer(5).Add<Witness>();
    Slide(bot, {0, 0, 9}, 1.5f);
    Run(2);
    EXPECT_THAT(witness.Take(), ElementsAre("touch Wall", "part Wall", "touch Guard", "part Guard"));
    // The bot keeps the name Character; the other one was renamed to Guard.
    EXPECT_THAT(wall.Take(), ElementsAre("touch Character", "part Character"));
    EXPECT_TRUE(Near(bot.Position(), {0, 0, 9}));
}

TEST_F(ContactsTest, ACollidersExcludedLayersPassThroughItWhileAllElseMeetsIt) {
    Floor();
    Rigidbody& stander = Character({0, 0, 3});
    stander.Object().SetLayer(7);
    Witness& watcher = Watch(stander);
    Witness& wall = Watch(Box({0, 1, 8}, {4, 2, 1}, "Wall"));
    Rigidbody& runner = Character({0, 0, 0}).SetKinematic();
    // The runner's path leads right through the stander at z 3. Only the runner's collider names
    // the layer, and that has to be enough for both sides.
    runner.Object().SetName("Runner").Get<CapsuleCollider>().SetExcludedLayers(MaskOf(7));
    Slide(runner, {0, 0, 9}, 1.5f);
    Run(2);
    EXPECT_TRUE(Near(stander.Position(), {0, 0, 3}, 0.01f)) << "not shoved";
    EXPECT_THAT(watcher.Take(), ElementsAre("touch Floor"));
    EXPECT_THAT(wall.Take(), ElementsAre("touch Runner", "part Runner"));
}

TEST_F(ContactsTest, ABodyHearsWhatItsPartsTouchAndNotItsOwnParts) {
    Rigidbody& body = Character({}).SetKinematic();
    // The hammer covers z 0.2 to 1.2: it overlaps its own body's capsule, which must stay silent,
    // and reaches into the target, which the capsule itself does not.
    SceneObject& hammer = body.Object().AddChild("Hammer", {0, 1, 0.7f});
    hammer.Add<BoxCollider>().SetTrigger();
    Witness &whole = Watch(body), &part = hammer.Add<Witness>();
    Witness& target = Watch(Box({0, 1, 1.5f}, Vec3{1}, "Target"));
    Run(0.1f);
    EXPECT_THAT(whole.Take(), ElementsAre("enter Target"));
    EXPECT_THAT(part.Take(), ElementsAre("enter Target"));

    // Once detached, the hammer is a static trigger. Its contact with the static target ends, and
    // its former body now meets it like any other collider.
    hammer.SetParent(nullptr);
    Run(0.1f);
    EXPECT_THAT(target.Take(), ElementsAre("enter Hammer", "exit Hammer"));
    EXPECT_THAT(whole.Take(), ElementsAre("enter Hammer"));
}

TEST_F(ContactsTest, WhateverEndsAContactGivesAnExit) {
    Box({0, -0.5f, 0}, {4, 1, 4}, "Floor");
    Witness& witness = Watch(Character({}));
    Run(1);
    witness.Take();
    // The lava's top is level with the floor's, so the character rests on both, and the floor's
    // lasting contact adds no events to the lists below.
    BoxCollider& lava = Box({0, -0.5f, 0}, {9, 1, 9}, "Lava");
    const auto after = [&](const std::function<void()>& change) {
        change();
        Run(0.1f);
        return witness.Take();
    };
    EXPECT_THAT(after([] {}), ElementsAre("touch Lava"));
    EXPECT_THAT(after([&] { lava.SetEnabled(false); }), ElementsAre("part Lava"));
    EXPECT_THAT(after([&] { lava.SetEnabled(true); }), ElementsAre("touch Lava"));
    // Off and on again within one frame must still end the old contact and begin a new one.
    EXPECT_THAT(after([&] { lava.Object().SetActive(false).SetActive(true); }), ElementsAre("part Lava", "touch Lava"));
    // The centre moves up by half a unit so that the trigger overlaps the character's feet instead
    // of ending level with them.
    EXPECT_THAT(after([&] { lava.SetTrigger().SetCenter({0, 0.5f, 0}); }), ElementsAre("part Lava", "enter Lava"));
    EXPECT_THAT(after([&] { lava.Object().Destroy(); }), ElementsAre("exit Lava"));
}

TEST_F(ContactsTest, ACallbackMayDestroyWhatIsStillToBeTold) {
    struct Bomb : Component {
        void OnTriggerEnter(Collider&) override {
            for (const Ref<SceneObject>& victim : victims) victim->DestroyNow();
        }
        std::vector<Ref<SceneObject>> victims;
    };
    Witness& witness = Watch(Character({}).SetKinematic());
    SceneObject& first = Box({}, Vec3{1}, "First").SetTrigger().Object();
    SceneObject& second = Box({}, Vec3{1}, "Second").SetTrigger().Object();
    // The bomb destroys Second first and then its own object, while the character still has both
    // contacts coming. It may hear of First, but not of Second, which is gone before its turn.
    first.Add<Bomb>().victims = {second, first};
    Run(0.1f);
    EXPECT_THAT(witness.Take(), ElementsAre("enter First", "exit First"));
}

} // namespace
