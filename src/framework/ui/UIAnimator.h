#pragma once

#include <vector>

#include "framework/ui/Anim.h"

class CanvasGroup;
class Rect;

namespace Quoril::UI {

/// Plays one element's animations, on real time, around the look that it had when this was made.
class UIAnimator {
public:
    UIAnimator(Rect& rect, CanvasGroup& group);

    /// Stops what is playing and starts each enabled part; an instant one jumps to its end.
    void Play(const Anim& anim, bool instant);
    /// Stops what is playing and gives the element its own look back.
    void Restore();
    /// The anchored position at which that move begins or ends.
    Vec3 TargetPosition(const Move& move) const;

    Vec3 startPosition;
    Vec3 startRotation;
    Vec3 startScale;
    float startAlpha;

private:
    void Stop();
    /// `apply` takes how far the element is from its own look: 0 at rest, 1 at the setting's value.
    void PlayPart(const AnimPart& part, AnimationType type, bool instant, std::function<void(float)> apply);

    Ref<Rect> rect;
    Ref<CanvasGroup> group;
    std::vector<Tween> playing;
};

} // namespace Quoril::UI
