/*
 * Drawing lands in a colour and a depth-stencil renderbuffer, which get storage when Bind sees a
 * new size. Bind has to come before CopyTo and Read, since both take the source size from what it
 * stored. CopyTo scales the colour on the GPU, while Read fetches it into memory, shrinks it and
 * returns rows from the top down with plain alpha.
 */
#include "engine/render/Framebuffer.h"

#include <GLES3/gl3.h>

#include "engine/base/Math.h"

void Framebuffer::Bind(int newWidth, int newHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, newWidth, newHeight);
    // New storage loses the old picture, so a repeated size keeps what is there.
    if (width == newWidth && height == newHeight) return;
    width = newWidth;
    height = newHeight;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void Framebuffer::CopyTo(unsigned other, int otherWidth, int otherHeight, bool upsideDown) const {
    // A blit is clipped by the scissor box, which would leave part of the target unfilled.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    glBlitFramebuffer(0, 0, width, height, 0, upsideDown ? otherHeight : 0, otherWidth, upsideDown ? 0 : otherHeight,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, other);
}

Bitmap Framebuffer::Read(int samples) const {
    Bitmap drawn(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.bytes.data());

    // The driver's rows run upwards, and its colours are multiplied by alpha.
    Bitmap picture(width / samples, height / samples);
    std::uint8_t* out = picture.bytes.data();
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            glm::ivec4 sum{0};
            for (int row = y * samples; row < (y + 1) * samples; ++row) {
                const std::uint8_t* in = &drawn.bytes[(std::size_t(row) * width + x * samples) * 4];
                for (int i = 0; i < samples; ++i, in += 4) sum += glm::ivec4{in[0], in[1], in[2], in[3]};
            }
            // Dividing by the summed alpha keeps edges from darkening: with samples 2, one opaque
            // red pixel and three clear ones sum to (255, 0, 0, 255), which gives red 255 and
            // alpha 63. The 1 prevents a division by zero where all are clear.
            for (int channel = 0; channel < 3; ++channel)
                *out++ = std::min(sum[channel] * 255 / std::max(sum.a, 1), 255);
            *out++ = sum.a / (samples * samples);
        }
    }
    return picture;
}
