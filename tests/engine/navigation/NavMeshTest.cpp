/*
 * Asks the baked mesh for paths, rays and samples and compares the answers with lengths and places
 * worked out from the blocks. The questions need no frames: the surface bakes when it is first
 * asked, and a test that changes blocks after that calls Rebake. Links and whole surfaces, in
 * contrast, are expected to come and go without a rebake.
 */
#include "NavigationTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

using NavMeshTest = NavigationTest;

TEST_F(NavMeshTest, PathsAndRaysKeepClearOfAWall) {
    Block({0, 0.03f, 0}, {30, 1, 30});
    Block({0, 3, 0}, {10, 3, 1});

    const NavPath path = NavMesh::CalculatePath({1, 0, -5}, {1, 1, 5});
    ASSERT_TRUE(path.IsComplete());
    EXPECT_TRUE(Near(path.corners.front().position, {1, 0.03f, -5}));
    EXPECT_TRUE(Near(path.corners.back().position, {1, 0.03f, 5}));
    // Rounding the wall's end at x 5 with half a unit to spare gives two slanted legs of about 6
    // and 2 along the end, 14 in all.
    EXPECT_NEAR(path.Length(), 14, 0.8f);

    const NavRayHit hit = NavMesh::Raycast({1, 0, -5}, {1, 0, 5});
    EXPECT_TRUE(hit.blocked);
    // The wall's face is at z -0.5, but the ray ends about half a unit before it, where an agent's
    // middle would have to stop.
    EXPECT_TRUE(Near(hit.position, {1, 0.03f, -1}, 0.25f));
    EXPECT_FALSE(NavMesh::Raycast({8, 0, -5}, {8, 0, 5}).blocked);
}

TEST_F(NavMeshTest, WhatCannotBeReachedGivesAPathToTheNearestPoint) {
    Block({0, 0, 0}, {20, 1, 20});
    Block({0, 0, 16}, {6, 1, 6});
    // The first target lies on an island behind a gap of 3, the second on nothing at all. Both
    // must lead to the same edge of the starting floor, near z 10.
    for (const Vec3& target : {Vec3{2, 0, 16}, Vec3{2, 0, 60}}) {
        const NavPath path = NavMesh::CalculatePath({-8, 0, -8}, target);
        EXPECT_EQ(path.status, NavPathStatus::Partial);
        EXPECT_TRUE(Near(path.corners.back().position, {2, 0, 9.7f}, 0.3f));
    }
    // Only a start without a mesh nearby makes the path Invalid; a bad target makes it Partial.
    EXPECT_EQ(NavMesh::CalculatePath({40, 0, 0}, {}).status, NavPathStatus::Invalid);
}

TEST_F(NavMeshTest, SamplesLieOnTheRightFloorAndNeverInsideASolid) {
    Block({0, 0, 0}, {30, 1, 30});
    Block({-8, 3.33f, 0}, {6, 0.2f, 6});
    Block({8, 6, 0}, {6, 6, 6});
    EXPECT_TRUE(Near(NavMesh::SamplePosition({-8, 1, 0}, 5).value(), {-8, 0, 0}));
    // The point is 0.83 below the slab's top and 2.5 above the floor, so the nearer surface wins
    // although it is overhead.
    EXPECT_TRUE(Near(NavMesh::SamplePosition({-8, 2.5f, 0}, 5).value(), {-8, 3.33f, 0}));
    EXPECT_TRUE(Near(NavMesh::SamplePosition({0, 0, 0}, 0.05f).value(), {}));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1.2f, 0}, 1));
    // The point is in the middle of the solid's base, whose sides are 3 away, so neither the floor
    // beneath it nor its top at 6 may be offered.
    EXPECT_FALSE(NavMesh::SamplePosition({8, 0, 0}, 3));
}

TEST_F(NavMeshTest, OnlySolidStaticCollidersAndObstaclesBlockTheWay) {
    constexpr int kOtherLayer = 5;
    const struct {
        const char* name;
        std::function<void(SceneObject&)> change;
        bool blocks;
    } cases[] = {
        {"plain", [](SceneObject&) {}, true},
        {"trigger", [](SceneObject& wall) { wall.Get<Collider>().SetTrigger(); }, false},
        {"inactive", [](SceneObject& wall) { wall.SetActive(false); }, false},
        {"body", [](SceneObject& wall) { wall.Add<Rigidbody>(); }, false},
        {"ignored", [](SceneObject& wall) { wall.Add<NavIgnore>(); }, false},
        {"other layer", [](SceneObject& wall) { wall.SetLayer(kOtherLayer); }, false},
        {"flat trigger obstacle",
         [](SceneObject& wall) {
             // Flattened to 0.03 and sunk into the floor's surface, the box could be stepped over,
             // and as a trigger it would not count; NavObstacle must make it block all the same.
             wall.SetLocalScale({1, 0.01f, 1}).SetPosition({}).Add<NavObstacle>();
             wall.Get<Collider>().SetTrigger();
         },
         true},
    };
    level->settings.layers = ~MaskOf(kOtherLayer);
    Block({10, 0, 0}, {30, 1, 12});
    for (const auto& [name, change, blocks] : cases) {
        SceneObject& wall = Block({0, 3, 0}, {12, 3, 1});
        change(wall);
        level->Rebake();
        EXPECT_EQ(NavMesh::Raycast({1, 0, -4}, {1, 0, 4}).blocked, blocks) << name;
        // The wall has to go before the next case, or it would block the way for the cases that
        // expect it open.
        wall.DestroyNow();
    }
}

