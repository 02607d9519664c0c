/*
 * Reads the driver's switches, bindings and viewport when constructed and writes them back when
 * destroyed. Both ends need the same context to be current.
 */
#include "engine/render/SavedDriverState.h"

#include <GLES3/gl3.h>

namespace {

// Saved and restored by index, so a new entry needs a larger `switches` array in the header.
constexpr GLenum kSwitches[] = {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST};

// Only for state that is a single number; the viewport has four and is read directly.
int Current(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

SavedDriverState::SavedDriverState()
    : blendFactors{Current(GL_BLEND_SRC_RGB), Current(GL_BLEND_DST_RGB), Current(GL_BLEND_SRC_ALPHA),
                   Current(GL_BLEND_DST_ALPHA)},
      framebuffer(Current(GL_FRAMEBUFFER_BINDING)), program(Current(GL_CURRENT_PROGRAM)),
      vertexArray(Current(GL_VERTEX_ARRAY_BINDING)), arrayBuffer(Current(GL_ARRAY_BUFFER_BINDING)),
      textureUnit(Current(GL_ACTIVE_TEXTURE)), depthWrites(Current(GL_DEPTH_WRITEMASK)) {
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    for (std::size_t i = 0; i < switches.size(); ++i) switches[i] = glIsEnabled(kSwitches[i]);
    // The texture binding belongs to the active unit, so each unit is made active in turn. The
    // unit that was active has been read before this, in the initialisers.
    for (GLenum unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        textures[unit] = Current(GL_TEXTURE_BINDING_2D);
    }
    glActiveTexture(GL_TEXTURE0);
}

SavedDriverState::~SavedDriverState() {
    for (GLenum unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
    }
    glActiveTexture(textureUnit);
    for (std::size_t i = 0; i < switches.size(); ++i) (switches[i] ? glEnable : glDisable)(kSwitches[i]);
    glBlendFuncSeparate(blendFactors[0], blendFactors[1], blendFactors[2], blendFactors[3]);
    glDepthMask(depthWrites != 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    // The index buffer needs no such line: its binding returns with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, arrayBuffer);
}
