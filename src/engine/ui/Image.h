#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Graphic.h"

class Texture;

/// A rounded rectangle of colour, or a picture tinted by it.
class Image final : public Graphic {
public:
    /// A radius that makes a disc or a pill.
    static constexpr float kRound = 1e6f;

    enum class Fit { Stretch, Inside, Cover };
    /// Where a partly filled image starts; Radial runs clockwise from the top.
    enum class FillFrom { Left, Right, Bottom, Radial };

    std::shared_ptr<Texture> texture;
    Fit fit = Fit::Inside;
    /// Draws nothing, in place of a bare shape, while there is no texture.
    bool needsTexture = false;

    float radius = 0;
    /// How much darker `color` gets towards the lower edge, 0..1.
    float shade = 0;
    /// The colour at the lower edge, in place of `shade`.
    std::optional<Color> bottomColor;
    /// The width of a line just inside the edge.
    float outline = 0;
    /// A dark tone of `color` unless given.
    std::optional<Color> outlineColor;
    /// Draws only the outline, in `color`: a ring or a frame.
    bool hollow = false;
    /// The height of a darker band along the lower edge, which makes it look thick.
    float lip = 0;
    /// How far a soft shadow falls below it.
    float shadow = 0;

    /// How much of it is drawn, 0..1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    void Paint(Painter& painter, const Box2& box) const override;
};
