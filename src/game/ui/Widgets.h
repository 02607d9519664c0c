// The words that panels are laid out in. Each adds a child to `parent`, at a Spot, in the game's look:
//
//     SceneObject& body = AddPopup(object, "REVIVE?", {640, 420}).body;
//     AddCloseButton(body, {"RevivePanel.Close", panel, &RevivePanel::Close});
//     panel.countdown = AddLabel(body, At({0, 30}, {300, 130}), "5", TextStyles::Huge);
//     AddButton(body, At(Anchor::Bottom, {0, 84}, kButtonSize), {.text = "REVIVE", .ad = true},
//               {"RevivePanel.Revive", panel, &RevivePanel::Revive});
//
// Lengths are the interface's units, with y up. Whatever can be tapped should be at least 64 across.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/UiStyle.h"

inline const Vec2 kButtonSize{280, 88};
inline const Vec2 kRoundButtonSize{76, 76};
inline const Vec2 kCounterSize{190, 52};

/// An object, or any component of it.
struct UiParent {
    UiParent(SceneObject& object) : object(object) {}
    UiParent(const Component& component) : object(component.Object()) {}
    SceneObject& object;
};

/// A place within a parent, as Rect has it.
struct Spot {
    Vec2 anchorMin, anchorMax, offset, size;
};
/// With its centre `offset` away from that Anchor of the parent.
inline Spot At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
inline Spot At(Vec2 offset, Vec2 size) { return At(Anchor::Center, offset, size); }
/// In the middle, or wherever a row, column or grid puts it.
inline Spot Sized(Vec2 size) { return At({}, size); }
/// Inside that corner or edge of the parent, `gap` away from it.
Spot Inside(Vec2 anchor, Vec2 gap, Vec2 size);
/// Over the whole parent, less the margins.
Spot Stretched(Margins margins = {});

/// A control's id, and what a click on it calls for as long as `owner` lives.
struct Tap {
    /// For a control that only its signals or another component listen to.
    Tap(std::string id) : id(std::move(id)) {}
    Tap(const char* id) : id(id) {}
    Tap(std::string id, const Tracked& owner, std::function<void()> call)
        : id(std::move(id)), owner(&owner), call(std::move(call)) {}
    template <class Owner, class Class>
    Tap(std::string id, Owner& owner, void (Class::*handler)())
        : Tap(std::move(id), owner, [&owner, handler] { (owner.*handler)(); }) {}

    std::string id;
    const Tracked* owner = nullptr;
    std::function<void()> call;
};

// Surfaces.

/// An empty rectangle, to hold other things.
SceneObject& AddGroup(UiParent parent, const Spot& spot = Stretched(), std::string name = "Group");
/// The screen without its notches: the parent of everything along the edges.
SceneObject& AddSafeArea(UiParent parent);
/// An opaque gradient over the whole parent, which stops touches.
Image& AddBackdrop(UiParent parent, Color top, Color bottom);
/// A raised, outlined tile.
Image& AddCard(UiParent parent, const Spot& spot, Color color = kWhite);
/// A flat, rounded patch: Palette::Well sinks into paper, and Palette::Smoke lies over the world.
Image& AddPlate(UiParent parent, const Spot& spot, Color color = Palette::Smoke);
/// A frame around the parent, to mark it as chosen.
Image& AddHighlight(UiParent parent, Color color = Palette::Gold);
/// A banner with a title.
Text& AddRibbon(UiParent parent, const Spot& spot, std::string title, Color color = Palette::Blue);

struct PopupParts {
    SceneObject& body;
    Text& title;
};
/// A sheet in the middle that stops touches. Its ribbon covers the top 50 units and rises 44 above it.
PopupParts AddPopup(UiParent parent, std::string title, Vec2 size, Color color = Palette::Blue);

// Letters and pictures.

Text& AddLabel(UiParent parent, const Spot& spot, std::string text, const TextStyle& style = TextStyles::Label,
               Vec2 alignment = Anchor::Center);
