#include "game/ui/AdClearance.h"

#include <array>
#include <optional>

#include "engine/base/Local.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "services/Services.h"
#include "services/ads/AdsService.h"

namespace {

/// Units of the interface left between the ad and the popup.
constexpr float kGap = 12;
/// Units left between a moved popup and the edges of the screen.
constexpr float kEdge = 24;

bool Overlap(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Within(const Box2& box, Vec2 screen, float edge) {
    return box.min.x >= edge && box.min.y >= edge && box.max.x <= screen.x - edge && box.max.y <= screen.y - edge;
}

Box2 Moved(const Box2& box, Vec2 by) { return {box.min + by, box.max + by}; }

/// What AdClearance::KeepOff was given.
struct KeptOff {
    std::vector<Ref<Rect>> rects;
};

/// Every popup's clearance.
struct Popups {
    std::vector<Ref<AdClearance>> all;
};

struct Placement {
    Vec2 shift;
    float scale = 1;
};

/// The least move that clears `ad` and keeps `edge` from the screen's edges or, failing that, a smaller popup
/// beside it. A popup that may not go `sideways` keeps its place across the screen.
Placement Clear(const Box2& popup, const Box2& ad, Vec2 screen, float gap, float edge, bool sideways) {
    const std::array<Vec2, 4> moves{Vec2{0, ad.max.y + gap - popup.min.y}, Vec2{0, ad.min.y - gap - popup.max.y},
                                    Vec2{ad.max.x + gap - popup.min.x, 0}, Vec2{ad.min.x - gap - popup.max.x, 0}};
    std::optional<Vec2> best;
    for (std::size_t i = 0; i < (sideways ? 4 : 2); ++i) {
        const Vec2& move = moves[i];
        if (Within(Moved(popup, move), screen, edge) && (!best || glm::length(move) < glm::length(*best))) best = move;
    }
    if (best) return {*best};

    // Beside the ad, or above or below it: on whichever side leaves the popup largest.
    const float left = ad.min.x - gap - edge, right = screen.x - ad.max.x - gap - edge;
    const float below = ad.min.y - gap - edge, above = screen.y - ad.max.y - gap - edge;
    const float across = sideways ? std::max(left, right) / popup.Size().x : 0;
    const float along = std::max(below, above) / popup.Size().y;
    if (across >= along) {
        const float centre = left > right ? edge + left / 2 : ad.max.x + gap + right / 2;
        return {{centre - popup.Center().x, 0}, std::clamp(across, 0.1f, 1.0f)};
    }
    const float centre = below > above ? edge + below / 2 : ad.max.y + gap + above / 2;
    return {{0, centre - popup.Center().y}, std::clamp(along, 0.1f, 1.0f)};
}

} // namespace

AdClearance::Part AdClearance::RestOf(SceneObject& object) {
    return {object.Get<Rect>(), object.Get<Rect>().AnchoredPosition(), object.LocalScale(),
            object.FindInParents<Canvas>()};
}

bool AdClearance::IsDrawn(const Part& part) {
    return part.rect->Object().IsActive() && (!part.canvas || part.canvas->IsEnabled());
}

void AdClearance::KeepOff(Rect& rect) { Local<KeptOff>().rects.emplace_back(rect); }

void AdClearance::KeepWith(SceneObject& companion) { parts.push_back(RestOf(companion)); }

void AdClearance::Include(SceneObject& overhang) { overhangs.emplace_back(overhang.Get<Rect>()); }

void AdClearance::OnCreate() {
    parts.insert(parts.begin(), RestOf(Object()));
    std::vector<Ref<AdClearance>>& popups = Local<Popups>().all;
    std::erase_if(popups, [](const Ref<AdClearance>& popup) { return !popup; });
    popups.emplace_back(*this);
}

void AdClearance::OnLateUpdate() {
    std::vector<const Part*> drawn;
    for (const Part& part : parts) {
        part.rect->SetAnchoredPosition(part.position);
        part.rect->Object().SetLocalScale(part.scale);
        if (part.rect->Parent() && IsDrawn(part)) drawn.push_back(&part);
    }
    // A popup that is not drawn can wait until it is.
    if (drawn.empty() || drawn.front() != &parts.front()) return;

    Box2 all = drawn.front()->rect->PixelBounds();
    const auto take = [&all](const Box2& bounds) {
        all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    };
    for (const Part* part : drawn) take(part->rect->PixelBounds());
    for (const Ref<Rect>& overhang : overhangs) {
        if (overhang && overhang->Object().IsActive()) take(overhang->PixelBounds());
    }
    const float gap = kGap * Canvas::PixelsPerUnit(), edge = kEdge * Canvas::PixelsPerUnit();
    // An ad may push the popup any way; the counters along the top only down, for a popup that leaves the
    // middle looks misplaced.
    std::vector<std::pair<Box2, bool>> obstacles;
    for (const AdsType type : {AdsType::MREC, AdsType::Banner}) {
        if (const std::optional<Box2> ad = Services::Ads().InlineBounds(type)) obstacles.emplace_back(*ad, true);
    }
    for (const Ref<Rect>& rect : Local<KeptOff>().rects) {
        if (rect && IsDrawn(RestOf(rect->Object()))) obstacles.emplace_back(rect->PixelBounds(), false);
    }
    Placement placement;
    for (const auto& [obstacle, sideways] : obstacles) {
        const Box2 moved = Moved(all, placement.shift);
        const Box2 shrunk{moved.Center() + (moved.min - moved.Center()) * placement.scale,
                          moved.Center() + (moved.max - moved.Center()) * placement.scale};
        if (!Overlap(shrunk, Box2{obstacle.min - gap, obstacle.max + gap})) continue;
        const Placement more = Clear(shrunk, obstacle, Screen::Size(), gap, edge, sideways);
        placement = {placement.shift + more.shift, placement.scale * more.scale};
    }
    if (placement.shift == Vec2{} && placement.scale == 1) return;

    // Each part keeps its place within the whole, which moves and shrinks about its centre.
    const Vec2 centre = all.Center();
    for (const Part* part : drawn) {
        const Vec2 from = part->rect->PixelBounds().Center();
        const Vec2 to = centre + (from - centre) * placement.scale + placement.shift;
        const Rect& parent = *part->rect->Parent();
        part->rect->SetAnchoredPosition(part->position + parent.FromPixels(to) - parent.FromPixels(from));
        part->rect->Object().SetLocalScale(part->scale * placement.scale);
    }
}
