#include "engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

/// A canvas in the world that would be lower than this many pixels is not drawn.
constexpr float kLeastHeight = 2.5f;

bool Overlap(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Where a canvas in the world lands on the view, and how large it is drawn.
struct Placement {
    Mat4 matrix;
    float pixelsPerUnit;
    Box2 pixels;
};

void DrawInWorld(const View& view) {
    std::vector<Canvas*> canvases = UiSystem::Get().InWorld();
    const auto depthOf = [&](const Canvas* canvas) {
        return glm::dot(canvas->Position() - view.position, view.Forward());
    };
    std::erase_if(canvases, [&](const Canvas* canvas) {
        return !canvas->Object().IsIn(view.cullingMask) || depthOf(canvas) < view.nearClip;
    });
    std::ranges::stable_sort(canvases, std::greater{}, depthOf);

    // A shot may have more pixels than the screen, and the limits are in the screen's units and pixels.
    const float zoom = view.pixels.y / Screen::Size().y;
    const Mat4 toClip = view.ViewProjection();
    const auto place = [&](const Canvas& canvas) -> std::optional<Placement> {
        const SceneObject& object = canvas.Object();
        Vec3 scale = glm::abs(object.WorldScale());
        float pixelsPerUnit = scale.y * view.pixels.y / (2 * view.HalfSizeAt(depthOf(&canvas)).y);
        const float height = canvas.GetRect().Size().y * pixelsPerUnit;
        if (height < kLeastHeight) return std::nullopt;
        const float tallest = canvas.tallestOnScreen * Canvas::PixelsPerUnit() * zoom;
        const float shrink = tallest > 0 && height > tallest ? tallest / height : 1;
        scale *= shrink;
        pixelsPerUnit *= shrink;
        const Vec4 clip = toClip * Vec4{object.Position(), 1};
        const Vec2 centre = (Vec2{clip} / clip.w + 1.0f) / 2.0f * view.pixels;
        // A label takes as much room as its words.
        const Text* words = object.FindInChildren<Text>();
        const Vec2 size = words ? glm::min(words->Layout().Extent(), canvas.GetRect().Size()) : canvas.GetRect().Size();
        const Vec2 half = size * pixelsPerUnit / 2.0f;
        return Placement{canvas.facesCamera ? Compose(object.Position(), view.rotation, scale)
                                            : object.WorldMatrix() * Compose({}, Quat{}, Vec3{shrink}),
                         pixelsPerUnit, Box2{centre - half, centre + half}};
    };

    // Labels that keep apart claim their places first by rank, then from the nearest, around the controls.
    std::vector<const Canvas*> hidden;
    std::vector<Canvas*> apart;
    for (Canvas* canvas : canvases) {
        if (canvas->keepsApart) apart.push_back(canvas);
    }
    if (!apart.empty()) {
        std::ranges::stable_sort(apart, [&](const Canvas* a, const Canvas* b) {
            return a->apartRank != b->apartRank ? a->apartRank > b->apartRank : depthOf(a) < depthOf(b);
        });
        std::vector<Box2> taken;
        for (const Box2& shown : ReadableOnScreen()) taken.push_back({shown.min * zoom, shown.max * zoom});
        for (const Canvas* canvas : apart) {
            const std::optional<Placement> placed = place(*canvas);
            if (!placed) continue;
            if (std::ranges::any_of(taken, [&](const Box2& box) { return Overlap(box, placed->pixels); })) {
                hidden.push_back(canvas);
            } else {
                taken.push_back(placed->pixels);
            }
        }
    }

    Painter& painter = Local<Painter>();
    for (Canvas* canvas : canvases) {
        if (std::ranges::find(hidden, canvas) != hidden.end()) continue;
        const std::optional<Placement> placed = place(*canvas);
        if (!placed) continue;
        UiTree(std::span(&canvas, 1), UiTree::Purpose::Drawing).Paint(painter, placed->matrix, placed->pixelsPerUnit);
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
