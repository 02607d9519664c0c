// Pictures of things that need not be in the world. Each is drawn on first use, with smooth edges, from a
// Mockup: nothing wakes, so it shows only what the building code itself has set.
#pragma once

#include <optional>

#include "engine/render/Lighting.h"
#include "engine/render/Texture.h"
#include "engine/scene/ObjectTemplate.h"

/// As it starts: an icon of something that faces +z, on a clear background.
struct PictureSettings {
    int width = 192;
    int height = 192;
    /// The camera's pitch and yaw.
    Vec2 angles{18, 205};
    /// The part of the picture left free at each edge.
    float margin = 0.06f;
    /// Where the camera stands. Without one, it is placed so that every mesh just fits.
    std::optional<Vec3> from{};
    /// What it looks at from there, in place of the angles.
    std::optional<Vec3> lookAt{};
    float fieldOfView = 30;
    LayerMask cullingMask = kAllLayers;
    Lighting lighting = Lighting::Studio();
    /// Without one, the sky.
    std::optional<Color> background = kClear;

    /// A view of a place, under its sky and with shadows as far as what it looks at, and beyond.
    static PictureSettings Scenic(int width, int height, Vec3 from, Vec3 lookAt, Lighting lighting = {});
};

/// `build` fills an empty object at the origin, as a template's recipe or a scene's builder does.
TexturePtr PictureOf(ObjectTemplate::Recipe build, PictureSettings settings = {});
TexturePtr PictureOf(const ObjectTemplate& objectTemplate, PictureSettings settings = {});
TexturePtr PictureOfModel(std::string model, PictureSettings settings = {});
