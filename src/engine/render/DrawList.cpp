#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/VertexCache.h"

namespace {

constexpr float kFewestPixelsAcross = 1.5f;
/// Below this many pixels across, a bevel or the true roundness of a shape is lost anyway.
constexpr float kFewestPixelsForDetail = 64;
/// Below this height of the sun, as the sine of its angle, a shadow reaches too far to be worth following.
constexpr float kLowestSun = 0.05f;
/// A piece this many times as wide as it is high may be the ground.
constexpr float kSlabRatio = 8;

/// How wide a pixel is in the view, one metre in front of it.
float PixelAtOneMetre(const View& view) { return view.HalfSizeAt(1).y * 2 / view.pixels.y; }

/// Whether the box would be fewer pixels across than that in the view.
bool IsSmallIn(const View& view, float pixel, const Bounds& bounds, float pixels) {
    const float depth = view.IsOrthographic() ? 1 : Distance(bounds.Center(), view.position);
    return Length(bounds.Size()) < pixels * pixel * depth;
}

BatchStyle StyleOf(const SeenPiece& seen) {
    const Material& material = *seen.renderer->material;
    BatchStyle style{.texture = material.texture.get()};
    if (!style.texture) style.pattern = material.pattern;
    if (style.pattern == Pattern::Flow) style.patternColor = material.patternColor;
    if (seen.seeThrough) style.blend = material.blend == Blend::Additive ? Blend::Additive : Blend::Fade;
    return style;
}

BatchStyle StyleOf(const TriangleStream::Group& group) {
    return {.streamed = true,
            .blend = group.blend == Blend::Opaque ? Blend::Opaque : Blend::Fade,
            .texture = group.texture};
}

void AddGroup(const TriangleStream::Group& group, Batch& batch) {
    for (std::uint32_t i = 0; i < group.vertexCount; ++i) batch.indices.push_back(group.firstVertex + i);
}

} // namespace

std::vector<SeenPiece> FindPieces(std::span<const MeshRenderer* const> meshes, const View& view) {
    const Frustum frustum(view.ViewProjection());
    const bool orthographic = view.IsOrthographic();
    const float pixel = PixelAtOneMetre(view), smallest = pixel * kFewestPixelsAcross;
    const auto distanceIfSeen = [&](const Bounds& bounds) -> std::optional<float> {
        if (!frustum.Sees(bounds)) return std::nullopt;
        const float across = Length(bounds.Size()), distance = Distance(bounds.Center(), view.position);
        if (across < smallest * (orthographic ? 1 : distance)) return std::nullopt;
        return distance + across / 2;
    };

    std::vector<std::pair<float, const MeshRenderer*>> renderers;
    for (const MeshRenderer* renderer : meshes) {
        const std::optional<float> distance = distanceIfSeen(renderer->WorldBounds());
        if (distance && !renderer->IsFlattened()) renderers.emplace_back(*distance, renderer);
    }
    std::ranges::stable_sort(renderers, {}, [](const auto& entry) { return entry.first; });

    std::vector<SeenPiece> seen;
    seen.reserve(renderers.size());
    for (const auto& [wholeDistance, renderer] : renderers) {
        const Material& material = *renderer->material;
        const Mesh& mesh = *renderer->mesh;
        const bool alone = mesh.pieces.size() == 1;
        const std::span<const Bounds> pieceBounds = renderer->PieceBounds();
        for (std::size_t index = 0; index < mesh.pieces.size(); ++index) {
            const MeshPiece& piece = mesh.pieces[index];
            const float alpha = material.blend == Blend::Opaque ? 1 : piece.color.a * material.color.a;
            const Bounds& bounds = pieceBounds[index];
            const std::optional<float> distance = alone ? wholeDistance : distanceIfSeen(bounds);
            if (!distance || alpha <= 0) continue;
            const bool blends = material.blend == Blend::Fade || material.blend == Blend::Additive;
            const bool coarse = mesh.coarse && IsSmallIn(view, pixel, bounds, kFewestPixelsForDetail);
            seen.push_back({renderer, coarse ? &mesh.coarse->pieces[index] : &piece, bounds, *distance,
                            blends || alpha < 1, coarse});
        }
    }
    return seen;
}

DrawList::DrawList(VertexCache& cache, const View& view, const std::optional<View>& sun,
                   std::span<const SeenPiece> pieces, std::span<const SeenPiece> inSunlight,
                   const TriangleStream& stream, float fewestPixelsToCastShadow)
    : cache(cache), view(view), sun(sun), fewestPixelsToCastShadow(fewestPixelsToCastShadow) {
    AddCasters(pieces, inSunlight);
    AddSolid(pieces, stream);
    AddSeeThrough(pieces, stream);
}

