/*
 * Turns a shape into vertices and triangles, fine or coarse. SurfaceMaker first settles the number
 * of sides, then Make picks a builder by kind. The builders work in a cube of side 1 round the
 * origin, and Vertex stretches each point to the real size as it stores it. Flat faces go through
 * Face and smooth round ones through Sweep, which turns a profile round the y axis. Make moves the
 * surface out, so a maker serves one call; the shape's position, rotation and colour are not
 * applied here.
 */
#include "engine/render/ShapeSurface.h"

namespace {

// Applies only to a number of sides that the shape itself asks for.
constexpr int kMostFlatSides = 8;
/// A coarse round shape's most sides; a sphere's are fewer still, for it has rows of them.
constexpr int kCoarseSides = 8;
constexpr int kCoarseSphereSides = 6;

/// A point of the outline that is swept round the y axis, as (radius, height) in a cube of side 1.
struct ProfilePoint {
    Vec2 place;
    Vec2 normal;
};

class SurfaceMaker {
public:
    // Sizes are made positive and at least 0.0001, because normals are divided by them. The shape
    // is held by reference and must outlive the maker.
    SurfaceMaker(const Shape& shape, bool coarse)
        : shape(shape), size(glm::max(glm::abs(shape.size), 1e-4f)), coarse(coarse) {
        // A disc stands in the xy plane, so its height counts where the others use depth.
        const float width = std::max(size.x, shape.kind == ShapeKind::Disc ? size.y : size.z);
        sides = shape.sides > 0 ? std::max(shape.sides, 3)
                : width < 0.25f ? 8
                : width < 1.5f  ? 12
                : width < 5     ? 16
                                : 24;
        // The choice between flat and smooth sides is made on the fine shape's count.
        fineSides = sides;
        if (coarse) sides = std::min(sides, shape.kind == ShapeKind::Sphere ? kCoarseSphereSides : kCoarseSides);
    }

    ShapeSurface Make() && {
        switch (shape.kind) {
        case ShapeKind::Box: Box(); break;
        case ShapeKind::Bevel: coarse ? Box() : BevelledBox(); break;
        // The ridge peaks at +x; the turn brings that side to +z.
        case ShapeKind::Wedge: Ridge(0.5f, Euler(0, -90, 0)); break;
        case ShapeKind::Roof: Ridge(0, {}); break;
        case ShapeKind::Pyramid: Pyramid(); break;
        case ShapeKind::Cylinder: Column(0.5f); break;
        case ShapeKind::Cone: Column(0); break;
        // Half as many rows as sides: 12 sides give 6 rows, a coarse sphere's 6 give 3.
        case ShapeKind::Sphere: Sweep(Arc({0, 0}, {0.5f, 0.5f}, -90, 90, std::max(sides / 2, 2))); break;
        case ShapeKind::Dome: Dome(); break;
        case ShapeKind::Capsule: Capsule(); break;
        case ShapeKind::Torus: Torus(); break;
        case ShapeKind::Quad: Face({{-.5f, -.5f, 0}, {-.5f, .5f, 0}, {.5f, .5f, 0}, {.5f, -.5f, 0}}, kForward); break;
        case ShapeKind::Disc: Face(Circle(0, Euler(90, 0, 0)), kForward); break;
        }
        return std::move(surface);
    }

private:
    /// Each side shows a whole texture, upright and unmirrored.
    static Vec2 Projected(Vec3 point, Vec3 normal) {
        // Looks along the axis the normal leans to most, with v running downwards. On the +z face
        // the corner at x = -0.5, y = 0.5 gets (1, 0), since from there -x lies to the right.
        const Vec3 weight = glm::abs(normal);
        if (weight.y > std::max(weight.x, weight.z)) return {0.5f + point.x, 0.5f - point.z};
        const float across = weight.x > weight.z ? point.z * glm::sign(normal.x) : -point.x * glm::sign(normal.z);
        return {0.5f + across, 0.5f - point.y};
    }

    std::uint32_t Vertex(Vec3 point, Vec3 normal, Vec2 uv) {
        // Normals are divided by the size to stay perpendicular when a shape is stretched: (1, 1,
        // 0) at size (2, 1, 1) becomes (0.5, 1, 0) before its length is set to 1.
        surface.vertices.push_back({point * size, glm::normalize(normal / size), uv});
        return std::uint32_t(surface.vertices.size() - 1);
    }

    void Fan(std::uint32_t first) {
        // Takes every vertex from `first` to the end of the list, so it must run before others are
        // added. Four corners give two triangles. The face has to be convex.
        for (std::uint32_t i = first + 2; i < surface.vertices.size(); ++i)
            surface.triangles.push_back({first, i - 1, i});
    }

