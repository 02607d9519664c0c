/*
 * Finds the main camera once, then turns the object every late update.
 */
#include "modes/color_block_run/RotateForwardCamera.h"

#include "game/camera/FaceCamera.h"

void RotateForwardCamera::OnCreate() { FindMainCamera(main); }
void RotateForwardCamera::OnLateUpdate() { FaceMainCamera(Object(), main); }
