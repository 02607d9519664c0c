#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), the top row first.
struct Bitmap {
    Bitmap() = default;
    /// A clear one.
    Bitmap(int width, int height) : width(width), height(height), bytes(std::size_t(width) * height * 4) {}
    /// Reads the PNG file at a full path; throws ContentError.
    static Bitmap Load(const std::string& path);

    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    /// Writes a PNG file; throws std::runtime_error when it cannot.
    void Save(const std::string& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};
