// How an element comes and goes. Times are seconds of real time.
#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/TweenMaker.h"

namespace Quoril::UI {

/// In runs from the setting's value to the element's own, Out the other way, and State from the
/// element's own by that value (a fade: to that value).
enum class AnimationType { In, Out, State };
enum class EaseType { Ease, AnimationCurve };

/// The edge of the screen beyond which a move begins or ends. The first four keep the other coordinate.
// clang-format off
enum class MoveDirection {
    Left, Right, Top, Bottom,
    TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight,
    CustomPosition,
};
// clang-format on

/// What the four parts of an animation share.
struct AnimPart {
    static constexpr float DEFAULT_DURATION = 0.3f;
    static constexpr float DEFAULT_START_DELAY = 0;
    static constexpr Ease DEFAULT_EASE = Ease::Linear;

    bool enabled = false;
    EaseType easeType = EaseType::Ease;
    Ease ease = DEFAULT_EASE;
    Curve animationCurve;
    float startDelay = DEFAULT_START_DELAY;
    float duration = DEFAULT_DURATION;

    void Enable(float seconds, Ease newEase) {
        enabled = true;
        duration = seconds;
        ease = newEase;
    }
};

struct Move : AnimPart {
    MoveDirection moveDirection = MoveDirection::Left;
    Vec3 customPosition;
};

struct Rotate : AnimPart {
    Vec3 rotation;
    RotateMode rotateMode = RotateMode::Beyond360;
};

struct Scale : AnimPart {
    Vec3 scale;
};

struct Fade : AnimPart {
    float alpha = 0;
};

/// The ready-made animations.
enum class PanelStyle {
    Popup,      ///< Springs up from the middle.
    Hud,        ///< Fades in quickly.
    FullScreen, ///< Fades in.
};

struct Anim {
    AnimationType animationType = AnimationType::In;
    Move move;
    Rotate rotate;
    Scale scale;
    Fade fade;

    /// The category whose preset names are those of PanelStyle.
    static constexpr std::string_view kPanelCategory = "Panel";
    static Anim Preset(PanelStyle style, AnimationType type);
    static std::optional<Anim> FindPreset(std::string_view category, std::string_view name, AnimationType type);

    bool Enabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }
    /// When the last enabled part ends, and when the first begins; 0 with none.
    float TotalDuration() const;
    float StartDelay() const;
};

} // namespace Quoril::UI

using Quoril::UI::Anim;
using Quoril::UI::AnimationType;
using Quoril::UI::MoveDirection;
using Quoril::UI::PanelStyle;
