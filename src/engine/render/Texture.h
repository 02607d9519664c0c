#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuName.h"

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A shared picture. Making one costs nothing and needs no graphics context: its pixels are made when
/// it is first drawn. Texture coordinate (0, 0) is its top left corner.
class Texture {
public:
    /// The PNG file at a full path (see Content::AssetPath). One file gives one texture.
    static TexturePtr Load(const std::string& path);
    static TexturePtr FromPixels(Bitmap pixels);
    /// Whatever `make` returns, on first use.
    static TexturePtr Deferred(std::function<Bitmap()> make);
    /// Asks `paint` for the colour at each pixel's texture coordinate, on first use.
    static TexturePtr Painted(int width, int height, std::function<Color(Vec2 uv)> paint);
    /// A clear one, for a camera to draw to.
    static TexturePtr Target(int width, int height);

    /// In pixels. Asking makes the pixels of a texture that was not told its size.
    Vec2 Size();
    /// Makes the pixels afresh; those of a camera's target stay clear.
    Bitmap Pixels() const { return make(); }

    /// The driver's name for it, with colours multiplied by alpha. Only while drawing. The first call
    /// may draw a whole picture; it leaves the driver's state as it was.
    unsigned Handle();

    /// Tiles beyond 0..1, in place of stretching its edge. Set it before the first use.
    bool repeats = false;

    Texture(Vec2 size, std::function<Bitmap()> make) : size(size), make(std::move(make)) {}

private:
    Vec2 size;
    std::function<Bitmap()> make;
    GpuName name;
};
