/*
 * Puts colliders at known places and checks what rays, casts, checks and overlaps return. Apart
 * from one test that first lets the scene settle, no frames are run: a query has to reflect a new
 * or changed collider at once, whether its own shape, its parent's pose or its active state was
 * changed.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

using testing::ElementsAre;
using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, EveryShapeAnswersAtItsScaledAndTurnedPlace) {
    struct Case {
        std::function<Collider&(SceneObject&)> add;
        float top;
        Vec3 normal;
        float volume;
    };
    const Case cases[] = {
        {[](SceneObject& o) -> Collider& {
             return o.Add<BoxCollider>(Vec3{1, 2, 3});
         },
         2, kUp, 48},
        {[](SceneObject& o) -> Collider& { return o.Add<SphereCollider>(0.5f, kUp); }, 3, kUp, 4.19f},
        {[](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(0.5f, 3); }, 3, kUp, 16.76f},
        {[](SceneObject& o) -> Collider& { return o.Add<ConvexCollider>(ConvexCollider::Cylinder(1, 1, 6)); }, 1, kUp,
         20.78f},
        {[](SceneObject& o) -> Collider& { return o.Add<ConvexCollider>(ConvexCollider::Wedge(Vec3{2})); }, 0,
         Normalized({-1, 1, 0}), 32},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.volume);
        SceneObject& object = SceneObject::Create("Shape");
        Collider& collider = shape.add(object);
        object.SetPose({30, 0, 0}, Euler(0, 90, 0)).SetLocalScale(2);
        const Vec3 top{30, shape.top, 0};

        // The direction is three units long, yet the distance must come out as 5, in world units.
        const std::optional<RaycastHit> hit = Physics::Raycast(top + kUp * 5.0f, kDown * 3.0f, INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider.Get(), &collider);
        EXPECT_TRUE(Near(hit->point, top));
        EXPECT_TRUE(Near(hit->normal, shape.normal));
        EXPECT_NEAR(hit->distance, 5, 2e-3f);
        EXPECT_FALSE(Physics::Raycast(top + kUp * 5.0f, kDown, 4.9f));
        EXPECT_TRUE(Physics::Raycast(top, kDown, 1));
        // A ray that starts inside a shape does not hit that shape.
        EXPECT_FALSE(Physics::Raycast(top + kDown * 0.1f, kDown, 9));
        // The sphere starts 3 away and touches when its middle is 1 away, so it travels 2.
        EXPECT_NEAR(Physics::SphereCast(top + shape.normal * 3.0f, 1, -shape.normal, 9).value().distance, 2, 2e-3f);

        EXPECT_TRUE(Physics::CheckSphere(top + shape.normal * 0.45f, 0.5f));
        EXPECT_FALSE(Physics::CheckSphere(top + shape.normal * 0.55f, 0.5f));
        EXPECT_TRUE(Physics::CheckBox(top + kDown * 0.5f, Vec3{0.1f}, {}));

        // Only a closed surface whose triangles all face outwards adds up to the volume.
        std::vector<Vec3> corners;
        collider.AppendTriangles(corners);
        float volume = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // Each triangle forms a tetrahedron with the world's origin, and its sign depends on
            // the winding. For a closed surface the parts outside the shape cancel out.
            volume += glm::dot(corners[i], glm::cross(corners[i + 1], corners[i + 2])) / 6;
        }
        // The round shapes are approximated by flat triangles and so fall a little short of the
        // exact volume.
        EXPECT_NEAR(volume, shape.volume, shape.volume * 0.12f);
        object.DestroyNow();
    }
}

TEST_F(QueriesTest, FiltersChooseAndOverlapsComeNearestFirst) {
    BoxCollider& far = Box({0, 0, 6}, Vec3{1});
    Collider& zone = Box({0, 0, 2}, Vec3{1}).SetTrigger();
    BoxCollider& crate = Box({0, 0, 4}, Vec3{1});
    const Rigidbody& body = crate.Object().SetLayer(7).Add<Rigidbody>();
    const auto first = [](QueryFilter filter) { return Physics::Raycast({}, kForward, 9, filter)->collider.Get(); };
    EXPECT_EQ(first({}), &zone);
    EXPECT_EQ(first(MaskOf(7)), &crate);
    EXPECT_EQ(first({kAllLayers, Triggers::Ignore}), &crate);
    // Naming the body passes over the crate, so the ray goes on to the far box.
    EXPECT_EQ(first({kAllLayers, Triggers::Ignore, &body}), &far);

    EXPECT_THAT(Physics::OverlapSphere({}, 9), ElementsAre(&zone, &crate, &far));
    // The values are half sizes: turned onto z, the box reaches from 4 to 10 and touches the
    // crate's inside. Order goes by the distance from z 7, so far comes first.
    EXPECT_THAT(Physics::OverlapBox({0, 0, 7}, {3, 0.1f, 0.1f}, Euler(0, 90, 0)), ElementsAre(&far, &crate));
    EXPECT_THAT(Physics::OverlapSphere({}, 9, MaskOf(0)), ElementsAre(&zone, &far));
}

TEST_F(QueriesTest, SeeEachChangeInTheFrameInWhichItIsMade) {
    SceneObject& room = SceneObject::Create("Room");
    BoxCollider& box = room.AddChild("Box").Add<BoxCollider>();
    // These boxes lie out of reach at height -9 and only fill the world, so that changes are
    // checked among many settled colliders.
    for (int i = 0; i < 200; ++i) Box({2 * i, -9, 0}, Vec3{1});
    Frames(2);
    const auto isAt = [](Vec3 place) { return Physics::CheckSphere(place, 0.1f); };
    room.SetPosition({50, 0, 0});
    EXPECT_TRUE(isAt({50, 0, 0}) && !isAt({}));
    box.SetSize({1, 1, 10});
    EXPECT_TRUE(isAt({50, 0, 4}));
    room.SetLocalScale({1, 8, 1});
    EXPECT_TRUE(isAt({50, 3, 0}));
    room.SetActive(false).SetPosition({0, 20, 0});
    EXPECT_FALSE(isAt({50, 0, 0}) || isAt({0, 20, 0}));
    // Bounds follow the pose even while the object is inactive and hidden from queries: 20 + 8 / 2
    // = 24.
    EXPECT_TRUE(Near(box.WorldBounds().max, {0.5f, 24, 5}));
    room.SetActive(true);
    EXPECT_TRUE(isAt({0, 20, 0}));
}

TEST_F(QueriesTest, AColliderKnowsItsBodyBeforeItWakes) {
    BuildScope building;
    SceneObject& bus = SceneObject::Create("Bus");
    const Collider& door = bus.AddChild("Door").Add<BoxCollider>();
    EXPECT_TRUE(door.IsStatic());
    // The door was static a moment ago; adding a body to its parent must change that although no
    // callback has run yet.
    const Rigidbody& body = bus.Add<Rigidbody>();
    EXPECT_EQ(door.Body(), &body);
}

} // namespace
