/*
 * Copies the main camera's rotation onto objects, looking the camera up only while the caller's
 * cached reference is empty.
 */
#include "game/camera/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

SceneObject* FindMainCamera(Ref<SceneObject>& known) {
    if (!known) {
        if (Camera* camera = Camera::Main()) known = camera->Object();
    }
    return known.Get();
}

void FaceMainCamera(SceneObject& object, Ref<SceneObject>& known) {
    if (const SceneObject* camera = FindMainCamera(known)) object.SetRotation(camera->Rotation());
}
