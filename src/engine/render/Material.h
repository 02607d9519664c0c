#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Texture.h"

/// How a surface mixes with what is behind it.
enum class Blend : std::uint8_t {
    Automatic, ///< Solid until its colour's alpha falls below 1.
    Opaque,    ///< Solid, whatever its alpha.
    Fade,      ///< Always by alpha: for a texture with clear parts.
    Additive,
};

/// A design that is fixed in the world, whatever the size of the surface it lies on.
enum class Pattern : std::uint8_t {
    None,
    Grid, ///< Faint tiles, for floors and walls.
    Flow, ///< Drifting veins of the pattern's colour, for lava and water.
};

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// The look of a surface: a plain value, shared by pointer. Change any field at any time.
struct Material {
    /// The float that hides that many degrees of a sprite, anticlockwise from the top.
    static constexpr std::string_view kHiddenArc = "_Arc2";

    /// Multiplies the colours of the mesh and of the texture.
    Color color{};
    /// How much it shines by itself, 0..1.
    float glow = 0;
    /// Exactly its colour, whatever the light.
    bool unlit = false;
    Blend blend = Blend::Automatic;

    TexturePtr texture{};
    Vec2 textureScale{1, 1};
    /// Moves the texture, or the pattern, by that many times its size.
    Vec2 textureOffset{};

    /// Shown only without a texture.
    Pattern pattern = Pattern::None;
    /// In metres.
    float patternSize = 2;
    Color patternColor{};

    std::string name{};
    std::map<std::string, float, std::less<>> floats{};

    void SetFloat(const std::string& property, float value) { floats[property] = value; }
    /// 0 for one that was never set.
    float GetFloat(std::string_view property) const;

    /// A copy, to be shared: `Material{.color = kWhite, .glow = 1}.Shared()`.
    MaterialPtr Shared() const { return std::make_shared<Material>(*this); }

    static MaterialPtr Plain(Color color);
    static MaterialPtr Grid(Color color = kWhite, float tileSize = 2);
    static MaterialPtr Lava();
    static MaterialPtr Water();
};
