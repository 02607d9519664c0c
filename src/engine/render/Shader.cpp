/*
 * Builds a program from two source files and reports failures as ContentError. The constructor
 * attaches both stages and links them; Use and the uniform lookup then work on the finished
 * program.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/base/Content.h"

namespace {

constexpr int kLongestMessage = 512;

void Attach(GLuint program, GLenum stage, const std::string& file, std::string_view defines) {
    // The version must come before any other code, so the defines can only go after it. The #line
    // directive makes the compiler's messages count from the top of the file.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", defines,
                                           Content::ReadFile(Content::Path(file)));
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char message[kLongestMessage] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // Only marks it: an attached shader lives on until its program lets go of it. Done before the
    // throw, so a failed compile leaves no stray shader.
    glDeleteShader(shader);
    if (!compiled) throw ContentError(fmt::format("{}: {}", file, message));
}

} // namespace

Shader::Shader(std::string_view name, std::string_view defines) {
    Attach(program, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), defines);
    Attach(program, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), defines);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[kLongestMessage] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    throw ContentError(fmt::format("shaders/{}: {}", name, message));
}

void Shader::Use() const { glUseProgram(program); }
// Asks the driver on each call. The glUniform functions ignore -1, so setting a uniform that a
// variant lacks does nothing.
int Shader::operator[](const char* uniform) const { return glGetUniformLocation(program, uniform); }
