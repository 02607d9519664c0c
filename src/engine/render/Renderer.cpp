/*
 * Draws a whole frame, either to the window or into memory. BeginFrame readies the context, clears
 * the statistics and serves the cameras that have a target; after it come the main camera and then
 * the screen overlay, and both DrawFrame and Capture keep that order. The statistics and the
 * overlay signals live in one FrameState. What a camera's drawing finds out about crowding is
 * stored on the camera and steers its shadows in the next frame.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/base/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/LiveList.h"
#include "engine/render/WorldDrawer.h"

namespace {

/// Off screen, edges are smoothed by drawing at twice the size, if that stays within this many pixels.
constexpr int kLongestSide = 4096;
constexpr double kShadowFadeSeconds = 0.4;
/// A camera that was not drawn for longer than this fades as if it had been.
constexpr double kLongestFadeStep = 0.1;

struct FrameState {
    RenderStats stats;
    Signal<const View&> worldOverlay;
    Signal<Vec2> screenOverlay;
};

// Shared by the cameras with targets, which are drawn one after another: each resizes the large
// buffer and attaches its own texture to the other.
struct TargetBuffers {
    Framebuffer large;
    GpuName texture{GpuName::Kind::Framebuffer};
};

// A size of 1920 by 1080 gives 3840 and is doubled; 2560 by 1440 would give 5120 and is not.
int SamplesFor(glm::ivec2 size) { return std::max(size.x, size.y) * 2 <= kLongestSide ? 2 : 1; }

void PrepareForOverlay(bool depthTest) {
    for (const GLenum feature : {GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(feature);
    (depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    // While this is off glClear leaves depth alone too, so a pass that clears depth must turn it
    // on first.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
}

// A crowd that comes or goes fades the sun's shadows out or in, rather than switching them.
void FadeSunShadows(const Camera& camera, WorldShot& shot) {
    Camera::Crowding& crowding = camera.crowding;
    const double now = Time::Now(Clock::Real);
    // At 60 frames a second a step is about 0.04, so a full fade takes 0.4 seconds. After a long
    // pause it is at most 0.25, and a clock that ran backwards gives 0.
    const auto step = float(std::clamp(now - crowding.at, 0.0, kLongestFadeStep) / kShadowFadeSeconds);
    crowding.at = now;
    crowding.sunShadows = Clamp01(crowding.sunShadows + (crowding.crowded ? -step : step));
    shot.lighting.shadowStrength *= crowding.sunShadows;
    shot.wasCrowded = crowding.crowded;
}

void DrawWorld(const Camera& camera) {
    WorldShot shot{camera.GetView(),          camera.lighting.value_or(Lighting::Current()),
                   camera.background,         LiveList<MeshRenderer>::All(),
                   LiveList<Drawable>::All(), LiveList<BlobShadow>::All()};
    // The overlay must measure depth as the world did.
    shot.view.farClip = std::min(shot.view.farClip, shot.lighting.fogEnd);
    FadeSunShadows(camera, shot);
    // The answer is known only after drawing, so FadeSunShadows uses it a frame later.
    camera.crowding.crowded = Local<WorldDrawer>().Draw(shot).crowded;
    if (camera.target) return;
    PrepareForOverlay(/*depthTest=*/true);
    Renderer::OnWorldOverlay()(shot.view);
}

void DrawToTarget(const Camera& camera) {
    TargetBuffers& buffers = Local<TargetBuffers>();
    const glm::ivec2 size(camera.target->Size()), large = size * SamplesFor(size);
    buffers.large.Bind(large.x, large.y);
    DrawWorld(camera);

    // Its smaller copies are not kept up to date.
    glBindTexture(GL_TEXTURE_2D, camera.target->Handle());
    // With a mipmap filter, sampling could pick those stale copies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, buffers.texture);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, camera.target->Handle(), 0);
    buffers.large.CopyTo(buffers.texture, size.x, size.y, /*upsideDown=*/true);
}

void BeginFrame() {
    Window::PrepareToDraw();
    GpuName::DeleteDropped();
    // Reset before the target cameras draw, so that their calls count towards this frame.
    Local<FrameState>().stats = {};
    for (const Camera* camera : LiveList<Camera>::All()) {
        if (camera->target) DrawToTarget(*camera);
    }
}

void DrawMainCamera() {
    if (const Camera* camera = Camera::Main()) return DrawWorld(*camera);
    const Color empty = Lighting::Current().sky.horizon;
    // glClear respects the scissor box, so a leftover one would leave part of the screen
    // uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(empty.r, empty.g, empty.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawScreenOverlay() {
    // Set again because drawing the world may have left another viewport.
    glViewport(0, 0, Screen::Width(), Screen::Height());
    PrepareForOverlay(/*depthTest=*/false);
    Renderer::OnScreenOverlay()(Screen::Size());
}

} // namespace

void Renderer::DrawFrame() {
    BeginFrame();
    // Bound only now, as the target cameras leave framebuffers of their own bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    DrawMainCamera();
    DrawScreenOverlay();
}

void Renderer::Finish() {
    Window::PrepareToDraw();
    glFinish();
}

Bitmap Renderer::Capture() {
    BeginFrame();
    const glm::ivec2 size(Screen::Size()), largeSize = size * SamplesFor(size);
    Framebuffer large, picture;
    picture.Bind(size.x, size.y);
    // Bound last, so that the main camera draws into the large one.
    large.Bind(largeSize.x, largeSize.y);
    DrawMainCamera();
    large.CopyTo(picture.Name(), size.x, size.y, /*upsideDown=*/false);
    // Follows the copy, so the interface is drawn at the screen's own size and not shrunk with the
    // world.
    DrawScreenOverlay();
    return picture.Read();
}

void Renderer::SaveScreenshot(const std::string& path) { Capture().Save(path); }

RenderStats Renderer::Stats() { return Local<FrameState>().stats; }

bool Renderer::IsSoftware() {
    Window::PrepareToDraw();
    return Window::IsSoftwareDriver();
}

Signal<const View&>& Renderer::OnWorldOverlay() { return Local<FrameState>().worldOverlay; }
Signal<Vec2>& Renderer::OnScreenOverlay() { return Local<FrameState>().screenOverlay; }

void Renderer::CountDraw(int triangles) {
    // Adds up until the next BeginFrame.
    RenderStats& stats = Local<FrameState>().stats;
    ++stats.drawCalls;
    stats.triangles += triangles;
}
