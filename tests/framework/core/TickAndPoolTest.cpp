/*
 * Step order, reuse of scene objects and sharing between threads are checked here for TickManager,
 * FastPool and MemoryPool. Actors write their names to one global list, whose order tells who was
 * stepped first. The pool tests compare addresses to tell a reused object from another one. The
 * Ticking and Pools fixtures spawn the manager before a test makes its objects.
 */
#include <thread>

#include "framework/core/FastPoolManager.h"
#include "framework/core/MemoryPool.h"
#include "framework/core/TickManager.h"
#include "framework/core/TickableBehaviour.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::string> stepped;

struct Actor final : TickableBehaviour {
    void OnTickableUpdated(float) override { stepped.push_back(Object().Name()); }
    void OnTickableFixedUpdated(float) override { stepped.push_back(Object().Name() + " step"); }
};

struct Ticking : EngineTest {
    Ticking() {
        // The list outlives each test, so names left by an earlier one must go first.
        stepped.clear();
        Spawn<TickManager>();
    }
    static Actor& Make(const char* name) { return SceneObject::Create(name).Add<Actor>(); }
};

} // namespace

TEST_F(Ticking, ActorsStepInTheOrderTheyWereEnabledAndAReturnGoesToTheEnd) {
    Actor& a = Make("A");
    Make("B");
    Frames(1);
    EXPECT_THAT(stepped, testing::IsSupersetOf({"A", "B"}));
    EXPECT_LT(std::ranges::find(stepped, "A"), std::ranges::find(stepped, "B"));

    // Switching off and on again moves A behind B, so the order A, B becomes B, A.
    a.SetEnabled(false);
    a.SetEnabled(true);
    stepped.clear();
    Run(0.05f);
    // Takes the last two entries as the final frame's updates. Time must have run since the clear,
    // or there would not be two to take.
    const std::vector<std::string> oneFrame(stepped.end() - 2, stepped.end());
    EXPECT_EQ(oneFrame, std::vector<std::string>({"B", "A"}));
    EXPECT_THAT(stepped, testing::Contains("B step"));
}

TEST_F(Ticking, AnActorNeverEnabledLeavesTheLoopAlone) {
    SceneObject& asleep = SceneObject::Create("Asleep");
    // Switched off before the Actor is added, so it is destroyed without ever having been enabled.
    asleep.SetActive(false);
    asleep.Add<Actor>();
    asleep.Destroy();
    Make("Awake");
    Frames(2);
    EXPECT_THAT(stepped, testing::Each(testing::StartsWith("Awake")));
}

namespace {

struct Pools : EngineTest {
    Pools() { Spawn<FastPoolManager>(); }
    const ObjectTemplate crate{"Crate", [](SceneObject&) {}};
};

} // namespace

TEST_F(Pools, APoolKeepsWhatItMayAndAnObjectReturnedTwiceIsHandedOutOnce) {
    FastPool& pool = *FastPoolManager::GetPool(crate, false);
    EXPECT_EQ(pool.Cached(), FastPoolManager::kDefaultPreloadCount);
    // The template already has a pool, so the same one comes back despite the different arguments.
    EXPECT_EQ(FastPoolManager::CreatePool(crate, true, 9), &pool);

    SceneObject& first = pool.FastInstantiate({1, 0, 0}, {});
    pool.FastDestroy(first);
    // If the second return were cached as well, the two requests below would both get this object.
    pool.FastDestroy(first);
    SceneObject& again = pool.FastInstantiate();
    SceneObject& other = pool.FastInstantiate();
    EXPECT_EQ(&again, &first);
    EXPECT_NE(&other, &first);
    EXPECT_TRUE(again.IsActive());

    // An id of its own gives the same template a separate pool. Of the three objects returned to
    // it, two are kept.
    FastPool& small = *FastPoolManager::CreatePool(7, crate, true, 0, 2);
    std::vector<Ref<SceneObject>> taken;
    for (int i = 0; i < 3; ++i) taken.emplace_back(small.FastInstantiate());
    for (const Ref<SceneObject>& object : taken) small.FastDestroy(object);
    // Gives the surplus object a frame to go away, after which its Ref tests false.
    Frames(1);
    EXPECT_EQ(small.Cached(), 2);
    EXPECT_FALSE(taken[2]);
}

namespace {

struct Bullet final : IPoolable {
    void Reset() override { speed = 0; }
    int speed = 0;
};

} // namespace

TEST(MemoryPoolTest, FreedObjectsComeBackResetAndAnyThreadMayShare) {
    MemoryPool<Bullet> pool(2);
    std::unique_ptr<Bullet> bullet = pool.Get();
    bullet->speed = 9;
    // Kept only for comparison, as ownership moves into the pool on the next line.
    Bullet* const address = bullet.get();
    pool.Free(std::move(bullet));
    std::unique_ptr<Bullet> again = pool.Get();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->speed, 0);

    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&pool] {
            // A worker holds one object at a time, so four workers need at most four at once. If
            // Get made a new object each time, their 2000 rounds would leave far more than five in
            // the pool.
            for (int i = 0; i < 500; ++i) pool.Free(pool.Get());
        });
    }
    for (std::thread& worker : workers) worker.join();
    EXPECT_GE(pool.Count(), 1);
    EXPECT_LE(pool.Count(), 5);
}
