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

std::vector<SeenPiece> FindPieces(std::span<const ShownMesh> meshes, const View& view) {
    const Frustum frustum(view.ViewProjection());
    const bool orthographic = view.IsOrthographic();
    const float pixel = PixelAtOneMetre(view), smallest = pixel * kFewestPixelsAcross;
    /// Across the box, and how far its middle lies from the viewer, where it lies in the view and is not too
    /// small to see. `inside` spares the look at the view's sides.
    struct Sight {
        float across, distance;
    };
    const auto sightOf = [&](const Bounds& bounds, bool inside) -> std::optional<Sight> {
        if (!inside && !frustum.Sees(bounds)) return std::nullopt;
        const Sight sight{Length(bounds.Size()), Distance(bounds.Center(), view.position)};
        if (sight.across < smallest * (orthographic ? 1 : sight.distance)) return std::nullopt;
        return sight;
    };

    struct SeenRenderer {
        float distance;
        const ShownMesh* shown;
        bool inside;
    };
    std::vector<SeenRenderer> renderers;
    renderers.reserve(meshes.size());
    for (const ShownMesh& shown : meshes) {
        const Bounds& bounds = shown.bounds;
        if (const std::optional<Sight> sight = sightOf(bounds, false)) {
            renderers.push_back({sight->distance + sight->across / 2, &shown, frustum.Holds(bounds)});
        }
    }
    std::ranges::stable_sort(renderers, {}, &SeenRenderer::distance);

    std::vector<SeenPiece> seen;
    seen.reserve(renderers.size() * 4);
    for (const auto& [wholeDistance, shown, inside] : renderers) {
        const MeshRenderer* renderer = shown->renderer;
        const Material& material = *renderer->material;
        const Mesh& mesh = *renderer->mesh;
        const std::vector<Bounds>& pieceBounds = shown->measured->pieces;
        for (std::size_t index = 0; index < mesh.pieces.size(); ++index) {
            const MeshPiece& piece = mesh.pieces[index];
            const float alpha = material.blend == Blend::Opaque ? 1 : piece.color.a * material.color.a;
            if (alpha <= 0) continue;
            const Bounds& bounds = pieceBounds[index];
            const std::optional<Sight> sight = sightOf(bounds, inside);
            if (!sight) continue;
            const float distance = mesh.pieces.size() == 1 ? wholeDistance : sight->distance + sight->across / 2;
            const bool blends = material.blend == Blend::Fade || material.blend == Blend::Additive;
            const float depth = orthographic ? 1 : sight->distance;
            const bool coarse = mesh.coarse && sight->across < kFewestPixelsForDetail * pixel * depth;
            seen.push_back({renderer, coarse ? &mesh.coarse->pieces[index] : &piece, bounds, &shown->measured->bounds,
                            distance, blends || alpha < 1, coarse});
        }
    }
    return seen;
}

std::vector<PieceRun> RunsOf(std::span<const SeenPiece> pieces) {
    std::vector<PieceRun> runs;
    for (std::size_t first = 0, end = 0; first < pieces.size(); first = end) {
        for (end = first + 1; end < pieces.size() && pieces[end].renderer == pieces[first].renderer;) ++end;
        runs.push_back({*pieces[first].whole, pieces.subspan(first, end - first)});
    }
    return runs;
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

// Faces turned from the sun are dark anyway, and go without the costly look into the shadow map. Every face
// is written, and the ends move on past those that are kept: there is no telling which way a face turns.
void DrawList::AddFaces(const SeenPiece& seen, Vec4 viewer, Batch& sunny, Batch& shady) const {
    const std::span<const MeshTriangle> triangles = seen.MeshOf().TrianglesOf(*seen.piece);
    const std::uint32_t first = placed.firstVertex;
    const auto open = [&](std::vector<std::uint32_t>& indices) {
        const std::size_t kept = indices.size();
        indices.resize(kept + 3 * triangles.size());
        return std::pair(indices.data() + kept, &indices);
    };
    const auto close = [](std::pair<std::uint32_t*, std::vector<std::uint32_t>*> end) {
        end.second->resize(std::size_t(end.first - end.second->data()));
    };
    const auto write = [&](std::uint32_t* out, const MeshTriangle& triangle) {
        out[0] = first + triangle.corners[0];
        out[1] = first + triangle.corners[1];
        out[2] = first + triangle.corners[2];
    };
    if (&sunny == &shady) {
        auto end = open(sunny.indices);
        for (const MeshTriangle& triangle : triangles) {
            write(end.first, triangle);
            end.first += 3 * int(glm::dot(triangle.plane, viewer) > 0);
        }
        return close(end);
    }
    auto lit = open(sunny.indices), dark = open(shady.indices);
    for (const MeshTriangle& triangle : triangles) {
        const int facing = int(glm::dot(triangle.plane, viewer) > 0),
                  inSun = int(glm::dot(triangle.plane, placed.sun) > 0);
        write(inSun ? lit.first : dark.first, triangle);
        lit.first += 3 * (facing & inSun);
        dark.first += 3 * (facing & (1 - inSun));
    }
    close(lit);
    close(dark);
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
