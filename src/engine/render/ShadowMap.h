#pragma once

#include "engine/render/GpuName.h"
#include "engine/render/Lighting.h"
#include "engine/render/View.h"

/// The depths, as the sun sees them, of what is near the camera. It needs the context.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// The sun's view of the space just ahead of a camera. It moves in whole texels, so that the edges of
    /// shadows do not crawl.
    View SunView(const View& camera, const Lighting& lighting) const;
    /// Binds and clears it.
    void BeginDrawing() const;
    unsigned TextureName() const { return texture; }

private:
    int size;
    GpuName texture{GpuName::Kind::Texture};
    GpuName framebuffer{GpuName::Kind::Framebuffer};
};
