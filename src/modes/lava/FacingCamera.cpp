/*
 * Looks up the main camera once, then turns the object to it late in each frame.
 */
#include "modes/lava/FacingCamera.h"

#include "game/camera/FaceCamera.h"

namespace LavaMode {

void FacingCamera::OnStart() { FindMainCamera(_mainCamera); }
void FacingCamera::OnLateUpdate() { FaceMainCamera(Object(), _mainCamera); }

} // namespace LavaMode
