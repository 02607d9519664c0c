/*
 * Looks up icon names, measures glyphs and renders them to coverage bytes through FreeType. The
 * three Font functions share one Faces object from Local, which opens both fonts and reads the
 * icon list when it is built. Advances are kept after the first request, while Rasterize renders
 * anew at each call.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/base/Content.h"
#include "engine/base/Local.h"

namespace {

constexpr char32_t kFirstIcon = 0xF000;

class Faces {
public:
    Faces() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw FatalError("The font library could not be started.");
        // Owned before the fonts are opened, so that the library is released if Open throws.
        library.reset(opened);
        letters = Open("fonts/letters.ttf");
        icons = Open("fonts/icons.ttf");
        std::istringstream list(Content::ReadFile(Content::AssetPath("fonts/icons.txt")));
        std::string name;
        // Each entry is a name and a hexadecimal code, so "star f005" gives 0xF005; reading ends
        // at the first entry that does not parse.
        for (unsigned code = 0; list >> name >> std::hex >> code;) iconCodes[name] = code;
    }

    std::pair<FT_Face, FT_UInt> Find(char32_t code) const {
        const FT_Face face = code >= kFirstIcon ? icons : letters;
        // Index 0 means that the font lacks the character, and a question mark from the letters
        // takes its place, even for an icon.
        if (const FT_UInt index = FT_Get_Char_Index(face, code)) return {face, index};
        return {letters, FT_Get_Char_Index(letters, '?')};
    }

    std::map<std::string, char32_t, std::less<>> iconCodes;
    std::unordered_map<char32_t, float> advances;

private:
    FT_Face Open(std::string_view file) const {
        const std::string path = Content::AssetPath(file);
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0) {
            throw ContentError(path + ": the font is missing or damaged; run `make build`.");
        }
        return face;
    }

    /// Owns the faces.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face letters = nullptr;
    FT_Face icons = nullptr;
};

} // namespace

char32_t Font::IconCode(std::string_view name) {
    const auto& codes = Local<Faces>().iconCodes;
    const auto found = codes.find(name);
    if (found == codes.end()) throw std::invalid_argument("there is no icon named \"" + std::string(name) + "\"");
    return found->second;
}

float Font::Advance(char32_t code) {
    Faces& faces = Local<Faces>();
    const auto [known, isNew] = faces.advances.try_emplace(code);
    if (isNew) {
        const auto [face, index] = faces.Find(code);
        FT_Fixed advance = 0;
        // Unscaled font units do not depend on the pixel size that Rasterize last set: 1024 of
        // 2048 units per em gives 0.5.
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        known->second = float(advance) / face->units_per_EM;
    }
    return known->second;
}

Font::Coverage Font::Rasterize(char32_t code, int pixelsPerEm) {
    const auto [face, index] = Local<Faces>().Find(code);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{int(bitmap.width), int(bitmap.rows), face->glyph->bitmap_left, face->glyph->bitmap_top};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows lie pitch bytes apart, which may be more than their width. They are copied because
        // the next glyph loaded from this face overwrites the buffer.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
    }
    return coverage;
}
