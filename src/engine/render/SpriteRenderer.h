#pragma once

#include "engine/render/Drawable.h"

/// An unlit picture in its object's x-y plane, which reads rightly when seen along its +z.
class SpriteRenderer : public Drawable {
public:
    /// Without one it is a plain rectangle.
    TexturePtr sprite;
    Color color;
    /// In metres, before the object's scale.
    Vec2 size{1, 1};
    /// The point of the picture that lies at the object, from (0, 0) at its lower left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    bool facesCamera = false;
    /// Among sprites at one place, a higher one is in front.
    int order = 0;
    /// Its colour, its blend and its Material::kHiddenArc apply.
    MaterialPtr material = std::make_shared<Material>();

    void Draw(const View& view, TriangleStream& stream) const override;
};