    void Face(const std::vector<Vec3>& corners, Vec3 normal) {
        const auto first = std::uint32_t(surface.vertices.size());
        for (const Vec3& corner : corners) Vertex(corner, normal, Projected(corner, normal));
        Fan(first);
    }

    /// A face of a solid that holds the point just below its centre.
    void OuterFace(std::vector<Vec3> corners, Quat turn = {}) {
        for (Vec3& corner : corners) corner = turn * corner;
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // The normal is flipped to point away from (0, -0.4, 0). The centre would not do: a
        // wedge's slope passes right through it, and the product would be 0.
        Face(corners, glm::dot(normal, corners[0] - Vec3{0, -0.4f, 0}) > 0 ? normal : -normal);
    }

    /// A vector with `along` on the given axis, and `u` and `v` on the next two.
    static Vec3 OnAxes(int axis, float along, float u, float v) {
        Vec3 vector;
        vector[axis] = along;
        vector[(axis + 1) % 3] = u;
        vector[(axis + 2) % 3] = v;
        return vector;
    }

    /// Four vertices for each side, drawn in from its edges.
    void Box(Vec3 inset = {}) {
        // BevelledBox counts on this order: vertex number = axis * 8, plus 4 on the positive side,
        // plus the corner 0 to 3 in the order listed below.
        for (int axis = 0; axis < 3; ++axis) {
            const float u = 0.5f - inset[(axis + 1) % 3], v = 0.5f - inset[(axis + 2) % 3];
            for (const float side : {-0.5f, 0.5f}) {
                Face({OnAxes(axis, side, -u, -v), OnAxes(axis, side, u, -v), OnAxes(axis, side, u, v),
                      OnAxes(axis, side, -u, v)},
                     OnAxes(axis, side, 0, 0));
            }
        }
    }

    // Edges and corners join the vertices of the sides, so their light blends and they look rounded.
    void BevelledBox() {
        const float thinnest = std::min({size.x, size.y, size.z});
        // A given cut stays under half the thinnest side, so the faces keep some width. Otherwise
        // a side of 0.5 gets 0.08, and one of 1 gets 0.14.
        const float cut = shape.bevel > 0 ? std::min(shape.bevel, thinnest * 0.49f) : std::min(thinnest * 0.16f, 0.14f);
        Box(cut / size);
        // Finds the vertex of a side nearest to an octant, whose bits 0, 1 and 2 say whether x, y
        // and z are positive. For octant 5 (+x, -y, +z) on axis 0 it is 4 + 3 = 7.
        const auto at = [](int axis, int octant) {
            const auto positive = [&](int offset) { return std::uint32_t(octant >> (axis + offset) % 3 & 1); };
            return axis * 8 + positive(0) * 4 + (positive(2) ? 3 - positive(1) : positive(1));
        };
        for (int octant = 0; octant < 8; ++octant) {
            surface.triangles.push_back({at(0, octant), at(1, octant), at(2, octant)});
            for (int along = 0; along < 3; ++along) {
                const int opposite = octant | 1 << along, a = (along + 1) % 3, b = (along + 2) % 3;
                // An edge joins two octants; it is made only from the one on the negative side, so
                // each of the 12 appears once. With 12 triangles for the sides and 8 for the
                // corners, its two make 44.
                if (opposite == octant) continue;
                surface.triangles.push_back({at(a, octant), at(b, octant), at(b, opposite)});
                surface.triangles.push_back({at(a, octant), at(b, opposite), at(a, opposite)});
            }
        }
    }

    /// A triangle with its peak at `x`, drawn out along z.
    void Ridge(float x, Quat turn) {
        const Vec2 outline[] = {{-0.5f, -0.5f}, {x, 0.5f}, {0.5f, -0.5f}};
        for (const float z : {-0.5f, 0.5f}) OuterFace({{outline[0], z}, {outline[1], z}, {outline[2], z}}, turn);
        for (int i = 0; i < 3; ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % 3];
            OuterFace({{a, -0.5f}, {b, -0.5f}, {b, 0.5f}, {a, 0.5f}}, turn);
        }
    }

    void Pyramid() {
        const std::vector<Vec3> base{{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, -.5f, .5f}, {-.5f, -.5f, .5f}};
        OuterFace(base);
        for (int i = 0; i < 4; ++i) OuterFace({base[i], base[(i + 1) % 4], {0, 0.5f, 0}});
    }

    Vec3 Spoke(int side) const {
        // The remainder gives the spoke after the last exactly the values of the first, so the
        // ring closes without a gap.
        const float angle = 2 * kPi * float(side % sides) / float(sides);
        return {std::sin(angle), 0, std::cos(angle)};
    }

