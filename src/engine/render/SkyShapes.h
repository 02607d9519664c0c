#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"

/// Adds the part of the sky that a view sees, from back to front. The positions are directions.
void AddSky(const Lighting& lighting, const View& view, TriangleStream& stream);
