/*
 * Checks that FaceMainCamera leaves a label alone while there is no camera, and from the first
 * call that finds one gives it the camera's rotation, again on each later call.
 */
#include "game/camera/FaceCamera.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using FaceCameraTest = EngineTest;

TEST_F(FaceCameraTest, ALabelMadeBeforeTheCameraTurnsWithItOnceItComes) {
    SceneObject& label = SceneObject::Create("Label");
    label.SetEuler({0, 90, 0});
    Ref<SceneObject> known;
    FaceMainCamera(label, known);
    EXPECT_TRUE(Near(label.EulerAngles(), {0, 90, 0})) << "no camera yet: it stays as it is";

    SceneObject& view = SceneObject::Create("View");
    view.Add<Camera>();
    view.SetEuler({20, 45, 0});
    FaceMainCamera(label, known);
    // The Ref held by the caller starts empty and is filled with the camera's object.
    EXPECT_EQ(known.Get(), &view);
    EXPECT_TRUE(Near(label.EulerAngles(), {20, 45, 0}));

    view.SetEuler({10, 300, 0});
    FaceMainCamera(label, known);
    EXPECT_TRUE(Near(label.EulerAngles(), {10, 300, 0}));
}

} // namespace
