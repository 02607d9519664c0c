/*
 * Runs small object trees through whole frames and checks the order of callbacks, what ends with a
 * destroyed object and what a scene takes with it. Diarist components write each callback into the
 * fixture's journal, while Scripted ones run the function a test puts in them. A test sets up its
 * objects, lets time pass and then compares the journal, the references or the poses with what it
 * expects. Destroy and scene loading take effect in a later frame, so the place of the frame calls
 * decides what a check sees.
 */
#include "engine/base/Signal.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Journal = std::vector<std::string>;

struct Diarist : Component {
    Diarist(Journal& journal, std::string name, int order = 0) : journal(journal), name(name), order(order) {}
    int ExecutionOrder() const override { return order; }
    void Note(const char* what) { journal.push_back(name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
    std::string name;
    int order;
};

struct Scripted : Component {
    void OnUpdate() override {
        // A test may leave the function unset, and calling an empty std::function would throw.
        if (update) update();
    }
    std::function<void()> update;
    Ref<SceneObject> link;
};

struct Journalled {
    Journal journal;
};
// Journalled comes first among the bases, so the journal is built before EngineTest and destroyed
// after it. A Diarist that notes something during teardown can still write to it.
struct LifeCycle : Journalled, EngineTest {};

Sequence Count(int* ticks) {
    // The count goes up after the wait, so it tells how often the sequence was resumed and leaves
    // out its start.
    for (;; ++*ticks) co_await NextFrame;
}

} // namespace

TEST_F(LifeCycle, CallbacksFollowTheFrameAndTheExecutionOrder) {
    SceneObject& object = ObjectTemplate("Pair", [&](SceneObject& pair) {
                              pair.Add<Diarist>(journal, "b");
                              pair.AddChild("Early").Add<Diarist>(journal, "a", -10);
                              journal.push_back("built");
                          }).Instantiate();
    // Although asked for before the frame, the destruction comes at its end, and the pair still
    // gets a full frame.
    object.Destroy();
    engine->Frame(0.021f);
    // The order of -10 puts a ahead of b in each phase, though a sits on the child. Disable and
    // destroy run the other way round, b before a.
    EXPECT_THAT(journal, ElementsAre("built", "a create", "a enable", "b create", "b enable", "a start", "b start",
                                     "a step", "b step", "a update", "b update", "a late", "b late", "b disable",
                                     "a disable", "b destroy", "a destroy"));
}

TEST_F(LifeCycle, AnInactiveObjectWakesWhenFirstActivatedAndStartsOnce) {
    SceneObject& object = SceneObject::Create("Sleeper").SetActive(false);
    object.Add<Diarist>(journal, "a");
    Frames(2);
    EXPECT_TRUE(journal.empty());
    // At scale 0 the updates still run but physics does not, so no step is expected below. The
    // second round brings an enable without another create or start.
    Time::SetScale(0);
    for (int i = 0; i < 2; ++i) {
        object.SetActive(true);
        Frames(1);
        object.SetActive(false);
    }
    EXPECT_THAT(journal, ElementsAre("a create", "a enable", "a start", "a update", "a late", "a disable", "a enable",
                                     "a update", "a late", "a disable"));
}

TEST_F(LifeCycle, DestroyingEndsReferencesSequencesTweensAndSubscriptions) {
    int calls = 0, ticks = 0;
    Signal<> signal;
    const Ref<Scripted> owner = Spawn<Scripted>();
    owner->StartSequence(Count(&ticks));
    owner->DelayedCall(0.1f, [&] { ++calls; });
    signal.Connect(*owner, [&] { ++calls; });

    owner->Object().Destroy();
    EXPECT_TRUE(owner);
    Frames(1);
    // Even if the new component takes over the old one's memory, the old reference has to stay
    // dead.
    Spawn<Scripted>();
    EXPECT_FALSE(owner);
    EXPECT_THROW(owner->Object(), DeadRefError);

    Run(1);
    signal();
    EXPECT_EQ(calls, 0);
    // The one tick comes from the frame at whose end the owner died.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(Tween::LiveCount() + Sequence::LiveCount(), 0);
}

TEST_F(LifeCycle, AnExceptionIsAFaultAndTheFrameGoesOn) {
    Scripted& broken = Spawn<Scripted>();
    // The link was never set, so following it throws inside the update.
    broken.update = [&] { broken.link->Destroy(); };
    Spawn<Diarist>(journal, "a");
    Frames(1);
    EXPECT_THAT(Faults::Messages(), ElementsAre(HasSubstr("Scripted")));
    EXPECT_EQ(journal.back(), "a late");
    Faults::Clear();
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfAtOnceInItsOwnCallback) {
    const Ref<Scripted> self = Spawn<Scripted>();
    // The second statement still writes to the component after DestroyNow. Its memory, and this
    // function stored in it, must therefore last until the callback returns.
    self->update = [raw = self.Get()] {
        raw->Object().DestroyNow();
        raw->link = raw->Object();
    };
    Frames(2);
    EXPECT_FALSE(self);
}

TEST_F(LifeCycle, ACloneLinksIntoItself) {
    const ObjectTemplate lamp("Lamp",
                              [](SceneObject& object) { object.Add<Scripted>().link = object.AddChild("Bulb"); });
    SceneObject& copy = Clone(lamp.Instantiate({1, 2, 3}, {}).SetActive(false));
    EXPECT_FALSE(copy.IsActive());
    // A link copied as it stands would lead to the original's bulb, whose parent is the original.
    EXPECT_EQ(copy.Get<Scripted>().link->Parent(), &copy);
    EXPECT_TRUE(Near(copy.Position(), {1, 2, 3}));
}

TEST_F(LifeCycle, AnotherParentKeepsThePlaceAndSizeInTheWorld) {
    SceneObject& platform = SceneObject::Create("Platform").SetPose({5, 0, 0}, Euler(0, 90, 0)).SetLocalScale(2);
    SceneObject& rider = SceneObject::Create("Rider").SetPosition({5, 1, 2});
    rider.SetParent(&platform);
    // The rider is 1 up and 2 along z from the platform. Turned back by 90 degrees the 2 lies
    // along negative x, and the platform's scale halves both, which gives -1 and 0.5.
    EXPECT_TRUE(Near(rider.LocalPosition(), {-1, 0.5f, 0}));
    platform.Translate({0, 3, 0});
    rider.SetParent(nullptr);
    EXPECT_TRUE(Near(rider.Position(), {5, 4, 2}));
    EXPECT_TRUE(Near(rider.LocalScale(), Vec3{1}));
}

TEST_F(LifeCycle, ScenesComeAndGoInTheOrderAskedAndTakeOnlyTheirOwn) {
    Ref<SceneObject> manager, bootObject, level;
    Scenes::Register({0, "Boot", [&](SceneObject& root) { bootObject = root, manager = root.AddChild("Manager"); }});
    Scenes::Register({1, "Hub", [](SceneObject&) {}});
    Scenes::Register({2, "Level", [&](SceneObject& root) { level = root; }});
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_FALSE(Scenes::Unload(2));

    Scenes::Load(0);
    Frames(1);
    manager->KeepAcrossScenes();
    Scenes::Load(1);
    // Loading only queues the work, so neither load has happened yet when isDone is read.
    const auto load = Scenes::Load("Level", SceneLoadMode::Additive);
    EXPECT_FALSE(load->isDone);
    Frames(2);
    EXPECT_TRUE(load->isDone && manager && !bootObject);

    // The builder overwrites level on each load, so the first one is kept apart to show that it
    // died.
    const Ref<SceneObject> firstLevel = level, loose = SceneObject::Create("Loose"), hero = level->AddChild("Hero");
    hero->SetOutlivesParent(true);
    Scenes::Unload(2);
    Scenes::Load(2, SceneLoadMode::Additive);
    Frames(2);
    EXPECT_TRUE(level && !firstLevel && loose);
    // Hero hung below the unloaded level, but it outlives its parent and so passes to the scene
    // that remains.
    EXPECT_EQ(hero->GetScene().Name(), "Hub");

    Restart();
    EXPECT_FALSE(manager);
}
