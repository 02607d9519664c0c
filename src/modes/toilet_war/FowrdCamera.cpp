/*
 * Finds the main camera at start, then turns the object towards its view in the late update.
 */
#include "modes/toilet_war/FowrdCamera.h"

#include "game/camera/FaceCamera.h"

void FowrdCamera::OnStart() { FindMainCamera(mainCamera); }
void FowrdCamera::OnLateUpdate() { FaceMainCamera(Object(), mainCamera); }
