/*
 * Animates the role hint and the button cool-down, both restarted by activating their object and
 * both ending by deactivating it.
 */
#include "modes/hide_and_seek/ui/HudHints.h"

#include "engine/ui/Image.h"

void AnimTutorial::OnEnable() {
    isClosing = false;
    Object().SetLocalScale(0.0f);
    Tweens().Scale(Object(), Vec3{1}, kInSeconds);
}

void AnimTutorial::Close() {
    // Prevents a second shrink from starting over the first; OnEnable clears the flag for the next
    // showing.
    if (!Object().IsActiveSelf() || isClosing) return;
    isClosing = true;
    Tweens().Scale(Object(), Vec3{0}, kOutSeconds).OnComplete([this] { Object().SetActive(false); });
}

void TimeCountDown::OnEnable() {
    currentTime = 0;
    img->fillAmount = 0;
}

void TimeCountDown::OnUpdate() {
    if (currentTime >= float(timeCountdown)) return;
    currentTime += Time::Delta();
    // Capped at 1, as the last frame usually overshoots: 3.01 of 3 seconds still gives a full
    // disc, which then hides itself.
    img->fillAmount = std::min(currentTime / float(timeCountdown), 1.0f);
    if (img->fillAmount >= 1) Object().SetActive(false);
}
