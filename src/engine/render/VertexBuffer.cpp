/*
 * Pairs a vertex array with a buffer and records the layout once, so that a later Bind brings back
 * both.
 */
#include "engine/render/VertexBuffer.h"

#include <GLES3/gl3.h>

VertexBuffer::VertexBuffer(int stride, std::initializer_list<Attribute> attributes) {
    // Must come first: each glVertexAttribPointer call records the buffer bound at that moment.
    Bind();
    GLuint location = 0;
    for (const auto& [size, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
    }
}

void VertexBuffer::Bind() const {
    glBindVertexArray(layout);
    // The vertex array does not restore this binding, which filling the buffer needs.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
}
