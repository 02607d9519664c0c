/*
 * A texture keeps a function that makes its pixels, and the factories differ in that function and
 * in whether the size is known beforehand. Size and Handle call it when they need it; Handle then
 * uploads the result once and keeps the driver's name for later calls.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <map>

#include "engine/base/Local.h"

namespace {

// Holds a share of each loaded texture, so one stays alive when its other users let go.
struct LoadedTextures {
    std::map<std::string, TexturePtr> byPath;
};

// Filtering would otherwise bleed the colour of clear pixels into the edges.
void Premultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) {
        std::uint8_t* pixel = &bitmap.bytes[i];
        // Adding 127 rounds to the nearest: 150 at alpha 100 is 58.8 and becomes 59.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
}

} // namespace

TexturePtr Texture::Load(const std::string& path) {
    // A new path gets an empty pointer in the map, which the next line fills through the
    // reference.
    TexturePtr& texture = Local<LoadedTextures>().byPath[path];
    if (!texture) texture = Deferred([path] { return Bitmap::Load(path); });
    return texture;
}

TexturePtr Texture::FromPixels(Bitmap pixels) {
    // Read before the pixels are moved into the function.
    const Vec2 size(pixels.width, pixels.height);
    return std::make_shared<Texture>(size, [pixels = std::move(pixels)] { return pixels; });
}

TexturePtr Texture::Deferred(std::function<Bitmap()> make) {
    return std::make_shared<Texture>(Vec2{}, std::move(make));
}

TexturePtr Texture::Painted(int width, int height, std::function<Color(Vec2)> paint) {
    return std::make_shared<Texture>(Vec2(width, height), [=] {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            // The half samples the middle of a pixel: with a width of 4, the first is at 0.125.
            for (int x = 0; x < width; ++x) bitmap.Set(x, y, paint({(x + 0.5f) / width, (y + 0.5f) / height}));
        }
        return bitmap;
    });
}

TexturePtr Texture::Target(int width, int height) {
    return std::make_shared<Texture>(Vec2(width, height), [=] { return Bitmap(width, height); });
}

Vec2 Texture::Size() {
    // A zero size means not known yet. Only the size is kept here, not the pixels.
    if (size == Vec2{}) {
        const Bitmap bitmap = make();
        size = Vec2(bitmap.width, bitmap.height);
    }
    return size;
}

unsigned Texture::Handle() {
    if (name) return name;
    Bitmap bitmap = make();
    Premultiply(bitmap);
    size = Vec2(bitmap.width, bitmap.height);

    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    name = GpuName(GpuName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.bytes.data());
    // Needs the full picture uploaded first, as the smaller levels are made from it; the filter
    // below reads them.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // Set only on this first call, so a later change of `repeats` has no effect.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, bound);
    return name;
}