void DrawList::Place(const SeenPiece& seen) {
    const MeshRenderer& renderer = *seen.renderer;
    if (placed.renderer == &renderer && placed.coarse == seen.coarse) return;
    const Mat4 toLocal = glm::affineInverse(renderer.Object().WorldMatrix());
    placed = {&renderer, seen.coarse, cache.Place(renderer, seen.coarse), toLocal * view.Eye(),
              sun ? toLocal * sun->Eye() : Vec4{}};
}

// Faces turned from the sun are dark anyway, and go without the costly look into the shadow map.
void DrawList::AddFaces(const SeenPiece& seen, Vec4 viewer, Batch& sunny, Batch& shady) const {
    for (const MeshTriangle& triangle : seen.MeshOf().TrianglesOf(*seen.piece)) {
        if (glm::dot(triangle.plane, viewer) <= 0) continue;
        Batch& batch = glm::dot(triangle.plane, placed.sun) > 0 ? sunny : shady;
        for (const std::uint32_t corner : triangle.corners) batch.indices.push_back(placed.firstVertex + corner);
    }
}

// The ground would fill the whole map, and has nothing below it to darken. A piece whose shadow cannot reach
// the view, falling from it along the sunlight as far down as the lowest thing seen, stays out of the map.
void DrawList::AddCasters(std::span<const SeenPiece> pieces, std::span<const SeenPiece> inSunlight) {
    float lowestTop = std::numeric_limits<float>::max(), lowest = lowestTop;
    for (const SeenPiece& seen : pieces) {
        lowestTop = std::min(lowestTop, seen.bounds.max.y);
        lowest = std::min(lowest, seen.bounds.min.y);
    }
    const Frustum seenSpace(view.ViewProjection());
    const Vec3 sunlight = sun ? sun->Forward() : Vec3{};
    const float pixel = PixelAtOneMetre(view);
    const auto shadowIsSeen = [&](const Bounds& bounds) {
        if (sunlight.y > -kLowestSun) return true;
        return seenSpace.Sees(bounds.Swept(sunlight * ((bounds.max.y - lowest) / -sunlight.y)));
    };
    for (const SeenPiece& seen : inSunlight) {
        const Vec3 size = seen.bounds.Size();
        if (IsSmallIn(view, pixel, seen.bounds, fewestPixelsToCastShadow) || !shadowIsSeen(seen.bounds)) continue;
        const bool isGround = seen.bounds.max.y <= lowestTop && std::min(size.x, size.z) > size.y * kSlabRatio;
        if (isGround || seen.seeThrough || !seen.renderer->castsShadow) continue;
        Place(seen);
        AddFaces(seen, placed.sun, casters, casters);
    }
}

std::size_t DrawList::SolidBatch(const BatchStyle& style) {
    const std::size_t index = std::ranges::find(solid, style, &Batch::style) - solid.begin();
    if (index == solid.size()) solid.push_back({style});
    return index;
}

void DrawList::AddSolid(std::span<const SeenPiece> pieces, const TriangleStream& stream) {
    const Frustum shadowed(sun.value_or(view).ViewProjection());
    for (const SeenPiece& seen : pieces) {
        if (seen.seeThrough) continue;
        BatchStyle style = StyleOf(seen);
        const std::size_t shady = SolidBatch(style);
        style.shadowed = sun && !seen.renderer->material->unlit && shadowed.Sees(seen.bounds);
        const std::size_t sunny = style.shadowed ? SolidBatch(style) : shady;
        Place(seen);
        AddFaces(seen, placed.eye, solid[sunny], solid[shady]);
    }
    for (const TriangleStream::Group& group : stream.Groups()) {
        if (group.blend == Blend::Opaque) AddGroup(group, solid[SolidBatch(StyleOf(group))]);
    }
    // The cheaper a pixel, the sooner it is drawn, to hide those that cost more.
    std::ranges::stable_sort(solid, {},
                             [](const Batch& batch) { return std::pair(batch.style.pattern, batch.style.shadowed); });
}

void DrawList::AddSeeThrough(std::span<const SeenPiece> pieces, const TriangleStream& stream) {
    struct Layer {
        float distance;
        const SeenPiece* seen;
        const TriangleStream::Group* group;
    };
    std::vector<Layer> layers;
    for (const SeenPiece& seen : pieces) {
        if (seen.seeThrough) layers.push_back({seen.distance, &seen, nullptr});
    }
    for (const TriangleStream::Group& group : stream.Groups()) {
        if (group.blend == Blend::Opaque || group.vertexCount == 0) continue;
        layers.push_back({Distance(group.position, view.position), nullptr, &group});
    }
    std::ranges::stable_sort(layers, std::greater{}, &Layer::distance);
    for (const auto& [distance, seen, group] : layers) {
        const BatchStyle style = seen ? StyleOf(*seen) : StyleOf(*group);
        if (seeThrough.empty() || seeThrough.back().style != style) seeThrough.push_back({style});
        if (seen) {
            Place(*seen);
            AddFaces(*seen, placed.eye, seeThrough.back(), seeThrough.back());
        } else {
            AddGroup(*group, seeThrough.back());
        }
    }
}
