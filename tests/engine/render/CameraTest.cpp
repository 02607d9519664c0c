/*
 * Checks which camera owns the screen, how world points and pixels convert into each other, and
 * where the free-look rig places itself. The cameras are told apart by being active, by priority
 * and by whether they draw into a texture.
 */
#include "engine/render/Camera.h"

#include "engine/physics/Physics.h"
#include "engine/render/FreeLookCamera.h"
#include "support/EngineTest.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, AHigherPriorityGlidesInAndHandsTheScreenBack) {
    Camera &usual = Spawn<Camera>(), &win = Spawn<Camera>();
    win.Object().SetActive(false).SetPosition({10, 0, 0});
    win.priority = 1;
    win.blendSeconds = 1;
    Spawn<Camera>().target = Texture::Target(8, 8);
    EXPECT_EQ(Camera::Main(), &usual);

    win.Object().SetActive(true);
    Spawn<Camera>().Object().Destroy();
    EXPECT_EQ(Camera::Main(), &win);
    Run(0.5f);
    // Half of the one-second blend from x 0 to x 10 gives x 5.
    EXPECT_TRUE(Near(win.GetView().position, {5, 0, 0}, 0.3f));
    win.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &usual);
}

TEST_F(CameraTest, ARayThroughAPointsPixelMeetsThatPoint) {
    Camera& camera = Spawn<Camera>();
    camera.Object().SetPose({1, 5, -3}, Euler(20, 30, 0));
    const Vec3 point = camera.Object().ToWorldPoint({2, 1, 9});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        EXPECT_GT(pixel.x, camera.GetView().pixels.x / 2);
        EXPECT_GT(pixel.y, camera.GetView().pixels.y / 2);
        const Ray ray = camera.ScreenPointToRay(Vec2{pixel});
        // This holds only if the ray passes through the point and its direction has length 1.
        EXPECT_TRUE(Near(ray.origin + ray.direction * Distance(ray.origin, point), point));
    }
}

TEST_F(CameraTest, TheFreeLookRigCirclesItsTargetAndStaysInFrontOfWalls) {
    FreeLookCamera& rig = Spawn<FreeLookCamera>();
    rig.target = SceneObject::Create("Target");
    rig.orbits = {{{0, 4}, {2, 5}, {6, 1}}};
    rig.xAxis = 450;
    rig.yAxis = -3;
    SceneObject::Create("Wall").SetPosition({-2.5f, 0, 0}).Add<BoxCollider>(Vec3{1, 9, 9});
    Frames(1);
    // The angle 450 wraps to 90, which looks along +x, and -3 is held at the first orbit with
    // height 0 and radius 4. That puts the rig 4 behind its target, at x -4.
    EXPECT_TRUE(Near(rig.Position(), {-4, 0, 0}));
    EXPECT_TRUE(Near(rig.Object().Forward(), kRight));

    const float radius = rig.Object().Add<FreeLookCollider>().radius;
    Frames(1);
    // The wall covers x -3 to -2, so the rig comes forward to one radius in front of the face at
    // -2.
    EXPECT_TRUE(Near(rig.Position(), {radius - 2, 0, 0}, 0.06f));
}

} // namespace
