/*
 * Builds the interface's widgets as small trees of objects. Nearly all start from AddGroup, which
 * places a rectangle by its spot; AddImage paints one, and cards, ribbons, popups and bars are put
 * together from these. Compound widgets mostly return the part that callers go on to change, such
 * as a label or a bar, rather than the outer object. Several read their size straight after
 * placing it to proportion what goes inside. Widgets over heads use the same pieces on a canvas
 * scaled to the world.
 */
#include "game/ui/Widgets.h"

#include "game/ui/AdClearance.h"

namespace {

constexpr float kLine = 3;
constexpr float kCardRadius = 20;
/// How far an ad badge stands out above its parent.
constexpr float kBadgeOverhang = 18;
// World canvases are scaled down by this, so 100 units of layout make a metre.
constexpr float kUnitsPerMetre = 100;
/// Units of the screen that a name over a head may cover at most.
constexpr float kNameTagTallest = 36;

// The shared base of everything painted here; a radius of 0 gives square corners.
Image& AddImage(UiParent parent, const Spot& spot, std::string name, Color color, float radius) {
    Image& image = AddGroup(parent, spot, std::move(name)).Add<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

LayoutGroup& AddLayout(SceneObject& object, LayoutGroup::Flow flow, float spacing, Vec2 alignment) {
    LayoutGroup& group = object.Add<LayoutGroup>(flow);
    group.spacing = spacing;
    group.alignment = alignment;
    return group;
}

} // namespace

// Places a box by the gap between its edge and the parent's, where At places its centre.
Spot Inside(Vec2 anchor, Vec2 gap, Vec2 size) {
    // Along an axis on which the anchor is in the middle, the gap is a plain offset.
    const Vec2 inwards = 1.0f - 2.0f * anchor;
    // `inwards` is 1 at a left or bottom anchor, 0 in the middle and -1 at a right or top one. A
    // box 40 wide with a gap of 10 at the right gets an offset of -20 - 10 = -30, so a positive
    // gap leads inwards from either side.
    return At(anchor, inwards * size / 2.0f + glm::mix(gap, -gap, glm::lessThan(inwards, Vec2{})), size);
}

// Margins become an offset of the centre and a change of size: 10 at the left and 30 at the right
// give -10 and -40. Negative margins reach out past the parent, as in AddHighlight.
Spot Stretched(Margins m) {
    return {{0, 0}, {1, 1}, Vec2{m.left - m.right, m.bottom - m.top} / 2.0f, -Vec2{m.left + m.right, m.bottom + m.top}};
}

SceneObject& AddGroup(UiParent parent, const Spot& spot, std::string name) {
    Rect& rect = Rect::Create(parent.object, std::move(name)).Place(spot.anchorMin, spot.offset, spot.size);
    // Place is given only the lower anchor; the upper one, which lets a spot stretch, follows
    // here.
    rect.anchorMax = spot.anchorMax;
    return rect.Object();
}

SceneObject& AddSafeArea(UiParent parent) {
    Rect& rect = Rect::Create(parent.object, "SafeArea");
    rect.insideSafeArea = true;
    return rect.Object();
}

Image& AddBackdrop(UiParent parent, Color top, Color bottom) {
    Image& image = AddImage(parent, Stretched(), "Backdrop", top, 0);
    image.bottomColor = bottom;
    // Keeps touches from reaching what lies behind it.
    image.takesTouches = true;
    return image;
}

Image& AddCard(UiParent parent, const Spot& spot, Color color) {
    Image& card = AddImage(parent, spot, "Card", color, kCardRadius);
    card.outline = kLine;
    card.outlineColor = Palette::Ink;
    card.lip = 6;
    return card;
}

Image& AddPlate(UiParent parent, const Spot& spot, Color color) {
    return AddImage(parent, spot, "Plate", color, kCardRadius);
}

Image& AddHighlight(UiParent parent, Color color) {
    constexpr float kOutside = 4;
    // The radius grows by as much as the frame stands out, so its corners run parallel to those of
    // a card.
    Image& frame = AddImage(parent, Stretched(Margins::All(-kOutside)), "Highlight", color, kCardRadius + kOutside);
    frame.hollow = true;
    frame.outline = 2 * kOutside;
    return frame;
}

Text& AddRibbon(UiParent parent, const Spot& spot, std::string title, Color color) {
    SceneObject& ribbon = AddGroup(parent, spot, "Ribbon");
    // The two tails are made before the band, which covers their inner halves. Each is 76 wide and
    // centred 1 past the band's end, so 39 of it shows.
    for (const float side : {0.0f, 1.0f}) {
        const Spot tail{{side, 0}, {side, 1}, {side * 2 - 1, -10}, {76, -26}};
        AddCard(ribbon, tail, Lerp(color, color * color, 0.5f).Darker(0.15f)).radius = 14;
    }
    Image& band = AddCard(ribbon, Stretched(), color.Lighter(0.12f));
    band.bottomColor = color;
    band.outline = 4;
    // AddPopup finds the ribbon as the label's grandparent, so the label must stay exactly two
    // levels down.
    return AddLabel(band, Stretched({24, 6, 24, 12}), std::move(title), TextStyles::Title);
}

PopupParts AddPopup(UiParent parent, std::string title, Vec2 size, Color color) {
    Image& sheet = AddImage(parent, Sized(size), "Popup", Palette::Paper, 36);
    sheet.bottomColor = Lerp(Palette::Paper, color, 0.14f);
    sheet.outline = 5;
    sheet.outlineColor = Palette::Ink;
    sheet.lip = 10;
    // A tap on the sheet beside its controls must not fall through to what is behind the popup.
    sheet.takesTouches = true;
    auto& clearance = sheet.Object().Add<AdClearance>();
    // At least 105 stays free at each side for the tails and a corner button: a popup 600 wide
    // gets a ribbon of 390, and from 690 up it stays at 480. The popup must be wider than 210.
    const Vec2 ribbonSize{std::min(size.x - 210, 480.0f), 88};
    Text& label = AddRibbon(sheet, At(Anchor::Top, {}, ribbonSize), std::move(title), color);
    // The label lies in the band, which lies in the ribbon.
    clearance.Include(*label.Object().Parent()->Parent());
    return {sheet.Object(), label};
}

Text& AddLabel(UiParent parent, const Spot& spot, std::string text, const TextStyle& style, Vec2 alignment) {
    Text& label = AddGroup(parent, spot, "Label").Add<Text>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.color = style.color;
    label.wrap = style.wrap;
    label.alignment = alignment;
    // Body and Note turn this off, as dark letters on paper need no outline.
    if (style.outlined) {
        label.outline = 0.085f;
        label.shadow = 0.06f;
        label.outlineColor = Palette::Ink;
    }
    return label;
}

Icon& AddIcon(UiParent parent, const Spot& spot, std::string_view name, Color color) {
    Icon& icon = AddGroup(parent, spot, "Icon").Add<Icon>(name);
    icon.color = color;
    icon.outline = 0.055f;
    icon.shadow = 0.035f;
    icon.outlineColor = Palette::Ink;
    return icon;
}

Image& AddPicture(UiParent parent, const Spot& spot, std::shared_ptr<Texture> picture) {
    Image& image = AddImage(parent, spot, "Picture", kWhite, 0);
    image.texture = std::move(picture);
    image.needsTexture = true;
    return image;
}

// Everything follows the height. At 40 the pill starts 10 in from the left, the picture is 50
// across and stands out 5 above, below and to the left, and the text starts at 48.
Text& AddCounter(UiParent parent, const Spot& spot, std::shared_ptr<Texture> picture, std::string text) {
    SceneObject& counter = AddGroup(parent, spot, "Counter");
    const float height = counter.Get<Rect>().Size().y;
    Image& pill = AddImage(counter, Stretched({.left = height / 4}), "Pill", Palette::Smoke, Image::kRound);
    pill.outline = kLine;
    pill.outlineColor = Palette::Ink;
    AddPicture(counter, At(Anchor::Left, {height / 2, 0}, Vec2{height * 1.25f}), std::move(picture));
    return AddLabel(counter, Stretched({height * 1.2f, 0, height / 3, 2}), std::move(text),
                    TextStyles::Label.Sized(height * 0.62f));
}

// Returns the bar, not the track, so that callers can set its fill; the track is its parent. The
// bar is inset by the width of the outline.
Image& AddProgressBar(UiParent parent, const Spot& spot, Color color) {
    Image& track = AddImage(parent, spot, "ProgressBar", Palette::Ink.Lighter(0.2f), Image::kRound);
    track.outline = kLine;
    track.outlineColor = Palette::Ink;
    Image& bar = AddImage(track, Stretched(Margins::All(kLine)), "Bar", color, Image::kRound);
    bar.lip = track.GetRect().Size().y / 7;
    return bar;
}

Image& AddCooldown(UiParent parent) {
    Image& disc = AddImage(parent, Stretched(), "Cooldown", Palette::Smoke, Image::kRound);
    disc.fillFrom = Image::FillFrom::Radial;
    // Empty at first, so the disc darkens nothing until a countdown sets its fill.
    disc.fillAmount = 0;
    return disc;
}

SceneObject& AddAdBadge(UiParent parent) {
    Image& badge = AddCard(parent, At(Anchor::TopRight, {-20, -4}, {58, 36}), Palette::Purple);
    badge.radius = 12;
    badge.lip = 3;
    // Clears the outline that AddIcon gives, which would be heavy at this size.
    AddIcon(badge, At({-15, 1}, {24, 24}), "play").outlineColor = kClear;
    AddLabel(badge, At({9, 1}, {30, 20}), "AD", {.size = 18, .outlined = false});
    // Upright, the badge stands 14 above its parent; the tilt lifts a corner to about 18, the room
    // that kBadgeOverhang keeps in scroll lists.
    return badge.Object().SetName("AdBadge").SetLocalEuler({0, 0, -8});
}

LayoutGroup& AddRow(UiParent parent, const Spot& spot, float spacing, Vec2 alignment) {
    return AddLayout(AddGroup(parent, spot, "Row"), LayoutGroup::Flow::Row, spacing, alignment);
}

LayoutGroup& AddColumn(UiParent parent, const Spot& spot, float spacing, Vec2 alignment) {
    return AddLayout(AddGroup(parent, spot, "Column"), LayoutGroup::Flow::Column, spacing, alignment);
}

// Cells fill rows of `columns`, and the whole is centred in the spot.
LayoutGroup& AddGrid(UiParent parent, const Spot& spot, int columns, float spacing) {
    LayoutGroup& grid = AddLayout(AddGroup(parent, spot, "Grid"), LayoutGroup::Flow::Grid, spacing, Anchor::Center);
    grid.columns = columns;
    return grid;
}

ScrollView& AddScrollList(UiParent parent, const Spot& spot, std::string id, LayoutGroup::Flow flow, float spacing) {
    // Only a row scrolls sideways; columns and grids scroll up and down.
    const bool sideways = flow == LayoutGroup::Flow::Row;
    ScrollView& view = ScrollView::Build(AddGroup(parent, spot, "ScrollList"),
                                         sideways ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical);
    view.id = std::move(id);
    LayoutGroup& layout = AddLayout(view.content->Object(), flow, spacing, Anchor::Center);
    layout.padding = Margins::All(spacing);
    // Leaves room for the ad badges of the first row, which stand out above their buttons: a
    // spacing of 10 still gives 18 at the top, one of 24 keeps its 24.
    layout.padding.top = std::max(spacing, kBadgeOverhang);
    // The content grows with its items, which is what gives the view something to scroll.
    layout.fitsContent = true;
    return view;
}

// `height` is in the owner's own units, but `size` is in layout units: {300, 40} comes out 3 by
// 0.4 metres under an unscaled owner.
SceneObject& AddWorldCanvas(SceneObject& owner, float height, Vec2 size) {
    SceneObject& object = owner.AddChild("WorldCanvas", {0, height, 0}).SetLocalScale(1 / kUnitsPerMetre);
    object.Add<Rect>().size = size;
    object.Add<Canvas>(Canvas::Space::World);
    return object;
}

Text& AddNameTag(SceneObject& owner, float height, std::string name, Color color) {
    SceneObject& canvas = AddWorldCanvas(owner, height, {300, 40});
    // A crowd that runs past the camera must not fill the screen with names.
    canvas.Get<Canvas>().tallestOnScreen = kNameTagTallest;
    canvas.Get<Canvas>().keepsApart = true;
    return AddLabel(canvas, Stretched(), std::move(name), TextStyles::Label.Sized(30).Tinted(color));
}

// The width is turned into layout units, and the canvas scale turns it back: 1.2 metres become 120
// units. The height is fixed at 18 units, or 0.18 metres. As with AddProgressBar, the result is
// the bar whose fill shows the health.
Image& AddHealthBar(SceneObject& owner, float height, Color color, float metresWide) {
    return AddProgressBar(AddWorldCanvas(owner, height, {metresWide * kUnitsPerMetre, 18}), Stretched(), color);
}
