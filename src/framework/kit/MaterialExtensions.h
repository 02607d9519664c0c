// The two presets of a surface: solid, or see-through by its alpha. The renderer draws by the
// material's blend; the shader properties are set beside it for materials that are read back.
#pragma once

#include <string_view>

#include "engine/render/Material.h"

namespace Quoril::Core::Runtime::MaterialExtensions {

inline constexpr std::string_view kRenderType = "RenderType";
inline constexpr std::string_view kSrcBlend = "_SrcBlend";
inline constexpr std::string_view kDstBlend = "_DstBlend";
inline constexpr std::string_view kZWrite = "_ZWrite";
inline constexpr std::string_view kAlphaTest = "_ALPHATEST_ON";
inline constexpr std::string_view kAlphaBlend = "_ALPHABLEND_ON";
inline constexpr std::string_view kAlphaPremultiply = "_ALPHAPREMULTIPLY_ON";
/// The draw order of see-through surfaces; -1 leaves it to the shader.
inline constexpr int kTransparentQueue = 3000;

/// Solid, writing depth: blend one and zero.
void ToOpaqueMode(Material& material);
/// Mixed by alpha, without writing depth: blend source alpha and one minus source alpha.
void ToFadeMode(Material& material);

/// "Transparent" for a faded material, else empty.
std::string_view RenderType(const Material& material);
/// 3000 for a faded material, else -1.
int RenderQueue(const Material& material);

} // namespace Quoril::Core::Runtime::MaterialExtensions

namespace MaterialExtensions = Quoril::Core::Runtime::MaterialExtensions;
