#pragma once

#include "engine/render/GpuName.h"
#include "engine/render/Lighting.h"
#include "engine/render/View.h"

/// The depths, as the sun sees them, of what is near the camera. It needs the context.
class ShadowMap {
public:
    /// With at most `largest` texels a side.
    explicit ShadowMap(int largest);

    /// Makes it as fine as the lighting's shadow distance needs, or all the way up to its largest. Its
    /// contents are lost when its size changes.
    void Fit(const Lighting& lighting, bool asFineAsNeeded);
    int Size() const { return size; }

    /// The sun's view of the space just ahead of a camera. It moves in whole texels, so that the edges of
    /// shadows do not crawl.
    View SunView(const View& camera, const Lighting& lighting) const;
    /// Binds and clears it.
    void BeginDrawing() const;
    unsigned TextureName() const { return texture; }

private:
    void Make();

    int largest, size = 0;
    GpuName texture;
    GpuName framebuffer{GpuName::Kind::Framebuffer};
};
