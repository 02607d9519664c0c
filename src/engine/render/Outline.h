#pragma once

#include "engine/render/Drawable.h"

/// A coloured line round the meshes at and below its object, while it is enabled and has a width.
/// Only the part that is in sight is drawn, and a change shows at once: there is nothing to refresh.
class Outline : public Drawable {
public:
    Color color = Color::Hex(0xFFE94D);
    /// About half as many pixels of a screen that is 720 high.
    float width = 8;

    void Draw(const View& view, TriangleStream& stream) const override;
};
