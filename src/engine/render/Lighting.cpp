/*
 * Fills Sky and Lighting from content, starting from the defaults in their declarations and
 * overwriting what the node names. Current hands out one shared value by reference, while Studio
 * and Read build separate ones and leave it alone.
 */
#include "engine/render/Lighting.h"

#include "engine/base/Content.h"
#include "engine/base/Local.h"

namespace {

// The present value is passed as the fallback, so a missing key leaves the default.
template <class T> void ReadInto(const ContentNode& node, std::string_view key, T& value) {
    value = node.Get(key, value);
}

// T is deduced from the value and both bounds, so all three must have one type: a float needs
// 0.0f, not 0.
template <class T> void ReadInto(const ContentNode& node, std::string_view key, T& value, T low, T high) {
    if (const auto member = node.Find(key)) value = member->Within(low, high);
}

} // namespace

Sky Sky::Read(const ContentNode& node) {
    Sky sky;
    ReadInto(node, "zenith", sky.zenith);
    ReadInto(node, "horizon", sky.horizon);
    ReadInto(node, "nadir", sky.nadir);
    ReadInto(node, "cloudColor", sky.cloudColor);
    ReadInto(node, "clouds", sky.clouds, 0, 100);
    ReadInto(node, "lowClouds", sky.lowClouds, 0, 100);
    ReadInto(node, "stars", sky.stars, 0, 2000);
    return sky;
}

Lighting& Lighting::Current() { return Local<Lighting>(); }

// Yaw 205 sends the sunlight mostly towards -z, onto the side that is seen. Fields not named here
// keep their defaults, the ambient ground among them.
Lighting Lighting::Studio() {
    return {.sunColor = Color::Hex(0x5A5442),
            .sunAngles = {38, 205},
            .shadowStrength = 0,
            .ambientSky = Color::Hex(0xC4CADC),
            .ambientEquator = Color::Hex(0xC2C3D2),
            .fogStart = 1000,
            .fogEnd = 2000};
}

Lighting Lighting::Read(const ContentNode& node) {
    Lighting lighting;
    if (const auto sky = node.Find("sky")) lighting.sky = Sky::Read(*sky);
    ReadInto(node, "sunColor", lighting.sunColor);
    ReadInto(node, "sunAngles", lighting.sunAngles);
    ReadInto(node, "shadowStrength", lighting.shadowStrength, 0.0f, 1.0f);
    ReadInto(node, "shadowDistance", lighting.shadowDistance, 1.0f, 500.0f);
    ReadInto(node, "fewestPixelsToCastShadow", lighting.fewestPixelsToCastShadow, 0.0f, 1000.0f);
    ReadInto(node, "mostPiecesForShadows", lighting.mostPiecesForShadows, 0, 1'000'000);
    ReadInto(node, "ambientMode", lighting.ambientMode);
    ReadInto(node, "ambientSky", lighting.ambientSky);
    ReadInto(node, "ambientEquator", lighting.ambientEquator);
    ReadInto(node, "ambientGround", lighting.ambientGround);
    ReadInto(node, "fogStart", lighting.fogStart);
    ReadInto(node, "fogEnd", lighting.fogEnd);
    // Checked after both are read, since either may be a default: a fogStart of 250 alone fails
    // against the default fogEnd of 220.
    if (lighting.fogEnd <= lighting.fogStart) node.Fail("fogEnd must be greater than fogStart");
    return lighting;
}
