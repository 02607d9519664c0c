#pragma once

/// Has the renderer draw the canvases: those in the world with each camera, the others over the frame.
void DrawCanvasesWithFrames();
