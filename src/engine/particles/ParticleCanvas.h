#pragma once

#include <span>

#include "engine/particles/Emitter.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

/// Turns the particles of one system, or a ribbon, into one group of triangles.
class ParticleCanvas {
public:
    struct Piece {
        Vec3 centre;
        Quat rotation;
        Vec2 size;
        Color color;
        float pull = 0;
        ParticleShape shape = ParticleShape::Dot;
    };
    struct RibbonPoint {
        Vec3 position;
        float width = 0;
        Color color;
    };

    /// The group is sorted as if it lay at `position`. A picture takes the place of every shape.
    ParticleCanvas(const View& view, TriangleStream& stream, Vec3 position, const TexturePtr& picture = nullptr,
                   bool additive = false);

    void Add(Piece piece);
    /// A band through the points that faces the camera.
    void AddRibbon(std::span<const RibbonPoint> points);

private:
    void AddCube(const Piece& piece);
    void AddQuad(const Piece& piece, Vec3 centre, Vec3 right, Vec3 up, Color color);

    const View& view;
    TriangleStream& stream;
    bool showsPicture;
    Quat toView;
    /// Half the size of what is seen at no distance, and how that grows with each metre.
    Vec2 halfSize, halfSizePerMetre;
};
