// A frame: the cameras that draw to textures; then, for the main camera, the sun's shadow map, solid
// surfaces from front to back, the sky, whatever is see-through from back to front, and the overlays.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/render/View.h"

/// What a frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Nothing is drawn unless one of these is called. Without a window they open an off-screen one.
namespace Renderer {

/// Draws the world and the interface as they are now to the window. Showing it is the window's job.
void DrawFrame();
/// Waits until the driver has drawn everything.
void Finish();
/// Draws the same into memory, at the screen's size and with smooth edges.
Bitmap Capture();
/// Captures to a PNG file; throws std::runtime_error when that cannot be written.
void SaveScreenshot(const std::string& path);

/// Of the last frame.
RenderStats Stats();
bool IsSoftware();

// For code in engine/render that makes its own calls to the driver. A hook finds the framebuffer and the
// viewport set, blending on for premultiplied colours, and culling, scissors and depth writes off. It
// may change anything but the first two.

/// Raised when the main camera has drawn its world, with the depth test on.
Signal<const View&>& OnWorldOverlay();
/// Raised last, also without a camera, with the depth test off and the size in pixels.
Signal<Vec2>& OnScreenOverlay();
/// Adds one draw call to the statistics.
void CountDraw(int triangles);

} // namespace Renderer
