/*
 * The ready-made looks build a new material on each call, so changing one leaves others from the
 * same function as they were.
 */
#include "engine/render/Material.h"

float Material::GetFloat(std::string_view property) const {
    // The map compares transparently, so the lookup makes no string, and find adds no entry for a
    // missing property.
    const auto found = floats.find(property);
    return found == floats.end() ? 0 : found->second;
}

MaterialPtr Material::Plain(Color color) { return Material{.color = color}.Shared(); }

MaterialPtr Material::Grid(Color color, float tileSize) {
    return Material{.color = color, .pattern = Pattern::Grid, .patternSize = tileSize}.Shared();
}

MaterialPtr Material::Lava() {
    return Material{.color = Color::Hex(0xF23A0E),
                    .unlit = true,
                    .pattern = Pattern::Flow,
                    .patternSize = 6,
                    .patternColor = Color::Hex(0xFFC42E)}
        .Shared();
}

MaterialPtr Material::Water() {
    // The alpha of 0.8 makes it see-through, as the blend is left automatic.
    return Material{.color = Color::Hex(0x2BB4F0, 0.8f),
                    .pattern = Pattern::Flow,
                    .patternSize = 4,
                    .patternColor = Color::Hex(0x9CE6FF)}
        .Shared();
}