/// An outlined icon; the names are listed in assets/fonts/icons.txt.
Icon& AddIcon(UiParent parent, const Spot& spot, std::string_view name, Color color = kWhite);
/// Keeps its proportions, and shows nothing without a texture.
Image& AddPicture(UiParent parent, const Spot& spot, std::shared_ptr<Texture> picture = nullptr);
/// A pill with a picture over its left end and a number.
Text& AddCounter(UiParent parent, const Spot& spot, std::shared_ptr<Texture> picture, std::string text = "0");
/// Gives the bar, whose `fillAmount` starts at 1; its parent object is the whole thing.
Image& AddProgressBar(UiParent parent, const Spot& spot, Color color = Palette::Green);
/// A dark disc over a round parent, whose `fillAmount` starts at 0.
Image& AddCooldown(UiParent parent);
/// A mark on the parent's upper right corner that says "watch an ad for this".
SceneObject& AddAdBadge(UiParent parent);

// Controls.

struct ButtonLook {
    std::string text{};
    /// The icon or the picture stands left of the text, or alone in the middle.
    std::string_view icon{};
    std::shared_ptr<Texture> picture{};
    Color color = Palette::Green;
    bool ad = false;
    Key key = Key::None;
};
struct ButtonParts {
    SceneObject& object;
    Button& button;
    /// Its `color` colours the whole button.
    Image& face;
    // Each is there only if the look asked for it.
    Ref<Text> label{};
    Ref<Icon> icon{};
    Ref<SceneObject> adBadge{};
};
ButtonParts AddButton(UiParent parent, const Spot& spot, const ButtonLook& look, Tap tap);
/// A disc with an icon or picture; its text is a caption over the lower edge.
ButtonParts AddRoundButton(UiParent parent, const Spot& spot, const ButtonLook& look, Tap tap);
/// A see-through disc for the right thumb, which clicks as the finger lands.
ButtonParts AddActionButton(UiParent parent, const Spot& spot, const ButtonLook& look, Tap tap);
/// A red cross on the upper right corner of a popup's body; Escape presses it.
ButtonParts AddCloseButton(UiParent parent, Tap tap);
/// Turns a card, a label or any other rectangle into a button.
Button& MakeButton(UiParent target, Tap tap);

/// An on/off switch, about 130 by 64.
Toggle& AddSwitch(UiParent parent, const Spot& spot, bool isOn, Tap tap);
/// One of the tabs of `parent`, of which one is on: that one takes the look's colour.
Toggle& AddTab(UiParent parent, const Spot& spot, const ButtonLook& look, bool isOn, Tap tap);
/// An unseen rectangle that takes touches for the PointerHandlers added to its object.
Control& AddTouchArea(UiParent parent, const Spot& spot, std::string id);
/// The stick, over the lower left part of the parent.
FloatingJoystick& AddJoystick(UiParent parent, std::string id = "FloatingJoystick");

// Arranging. Children are added with Sized.

LayoutGroup& AddRow(UiParent parent, const Spot& spot, float spacing = 16, Vec2 alignment = Anchor::Center);
LayoutGroup& AddColumn(UiParent parent, const Spot& spot, float spacing = 16, Vec2 alignment = Anchor::Center);
LayoutGroup& AddGrid(UiParent parent, const Spot& spot, int columns, float spacing = 16);
/// Add the items to its `content`, whose LayoutGroup sizes it. A row scrolls sideways, and a grid has as
/// many columns as fit.
ScrollView& AddScrollList(UiParent parent, const Spot& spot, std::string id,
                          LayoutGroup::Flow flow = LayoutGroup::Flow::Column, float spacing = 12);

// In the world. These face the camera, `height` metres above the owner's origin; 100 units are a metre.

/// An empty canvas for any of the widgets above.
SceneObject& AddWorldCanvas(SceneObject& owner, float height, Vec2 size);
Text& AddNameTag(SceneObject& owner, float height, std::string name, Color color = kWhite);
/// As AddProgressBar.
Image& AddHealthBar(SceneObject& owner, float height, Color color = Palette::Green, float metresWide = 1.1f);
