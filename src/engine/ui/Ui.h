// Questions about what is on the screen now, answered by the same hit test that a finger meets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Box2.h"
#include "engine/base/Ref.h"

class Control;

namespace Ui {

/// Whether a touch at that point, in pixels, would be stopped by the interface.
bool IsOver(Vec2 pixels);

struct Tappable {
    std::string id;
    /// What can be seen of it, in pixels.
    Box2 rect;
    /// Where a press reaches it: the middle, unless that is covered.
    Vec2 point;
    Ref<Control> control;
};
/// Every control with an id that a finger can reach, the topmost first.
std::vector<Tappable> TappableControls();
/// The topmost of those with that id.
std::optional<Tappable> FindTappable(std::string_view id);

/// The texts that are shown on the screen, without their colour tags, from the back to the front.
std::vector<std::string> VisibleTexts();

struct Swipe {
    Vec2 from;
    Vec2 to;
};
/// The next drag that brings a control in a scroll view nearer to the middle of it; none if it can be
/// tapped already or no drag would help. Hold still for a quarter of a second before letting go, or the
/// list glides on.
std::optional<Swipe> SwipeToReveal(std::string_view id);

} // namespace Ui
