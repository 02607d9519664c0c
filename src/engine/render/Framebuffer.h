#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/GpuName.h"

/// Somewhere off screen to draw, with a depth and a stencil buffer. It needs the context.
class Framebuffer {
public:
    /// Binds it at that size, with the viewport over all of it.
    void Bind(int width, int height);
    /// Scales its picture into the whole of another framebuffer, and leaves that one bound.
    void CopyTo(unsigned other, int otherWidth, int otherHeight, bool upsideDown) const;
    /// Its picture, with each square of `samples` by `samples` pixels averaged into one.
    Bitmap Read(int samples = 1) const;

    unsigned Name() const { return framebuffer; }

private:
    GpuName framebuffer{GpuName::Kind::Framebuffer};
    GpuName color{GpuName::Kind::Renderbuffer};
    GpuName depth{GpuName::Kind::Renderbuffer};
    int width = 0;
    int height = 0;
};