TEST_F(NavMeshTest, ASurfaceAnswersWhileItsSceneWakesAndGoesWithItsObject) {
    struct Spawner : Component {
        void OnCreate() override { found = NavMesh::SamplePosition({100, 1, 0}, 2).has_value(); }
        bool found = false;
    };
    Block({}, {10, 1, 10});
    SceneObject& zone = SceneObject::Create("Zone");
    {
        // Callbacks wait until the scope ends. Spawner is added before the surface and the block
        // exist, yet its OnCreate must already find the mesh.
        const BuildScope build;
        zone.Add<Spawner>();
        zone.Add<NavMeshSurface>();
        Block(zone, {100, 0, 0}, {10, 1, 10});
    }
    EXPECT_TRUE(zone.Get<Spawner>().found);
    // Both surfaces answer the same question, but nothing joins them, so the path ends at the edge
    // of the first.
    EXPECT_EQ(NavMesh::CalculatePath({}, {100, 0, 0}).status, NavPathStatus::Partial);

    NavAgent& agent = Agent({100, 0, 0});
    agent.SetDestination({103, 0, 0});
    Frames(5);
    zone.DestroyNow();
    Frames(5);
    // The agent is not a child of the zone and outlives it, so it has to notice that the mesh
    // under it is gone.
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, 2));
    EXPECT_TRUE(NavMesh::SamplePosition({}, 2));
}

// The strip spans six tiles, four of them with a wall whose gap is on the other side from the last one's,
// so a tile that went missing or to the wrong place would cut the way or let it run straight.
TEST_F(NavMeshTest, AWayThroughManyTilesWindsThroughTheGapOfEach) {
    constexpr float kWallsAt[] = {-48, -16, 16, 48};
    Block({0, 0, 0}, {130, 1, 8});
    float gapSide = 1;
    for (const float x : kWallsAt) {
        // The strip is 8 wide and a wall 6, pushed 1 to one side: with gapSide 1 it covers z -4 to
        // 2 and leaves 2 to 4 open.
        Block({x, 2, -gapSide}, {1, 2, 6});
        gapSide = -gapSide;
    }

    const NavPath path = NavMesh::CalculatePath({-60, 0, 0}, {60, 0, 0});
    ASSERT_TRUE(path.IsComplete());
    EXPECT_TRUE(Near(path.corners.back().position, {60, 0, 0}));
    gapSide = 1;
    for (const float x : kWallsAt) {
        const auto nearWall = std::ranges::find_if(
            path.corners, [x](const NavCorner& corner) { return std::abs(corner.position.x - x) < 1.5f; });
        ASSERT_NE(nearWall, path.corners.end()) << "no turn at the wall at " << x;
        EXPECT_GT(nearWall->position.z * gapSide, 2.2f) << "at the wall at " << x;
        gapSide = -gapSide;
    }
    // The straight way is 120. Turns at z 2.5 and -2.5 in alternation make two legs of 12.26 and
    // three of 32.39, about 121.7.
    EXPECT_GT(path.Length(), 121.5f);
}

TEST_F(NavMeshTest, LinksCountInTheirDirectionAndWhileTheyAreOn) {
    const Vec3 low{-3, 0, -3}, high{14, 25, 14}, top{14, 30, 14};
    for (const Vec3& place : {low, high, top}) Block(place, {4, 1, 4});
    NavLink& leap = Link(low, high);
    // Declared from top to high but walked from high to top below, so the path needs its second
    // direction.
    Link(top, high, /*twoWay=*/true);

    const NavPath up = NavMesh::CalculatePath(low + kRight, top + kRight);
    ASSERT_TRUE(up.IsComplete());
    EXPECT_EQ(std::ranges::count_if(up.corners, &NavCorner::startsLink), 2);
    // One step to the first link, the leap itself, 5 straight up over the second link and one step
    // to the goal.
    EXPECT_NEAR(up.Length(), 1 + Distance(low, high) + 5 + 1, 0.01f);
    EXPECT_TRUE(NavMesh::CalculatePath(top, high).IsComplete());
    EXPECT_FALSE(NavMesh::CalculatePath(high, low).IsComplete());
    leap.SetEnabled(false);
    // Switching the link off must count at once, without a rebake.
    EXPECT_FALSE(NavMesh::CalculatePath(low, high).IsComplete());
}

} // namespace
