/*
 * Loads, edits and saves pictures held as rows of four-byte RGBA pixels, with stb decoding and
 * encoding the files.
 */
#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/base/Content.h"
#include "engine/render/PackedColor.h"

Bitmap Bitmap::Load(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds. The pointer frees stb's memory even if making
    // the Bitmap throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) throw ContentError(path + ": cannot be read as a picture");
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.bytes.begin());
    return bitmap;
}

Color Bitmap::At(int x, int y) const {
    // In a picture 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. Nothing checks the range,
    // so x and y must lie inside.
    const std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * 4];
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.0f / 255);
}

void Bitmap::Set(int x, int y, Color color) {
    std::ranges::copy(Pack(color), &bytes[(std::size_t(y) * width + x) * 4]);
}

void Bitmap::Save(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4)) {
        throw std::runtime_error("cannot write " + path);
    }
}
