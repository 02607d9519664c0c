/*
 * Turns particles and ribbons into camera-dependent quads on a TriangleStream. The constructor
 * opens the group, with either the given picture or a shared sheet of all shapes, and each later
 * call adds quads to it. Add culls and fades a piece by its depth, then applies its pull, and
 * hands it on as one quad or as the visible faces of a cube. The view and the stream are held by
 * reference and must outlive the canvas.
 */
#include "engine/particles/ParticleCanvas.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Local.h"
#include "engine/particles/Sketch.h"

namespace {

// Every shape lies in one picture, a cell each, so that a frame's particles need few draw calls.
constexpr int kCellPixels = 64;
// Counts on Cube staying the last shape; one added after it would get no cell.
constexpr int kCells = int(ParticleShape::Cube) + 1;

// Particles fade out between these distances from the camera, rather than fill the screen.
constexpr float kGoneWithin = 0.4f;
constexpr float kWholeBeyond = 1.6f;

Sketch SketchOf(ParticleShape shape) {
    Sketch sketch;
    switch (shape) {
    case ParticleShape::Dot: return sketch.Soft(0.8f).Disc({0, 0}, 0.52f, kWhite);
    case ParticleShape::Puff:
        return sketch.Disc({0, 0}, 0.92f, kWhite.Darker(0.14f)).Disc({-0.1f, 0.13f}, 0.75f, kWhite);
    case ParticleShape::Star: return sketch.Star(5, 0.42f, 0.82f, kWhite, 0.1f);
    case ParticleShape::Sparkle: return sketch.Star(4, 0.28f, 0.9f, kWhite, 0.04f);
    case ParticleShape::Ring: return sketch.Soft(0.07f).Arc({0, 0}, 0.84f, 0, 360, 0.1f, kWhite);
    case ParticleShape::Plus:
        return sketch.Line({{-0.62f, 0}, {0.62f, 0}}, 0.56f, kWhite).Line({{0, -0.62f}, {0, 0.62f}}, 0.56f, kWhite);
    case ParticleShape::Streak:
        return sketch.Soft(0.15f).Polygon({{0, 0.85f}, {0.7f, 0.5f}, {0, -0.9f}, {-0.7f, 0.5f}}, kWhite);
    case ParticleShape::Confetti:
    case ParticleShape::Cube: return sketch.Polygon({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, kWhite, 0.1f);
    }
    return sketch;
}

Bitmap PaintShapes() {
    Bitmap sheet(kCellPixels * kCells, kCellPixels);
    for (const ParticleShape shape : EnumValues<ParticleShape>()) {
        const Bitmap cell = SketchOf(shape).Paint(kCellPixels);
        for (int y = 0; y < kCellPixels; ++y) {
            for (int x = 0; x < kCellPixels; ++x) sheet.Set(int(shape) * kCellPixels + x, y, cell.At(x, y));
        }
    }
    return sheet;
}

/// A place within a shape's cell, as a place in the sheet. Solid shapes use only the middle of theirs.
Vec2 InSheet(ParticleShape shape, Vec2 uv) {
    // Sampling a single point gives the whole face one flat colour, without the cell's edges. The
    // comparison relies on Confetti and Cube coming last in the enum.
    if (shape >= ParticleShape::Confetti) uv = Vec2{0.5f};
    // The middle of Ring, shape 4 of 9 cells, lies at (4 + 0.5) / 9 = 0.5 across the sheet.
    return {(float(shape) + uv.x) / kCells, uv.y};
}

struct ShapeSheet {
    TexturePtr texture = Texture::Deferred(PaintShapes);
};

/// Fixed shading, lighter from above, which is enough to tell faces apart.
Color Shaded(Color color, Vec3 normal) { return color.Darker(0.14f - 0.14f * glm::dot(normal, {0.4f, 0.9f, 0.15f})); }

} // namespace

// The last initializer reads halfSize, so that member must stay declared before halfSizePerMetre.
// The conjugate of a unit rotation is its inverse, which takes world directions into the camera's
// space.
ParticleCanvas::ParticleCanvas(const View& view, TriangleStream& stream, Vec3 position, const TexturePtr& picture,
                               bool additive)
    : view(view), stream(stream), showsPicture(picture != nullptr), toView(glm::conjugate(view.rotation)),
      halfSize(view.HalfSizeAt(0)), halfSizePerMetre(view.HalfSizeAt(1) - halfSize) {
    stream.Begin(position, picture ? picture : Local<ShapeSheet>().texture, additive ? Blend::Additive : Blend::Fade);
}

void ParticleCanvas::Add(Piece piece) {
    const Vec3 seen = toView * (piece.centre - view.position);
    // The visible half size at this depth, widened by the piece's full diagonal, so that a piece
    // is kept at any rotation while some of it may still show.
    const Vec2 reach = halfSize + halfSizePerMetre * seen.z + Length(piece.size);
    if (seen.z < kGoneWithin || std::abs(seen.x) > reach.x || std::abs(seen.y) > reach.y) return;
    // At 1 metre, halfway between the two limits, half of the alpha is left. This uses the true
    // depth, before the pull, so pulling a piece nearer doesn't fade it.
    piece.color.a *= InverseLerp(kGoneWithin, kWholeBeyond, seen.z);

    if (piece.pull > 0 && !view.IsOrthographic()) {
        // Along the line of sight and smaller to match, so that only its depth changes.
        const float share = std::max(seen.z - piece.pull, kGoneWithin) / seen.z;
        // With a depth of 5 and a pull of 1 the share is 0.8: the piece moves to 80% of its
        // distance and shrinks to 80%, and so covers the same part of the screen. The lower limit
        // keeps a strong pull from taking it past the camera.
        piece.centre = LerpUnclamped(view.position, piece.centre, share);
        piece.size *= share;
    }
    if (piece.shape == ParticleShape::Cube) return AddCube(piece);

    const bool isPaper = piece.shape == ParticleShape::Confetti;
    AddQuad(piece, piece.centre, piece.rotation * kRight * piece.size.x * 0.5f,
            piece.rotation * kUp * piece.size.y * 0.5f,
            isPaper ? Shaded(piece.color, piece.rotation * kForward) : piece.color);
}

void ParticleCanvas::AddCube(const Piece& piece) {
    const glm::mat3 axes = glm::mat3_cast(piece.rotation);
    const Vec3 half = Vec3{piece.size.x, piece.size.y, piece.size.x} * 0.5f;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        // Of each pair of opposite faces only the one towards the camera is added, so a cube costs
        // three quads at most, and its far sides can't show through.
        const Vec3 normal = glm::dot(axes[i], view.position - piece.centre) > 0 ? axes[i] : -axes[i];
        AddQuad(piece, piece.centre + normal * half[i], axes[j] * half[j], axes[k] * half[k],
                Shaded(piece.color, normal));
    }
}

void ParticleCanvas::AddQuad(const Piece& piece, Vec3 centre, Vec3 right, Vec3 up, Color color) {
    const auto corner = [&](Vec2 uv) {
        // Here right and up are half extents. In uv, y runs downwards, so (0, 0) gives the upper
        // left corner, centre - right + up.
        return StreamVertex{centre + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), color,
                            showsPicture ? uv : InSheet(piece.shape, uv)};
    };
    stream.Quad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void ParticleCanvas::AddRibbon(std::span<const RibbonPoint> points) {
    // Across the ribbon lies the middle row of the dot, which gives it soft edges.
    const auto edge = [&](std::size_t i, float side) {
        const RibbonPoint& point = points[i];
        // The direction runs from the previous point to the next, so neighbouring quads share
        // their edge and bends stay joined. At either end the point itself stands in for the
        // missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // Square to both the ribbon and the line of sight, which is what turns the band to the
        // camera.
        const Vec3 across = Normalized(glm::cross(along, view.position - point.position));
        return StreamVertex{point.position + across * side * point.width * 0.5f, point.color,
                            InSheet(ParticleShape::Dot, {0.5f + side * 0.4f, 0.5f})};
    };
    // Fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        stream.Quad(edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1));
    }
}
