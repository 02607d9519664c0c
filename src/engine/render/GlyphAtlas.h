#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Box2.h"

/// Distance fields of the characters drawn so far, packed into one square of bytes. A byte is 128 on
/// a character's edge and grows inwards, so one field serves every size and outline.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// How far from the edge, in ems, the field reaches.
    static constexpr float kReach = 0.1875f;

    struct Glyph {
        /// In ems from the character's origin, kReach included; empty for a blank.
        Box2 box;
        /// The texture coordinates at those two corners.
        Box2 uv;
    };
    /// A field that has yet to be copied into the texture.
    struct Patch {
        int x, y, width, height;
        std::vector<std::uint8_t> bytes;
    };

    const Glyph& Find(char32_t code);
    std::vector<Patch> TakePatches();
    /// Call between frames: an atlas that has filled up starts again.
    void MakeRoom();

private:
    Glyph Add(char32_t code);

    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<Patch> patches;
    glm::ivec2 pen;
    int rowHeight = 0;
    bool full = false;
};
