#pragma once

#include <initializer_list>

#include "engine/render/GpuName.h"

/// A buffer of vertices and their layout. It needs the context.
class VertexBuffer {
public:
    struct Attribute {
        int size;
        /// The driver's name for it; whole numbers are scaled to 1.
        unsigned type;
        std::size_t offset;
    };

    /// The attributes are in the order of their locations in the shader.
    VertexBuffer(int stride, std::initializer_list<Attribute> attributes);

    /// For drawing and for filling.
    void Bind() const;

private:
    GpuName layout{GpuName::Kind::VertexArray};
    GpuName buffer{GpuName::Kind::Buffer};
};
