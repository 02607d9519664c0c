// The progress bar along the top of a course's HUD: its fill eases toward the share reached, and its
// label tells how far along the course the player is once the fill arrives.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Sequence.h"

class Image;
class Text;

/// How long the fill takes to reach a new share.
inline constexpr float kProgressFillSeconds = 0.5f;

/// " value/max(percent%)", the percent without decimals; a max of 0 counts as no way yet.
std::string ProgressText(float value, float max);
/// value / max, or 0 for a max of 0.
float ProgressShare(float value, float max);
/// Eases `fill` from where it stands to `share` over kProgressFillSeconds of game time, then writes `text`.
Sequence EaseProgress(Ref<Image> fill, Ref<Text> label, float share, std::string text);
