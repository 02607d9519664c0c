#pragma once

#include <string_view>

#include "engine/render/GpuName.h"

/// The program made of content/shaders/NAME.vert and NAME.frag, which leave out their #version line.
/// It needs the context, and throws ContentError with the compiler's message.
class Shader {
public:
    /// `defines` is put in front of both sources.
    explicit Shader(std::string_view name, std::string_view defines = {});

    void Use() const;
    /// The location of a uniform, or -1.
    int operator[](const char* uniform) const;

private:
    GpuName program{GpuName::Kind::Program};
};
