// Labels, bars and markers that must face the screen look the way the main camera looks.
#pragma once

#include "engine/base/Ref.h"

class SceneObject;

/// The main camera's object, kept in `known` once found; null while the scenes have no main camera.
SceneObject* FindMainCamera(Ref<SceneObject>& known);
/// Turns `object` to look along the main camera, with the camera's up as its own, finding the camera into
/// `known` if it has none yet. It does nothing while there is no main camera.
void FaceMainCamera(SceneObject& object, Ref<SceneObject>& known);
