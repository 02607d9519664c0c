#pragma once

#include <array>

/// Puts back, when it ends, whatever drawing the world changes in the driver: a picture may be drawn in
/// the middle of any other drawing.
class SavedDriverState {
public:
    SavedDriverState();
    ~SavedDriverState();
    SavedDriverState(const SavedDriverState&) = delete;
    SavedDriverState& operator=(const SavedDriverState&) = delete;

private:
    std::array<bool, 5> switches;
    std::array<int, 4> viewport;
    std::array<int, 4> blendFactors;
    std::array<int, 2> textures;
    int framebuffer, program, vertexArray, arrayBuffer, textureUnit, depthWrites;
};
