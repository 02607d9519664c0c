// The pieces that the modes' HUDs share, each in its usual place. `hud` is the panel's safe area.
// Gold and rank take the upper left corner, and the joystick the lower left; the top middle is the mode's.
#pragma once

#include "game/ui/BtnBooster.h"
#include "game/ui/Widgets.h"

namespace HudSpot {
/// Under the right thumb.
inline const Spot Jump = At(Anchor::BottomRight, {-130, 130}, {160, 160});
/// Left of it, and above it.
inline const Spot Action = At(Anchor::BottomRight, {-310, 110}, {140, 140});
inline const Spot SecondAction = At(Anchor::BottomRight, {-110, 300}, {116, 116});
/// Between the counters and the menu buttons.
inline const Spot Status = At(Anchor::Top, {70, -46}, {480, 60});
/// The menu buttons, from the right.
Spot Menu(int index);
/// The boosters and other offers, down the left edge.
Spot Offer(int index);
} // namespace HudSpot

/// Escape presses it. Its id must end in "OnSetting" or "OpenSetting", by which scripts find the way home.
ButtonParts AddSettingsButton(UiParent hud, Tap tap);
ButtonParts AddShopButton(UiParent hud, Tap tap);
ButtonParts AddLeaderBoardButton(UiParent hud, Tap tap);
/// The space key jumps by itself.
ButtonParts AddJumpButton(UiParent hud, Tap tap);
/// Its id is "BtnBooster.OnUse:" and the booster's name.
BtnBooster& AddBoosterButton(UiParent hud, const Spot& spot, BoosterType type);

/// Big letters in the middle of the screen, such as "READY" or "GO!". They start hidden, and pop up
/// whenever their object is activated.
Text& AddSign(UiParent hud, std::string text, Color color = Palette::Gold);
