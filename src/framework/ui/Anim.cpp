/*
 * Builds the ready-made animations and works out when an animation starts and ends. The parts run
 * side by side, so the timing comes from the enabled parts' extremes and not from a sum.
 */
#include "framework/ui/Anim.h"

#include "engine/base/EnumNames.h"

namespace Quoril::UI {

Anim Anim::Preset(PanelStyle style, AnimationType type) {
    // State counts as not In, so it takes the values meant for Out.
    const bool isIn = type == AnimationType::In;
    Anim anim{type};
    switch (style) {
    case PanelStyle::Popup:
        anim.scale.scale = isIn ? Vec3{0.7f, 0.7f, 1} : Vec3{0.85f, 0.85f, 1};
        anim.scale.Enable(isIn ? 0.28f : 0.14f, isIn ? Ease::OutBack : Ease::InQuad);
        // Coming in, the fade ends at 0.1 s while the scale runs on to 0.28 s, so the overshoot of
        // OutBack is seen at full opacity.
        anim.fade.Enable(isIn ? 0.1f : 0.14f, Ease::Linear);
        break;
    case PanelStyle::Hud: anim.fade.Enable(isIn ? 0.15f : 0.1f, Ease::OutQuad); break;
    case PanelStyle::FullScreen: anim.fade.Enable(0.2f, Ease::OutQuad); break;
    }
    return anim;
}

std::optional<Anim> Anim::FindPreset(std::string_view category, std::string_view name, AnimationType type) {
    const std::optional<PanelStyle> style = ParseEnum<PanelStyle>(name);
    if (category != kPanelCategory || !style) return std::nullopt;
    return Preset(*style, type);
}

float Anim::TotalDuration() const {
    float total = 0;
    for (const AnimPart* part : std::initializer_list<const AnimPart*>{&move, &rotate, &scale, &fade}) {
        // The popup's In preset gives max(0.28, 0.1) = 0.28.
        if (part->enabled) total = std::max(total, part->startDelay + part->duration);
    }
    return total;
}

float Anim::StartDelay() const {
    // Starts from the end time, which no enabled part's delay exceeds as long as durations are not
    // negative, and which is 0 when nothing is enabled.
    float first = TotalDuration();
    for (const AnimPart* part : std::initializer_list<const AnimPart*>{&move, &rotate, &scale, &fade}) {
        if (part->enabled) first = std::min(first, part->startDelay);
    }
    return first;
}

} // namespace Quoril::UI
