#pragma once

#include <cstdint>
#include <memory>

class Texture;

/// The pictures that effects show beside the plain particle shapes.
enum class EffectPicture : std::uint8_t {
    Pow,
    KaPow,
    Zap,
    Bolt,
    Crack,
    Snowflake,
    Ghost,
    Chevron,
    Cool,
    Cute,
    Derp,
    Disappointed,
    Happy,
    LaughCry,
    LaughSweatdrop,
    Silly,
    Smile,
};

/// A square picture, painted when it is first drawn.
std::shared_ptr<Texture> PictureOf(EffectPicture picture);
