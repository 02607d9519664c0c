#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

class ContentNode;

/// Where the light that is not the sun's comes from.
enum class AmbientMode {
    Skybox = 0,   ///< Pale tints of the sky's three colours.
    Trilight = 1, ///< The ambient sky, equator and ground colours.
    Flat = 3,     ///< The ambient sky colour, from all sides.
    Custom = 4,   ///< As Trilight.
};

/// A gradient with clouds, stars and the sun's disc. Distant things fade into its horizon.
struct Sky {
    Color zenith = Color::Hex(0x2F93F5);
    Color horizon = Color::Hex(0xC6EBFF);
    Color nadir = Color::Hex(0x6DBEF7);
    Color cloudColor = kWhite;
    int clouds = 20;
    /// Below the horizon, for places high in the air.
    int lowClouds = 0;
    int stars = 0;

    /// Reads the members of these names; each may be left out.
    static Sky Read(const ContentNode& node);
    bool operator==(const Sky&) const = default;
};

/// A plain value; as it starts, a bright day. A surface is lit by the ambient colour plus, where it
/// faces the sun, the sun's: for true colours the two should add up to about white.
struct Lighting {
    Sky sky{};

    Color sunColor = Color::Hex(0x6C6246);
    /// The pitch and yaw along which the sun shines.
    Vec2 sunAngles{60, 38};
    /// How dark the sun's shadows are, 0..1; with 0 none are drawn, which saves time.
    float shadowStrength = 1;
    /// How far from the camera they reach.
    float shadowDistance = 36;
    /// A piece narrower on screen than this many pixels casts none. Where many small things stand close
    /// together, their shadows are lost among each other's.
    float fewestPixelsToCastShadow = 24;
    /// On a software renderer, a view that holds more pieces than this leaves the sun's shadows out and keeps
    /// only the blob shadows: there a crowd of pieces costs more than its shadows show. 0 sets no limit.
    int mostPiecesForShadows = 0;

    AmbientMode ambientMode = AmbientMode::Trilight;
    Color ambientSky = Color::Hex(0xA9B3D4);
    Color ambientEquator = Color::Hex(0xBBBBCD);
    Color ambientGround = Color::Hex(0xA49EB4);

    /// Between these distances things fade into the horizon's colour; beyond, nothing is drawn.
    float fogStart = 50;
    float fogEnd = 220;

    Vec3 SunDirection() const { return Euler(sunAngles.x, sunAngles.y, 0) * kForward; }

    /// What the world is lit by; assign to it.
    static Lighting& Current();
    /// Soft light, without shadows, for something that faces +z and is seen from there.
    static Lighting Studio();
    /// Reads the members of these names; each may be left out.
    static Lighting Read(const ContentNode& node);
};
