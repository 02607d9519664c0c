/*
 * Writes a preset into a material twice: as its blend, and as float properties for blend factors,
 * depth writing and keywords. Both presets set the same six properties, so switching leaves no
 * value of the former preset behind. RenderType and RenderQueue look at the blend alone, so
 * changing the properties by hand does not affect them.
 */
#include "framework/kit/MaterialExtensions.h"

#include <string>

namespace Quoril::Core::Runtime::MaterialExtensions {

namespace {

enum BlendFactor { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };

// A keyword is kept as a float under its own name, 1 for on and 0 for off.
void SetKeyword(Material& material, std::string_view keyword, bool on) {
    material.SetFloat(std::string(keyword), on ? 1 : 0);
}

} // namespace

void ToOpaqueMode(Material& material) {
    material.blend = Blend::Opaque;
    material.SetFloat(std::string(kSrcBlend), One);
    material.SetFloat(std::string(kDstBlend), Zero);
    material.SetFloat(std::string(kZWrite), 1);
    SetKeyword(material, kAlphaTest, false);
    SetKeyword(material, kAlphaBlend, false);
    SetKeyword(material, kAlphaPremultiply, false);
}

void ToFadeMode(Material& material) {
    material.blend = Blend::Fade;
    material.SetFloat(std::string(kSrcBlend), SrcAlpha);
    material.SetFloat(std::string(kDstBlend), OneMinusSrcAlpha);
    material.SetFloat(std::string(kZWrite), 0);
    SetKeyword(material, kAlphaTest, false);
    SetKeyword(material, kAlphaBlend, true);
    SetKeyword(material, kAlphaPremultiply, false);
}

std::string_view RenderType(const Material& material) { return material.blend == Blend::Fade ? "Transparent" : ""; }

int RenderQueue(const Material& material) { return material.blend == Blend::Fade ? kTransparentQueue : -1; }

} // namespace Quoril::Core::Runtime::MaterialExtensions
