/*
 * Computes a course's progress as a share and a text, and eases the bar to it frame by frame.
 */
#include "game/ui/ProgressFill.h"

#include <fmt/format.h>

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

float ProgressShare(float value, float max) { return max > 0 ? value / max : 0; }

std::string ProgressText(float value, float max) {
    return fmt::format(" {0}/{1}({2:.0f}%)", value, max, ProgressShare(value, max) * 100);
}

Sequence EaseProgress(Ref<Image> fill, Ref<Text> label, float share, std::string text) {
    // Starting from the fill as it stands avoids a jump. From 0.2 to 0.6, half the time gives 0.4.
    const float start = fill->fillAmount;
    for (float elapsed = 0; elapsed < kProgressFillSeconds;) {
        elapsed += Time::Delta();
        fill->fillAmount = start + Clamp01(elapsed / kProgressFillSeconds) * (share - start);
        co_await NextFrame;
    }
    fill->fillAmount = share;
    label->text = std::move(text);
}
