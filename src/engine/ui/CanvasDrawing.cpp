#include "engine/ui/CanvasDrawing.h"

#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace {

/// A canvas in the world that would be lower than this many pixels is not drawn.
constexpr float kLeastHeight = 2.5f;

void DrawInWorld(const View& view) {
    std::vector<Canvas*> canvases = UiSystem::Get().InWorld();
    const auto depthOf = [&](const Canvas* canvas) {
        return glm::dot(canvas->Position() - view.position, view.Forward());
    };
    std::erase_if(canvases, [&](const Canvas* canvas) {
        return !canvas->Object().IsIn(view.cullingMask) || depthOf(canvas) < view.nearClip;
    });
    std::ranges::stable_sort(canvases, std::greater{}, depthOf);

    Painter& painter = Local<Painter>();
    for (Canvas* canvas : canvases) {
        const SceneObject& object = canvas->Object();
        Vec3 scale = glm::abs(object.WorldScale());
        float pixelsPerUnit = scale.y * view.pixels.y / (2 * view.HalfSizeAt(depthOf(canvas)).y);
        const float height = canvas->GetRect().Size().y * pixelsPerUnit;
        if (height < kLeastHeight) continue;
        // A shot may have more pixels than the screen, and the limit is in the screen's units.
        const float tallest = canvas->tallestOnScreen * Canvas::PixelsPerUnit() * view.pixels.y / Screen::Size().y;
        const float shrink = tallest > 0 && height > tallest ? tallest / height : 1;
        scale *= shrink;
        pixelsPerUnit *= shrink;
        const Mat4 placement = canvas->facesCamera ? Compose(object.Position(), view.rotation, scale)
                                                   : object.WorldMatrix() * Compose({}, Quat{}, Vec3{shrink});
        UiTree(std::span(&canvas, 1), UiTree::Purpose::Drawing).Paint(painter, placement, pixelsPerUnit);
    }
    painter.Flush(view.ViewProjection());
}

// A screenshot may have more pixels than the screen.
void DrawOnScreen(Vec2 pixels) {
    const float zoom = pixels.y / Screen::Size().y;
    Painter& painter = Local<Painter>();
    UiSystem::Get().OnScreen(UiTree::Purpose::Drawing).Paint(painter, Compose({}, Quat{}, Vec3{zoom}), zoom);
    painter.Flush(Compose({-1, -1, 0}, Quat{}, {2.0f / pixels, 0}));
}

} // namespace

void DrawCanvasesWithFrames() {
    Renderer::OnWorldOverlay().Connect(Engine::Get(), DrawInWorld);
    Renderer::OnScreenOverlay().Connect(Engine::Get(), DrawOnScreen);
}
