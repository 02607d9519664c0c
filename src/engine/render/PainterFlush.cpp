// The part of Painter that talks to the driver.
#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/base/Local.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace {

struct PainterGpu {
    PainterGpu() {
        using Vertex = Painter::Vertex;
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // A vertex array remembers this binding but not the one to GL_ARRAY_BUFFER. That is why
        // Flush, after binding the layout, binds the vertex buffer again but not the index buffer.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        // Each call takes the next location, so the order of the calls below, from position at 0
        // to outline at 5, must match the inputs of the shaders. Bytes are normalised: 255 arrives
        // as 1.0.
        auto describe = [location = 0u](int count, GLenum type, std::size_t offset) mutable {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
        };
        describe(3, GL_FLOAT, offsetof(Vertex, position));
        describe(4, GL_FLOAT, offsetof(Vertex, place));
        describe(4, GL_FLOAT, offsetof(Vertex, shape));
        describe(3, GL_FLOAT, offsetof(Vertex, finish));
        describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, fill));
        describe(4, GL_UNSIGNED_BYTE, offsetof(Vertex, outline));

        glBindTexture(GL_TEXTURE_2D, glyphs);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, GlyphAtlas::kSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    void Upload(const std::vector<GlyphAtlas::Patch>& patches) const {
        glBindTexture(GL_TEXTURE_2D, glyphs);
        // Glyph rows are packed without padding. With the default alignment of 4, a patch 5 pixels
        // wide would be read at 8 bytes a row.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const GlyphAtlas::Patch& patch : patches) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED, GL_UNSIGNED_BYTE,
                            patch.bytes.data());
        }
    }

    /// In the order of Painter::Shading.
    std::array<Shader, 4> shaders{Shader("flat", "#define PLAIN"), Shader("flat", "#define SHAPE"),
                                  Shader("flat", "#define SHAPE\n#define CHARACTERS"),
                                  Shader("flat", "#define PICTURE")};
    GpuName layout{GpuName::Kind::VertexArray};
    GpuName vertices{GpuName::Kind::Buffer};
    GpuName indices{GpuName::Kind::Buffer};
    GpuName glyphs{GpuName::Kind::Texture};
};

template <class T> void Stream(GLenum target, const std::vector<T>& values) {
    // Replaces the whole store of the buffer bound to the target, so the driver need not wait for
    // earlier draws that still read the old one.
    glBufferData(target, GLsizeiptr(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

void Clip(const std::optional<Box2>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The size comes from the rounded edges, so boxes that share an edge still meet: 10.4 to 20.6
    // gives a corner at 10 and a size of 11. A box turned inside out gets size 0, as glScissor
    // rejects negative sizes.
    const glm::ivec2 corner{glm::round(clip->min)}, size{glm::max(glm::round(clip->max) - Vec2{corner}, 0.0f)};
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace

void Painter::Flush(const Mat4& projection) {
    // Taken out first, so that a picture that cannot be made leaves nothing behind for the next frame.
    const std::vector<Batch> due = TakeBatches(projection);
    if (due.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    const PainterGpu& gpu = Local<PainterGpu>();
    gpu.Upload(atlas.TakePatches());
    atlas.MakeRoom();
    glBindVertexArray(gpu.layout);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    Stream(GL_ARRAY_BUFFER, vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices);
    vertices.clear();
    indices.clear();
    // Uniforms belong to a program and are set on the one in use, so each shader has to be
    // switched to once.
    for (const Shader& shader : gpu.shaders) {
        shader.Use();
        glUniformMatrix4fv(shader["projection"], 1, GL_FALSE, &projection[0].x);
    }

    // In bytes. The batches own consecutive runs of one index buffer: after counts of 6 and 12 the
    // third starts at byte 72.
    std::size_t offset = 0;
    for (const Batch& batch : due) {
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture->Handle() : gpu.glyphs);
        gpu.shaders[std::size_t(batch.shading)].Use();
        Clip(batch.clip);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
        Renderer::CountDraw(batch.indexCount / 3);
        offset += batch.indexCount * sizeof(std::uint32_t);
    }
    Clip({});
    // Unbound so that a later index buffer binding cannot change the layout.
    glBindVertexArray(0);
}