    std::vector<Vec3> Circle(float height, Quat turn = {}) const {
        std::vector<Vec3> points;
        for (int side = 0; side < sides; ++side) points.push_back(turn * (Spoke(side) * 0.5f + kUp * height));
        return points;
    }

    static std::vector<ProfilePoint> Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
        std::vector<ProfilePoint> profile;
        for (int step = 0; step <= steps; ++step) {
            const float angle = glm::radians(Lerp(fromDegrees, toDegrees, float(step) / float(steps)));
            const Vec2 direction{std::cos(angle), std::sin(angle)};
            // The cosine of 90 degrees can come out just below 0, which would carry a pole across
            // the axis. The -1 lies below the cube and changes no height. Dividing by the radii
            // gives the normal of an ellipse; Vertex sets its length.
            profile.push_back({glm::max(center + direction * radii, Vec2{0, -1}), direction / radii});
        }
        return profile;
    }

    void Sweep(const std::vector<ProfilePoint>& profile) {
        for (std::size_t row = 0; row < profile.size(); ++row) {
            const auto [place, normal] = profile[row];
            // One vertex more than there are sides: the last lies on the first but has u = 0
            // instead of 1, so the texture does not run backwards across the seam.
            for (int side = 0; side <= sides; ++side) {
                const Vec3 spoke = Spoke(side);
                const std::uint32_t here = Vertex(spoke * place.x + kUp * place.y, spoke * normal.x + kUp * normal.y,
                                                  {1 - float(side) / float(sides), 0.5f - place.y});
                if (row == 0 || side == 0) continue;
                // A row holds sides + 1 vertices, so with 8 sides the one below is 9 earlier.
                const std::uint32_t below = here - sides - 1;
                surface.triangles.push_back({below - 1, below, here});
                surface.triangles.push_back({below - 1, here, here - 1});
            }
        }
    }

    void Column(float topRadius) {
        Face(Circle(-0.5f), kDown);
        if (topRadius > 0) Face(Circle(0.5f), kUp);
        // Compares the fine count, so a cylinder with 12 sides stays smooth when its coarse form
        // has only 8.
        if (shape.sides <= 0 || fineSides > kMostFlatSides) {
            // Perpendicular to the slope: (1, 0) for a cylinder, (1, 0.5) for a cone, whose radius
            // shrinks by 0.5 over a height of 1.
            const Vec2 normal{1, 0.5f - topRadius};
            return Sweep({{{0.5f, -0.5f}, normal}, {{topRadius, 0.5f}, normal}});
        }
        const Vec3 up = kUp * 0.5f;
        for (int side = 0; side < sides; ++side) {
            const Vec3 a = Spoke(side), b = Spoke(side + 1);
            // On a cone both upper corners are the tip, so the second triangle has no area.
            OuterFace({a * 0.5f - up, b * 0.5f - up, b * topRadius + up, a * topRadius + up});
        }
    }

    int QuarterSteps() const { return std::max(sides / 4, 2); }

    void Dome() {
        Face(Circle(-0.5f), kDown);
        // Centred on the floor of the cube with a height of 1, so the half sphere fills it.
        Sweep(Arc({0, -0.5f}, {0.5f, 1}, 0, 90, QuarterSteps()));
    }

    void Capsule() {
        // Makes the ends as high as the radius: at size (1, 2, 1) it is 0.25, which is 0.5 once
        // stretched. When wider than tall it stops at 0.5 and the ends meet. Sweep joins the two
        // arcs with the straight wall.
        const Vec2 end{0.5f, std::min(size.x / size.y, 1.0f) / 2};
        std::vector<ProfilePoint> profile = Arc({0, end.y - 0.5f}, end, -90, 0, QuarterSteps());
        std::ranges::copy(Arc({0, 0.5f - end.y}, end, 0, 90, QuarterSteps()), std::back_inserter(profile));
        Sweep(profile);
    }

    void Torus() {
        constexpr int kTubeSides = 6;
        // The tube's radius as a part of the width: 0.1 for size (1, 0.2, 1). At the limit of 0.25
        // the hole closes.
        const float tube = std::min(size.y / size.x, 0.5f) / 2;
        // Six tube sides put the highest points at 60 and 120 degrees, so dividing by the sine of
        // 60 makes them reach 0.5.
        Sweep(Arc({0.5f - tube, 0}, {tube, 0.5f / std::sin(kPi / 3)}, 0, 360, kTubeSides));
    }

    const Shape& shape;
    Vec3 size;
    bool coarse;
    int sides, fineSides;
    ShapeSurface surface;
};

} // namespace

ShapeSurface SurfaceOf(const Shape& shape, bool coarse) { return SurfaceMaker(shape, coarse).Make(); }
