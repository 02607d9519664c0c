// The controls of Widgets.h.
#include "engine/scene/ObjectTemplate.h"
#include "game/ui/Widgets.h"

namespace {

constexpr float kLip = 7;

// The id and key are set even when the tap has no call; only the click connection is left out.
template <class Kind> Kind& Bind(Kind& button, Tap tap, Key key = Key::None) {
    button.id = std::move(tap.id);
    if (key != Key::None) button.keys.push_back(key);
    if (tap.call) button.onClick.Connect(*tap.owner, std::move(tap.call));
    return button;
}

/// A thick, glossy key.
Image& AddFace(UiParent parent, const Spot& spot, Color color, bool round) {
    Image& face = AddCard(parent, spot, color);
    // The proportions follow the height. At 60 the corner radius is 18 and the lip about 5.5; from
    // about 87 the radius stays at 26, and from 77 the lip at kLip.
    const float height = face.GetRect().Size().y;
    face.radius = round ? Image::kRound : std::min(height * 0.3f, 26.0f);
    face.outline = 3.5f;
    face.lip = std::min(kLip, height / 11);
    face.shade = 0;
    const Vec2 inset = round ? Vec2{0.2f, 0.1f} * height : Vec2{9, 8};
    // The gloss covers the upper 48% of the face, drawn in by inset.x at each side and by inset.y
    // at the top; its lower edge stays at 0.52.
    Image& gloss = AddPlate(face, {{0, 0.52f}, {1, 1}, {0, -inset.y / 2}, {-2 * inset.x, -inset.y}});
    gloss.color = kWhite.WithAlpha(0.36f);
    gloss.bottomColor = kWhite.WithAlpha(round ? 0 : 0.08f);
    gloss.radius = round ? Image::kRound : face.radius - inset.y;
    return face;
}

bool HasSign(const ButtonLook& look) { return look.picture || !look.icon.empty(); }

// A picture wins over an icon. Null comes back unless an icon was made, so ButtonParts::icon is
// unset on a button with a picture.
Ref<Icon> AddSign(UiParent parent, const Spot& spot, const ButtonLook& look) {
    if (look.picture) AddPicture(parent, spot, look.picture);
    return look.picture || look.icon.empty() ? nullptr : &AddIcon(parent, spot, look.icon);
}

/// The sign and the text stand together in the middle; the text keeps room to grow into.
void AddWording(ButtonParts& parts, const ButtonLook& look) {
    const Vec2 size = parts.face.GetRect().Size();
    // Half the lip is added to the height of the wording, to centre it on the face above the lip.
    const float raise = parts.face.lip / 2 + 1, margin = size.y * 0.2f, sign = HasSign(look) ? size.y * 0.6f : 0;
    if (look.text.empty()) {
        parts.icon = AddSign(parts.object, At({0, raise}, Vec2{sign}), look);
        return;
    }
    const TextStyle style = TextStyles::Label.Sized(std::min(size.y * 0.44f, 46.0f));
    // On a 300 by 80 button with a sign, margin is 16, sign 48, lead 55.2 and room 212.8.
    const float lead = sign * 1.15f, room = size.x - 2 * margin - lead;
    // A text 100 wide then leaves 112.8 to spare, and half of it moves the pair in to 72.4 from
    // the left, with as much left over at the right. Without a sign the label is centred by its
    // alignment instead.
    const float spare = HasSign(look) ? room - TextLayout(look.text, style.size, {room, size.y}, false).Extent().x : 0;
    const float left = margin + spare / 2;
    parts.icon = AddSign(parts.object, At(Anchor::Left, {left + sign / 2, raise}, Vec2{sign}), look);
    // The label reaches to the right margin, not just to the end of its text, so a longer text set
    // later has room.
    parts.label = AddLabel(parts.object, Stretched({left + lead, 0, margin, 2 * raise}), look.text, style,
                           HasSign(look) ? Anchor::Left : Anchor::Center);
}

ButtonParts MakeKey(Image& face, const ButtonLook& look, Tap tap) {
    // The id is read here because Bind moves it out of the tap.
    face.Object().SetName(tap.id);
    return {face.Object(), Bind(face.Object().Add<Button>(), std::move(tap), look.key), face};
}

// The text becomes a caption across the lower edge, 24 wider than the button. The sign is raised
// by the face's lip, which must be set by now.
void AddRoundWording(ButtonParts& parts, const ButtonLook& look) {
    const Vec2 size = parts.face.GetRect().Size();
    parts.icon = AddSign(parts.object, At({0, parts.face.lip / 2 + 1}, size * 0.58f), look);
    if (!look.text.empty()) {
        parts.label = AddLabel(parts.object, At(Anchor::Bottom, {0, 2}, {size.x + 24, 26}), look.text,
                               TextStyles::Small.Sized(22));
    }
    if (look.ad) parts.adBadge = AddAdBadge(parts.object);
}

Image& AddGlassDisc(UiParent parent, const Spot& spot, Color color) {
    Image& disc = AddPlate(parent, spot, color);
    disc.radius = Image::kRound;
    disc.outline = 4;
    disc.outlineColor = kWhite.WithAlpha(0.85f);
    return disc;
}

} // namespace

// Makes an existing object pressable without giving it a face.
Button& MakeButton(UiParent target, Tap tap) {
    Button& button = Bind(target.object.Add<Button>(), std::move(tap));
    button.squash = 0.95f;
    return button;
}

// The badge goes on last, over the wording.
ButtonParts AddButton(UiParent parent, const Spot& spot, const ButtonLook& look, Tap tap) {
    ButtonParts parts = MakeKey(AddFace(parent, spot, look.color, false), look, std::move(tap));
    AddWording(parts, look);
    if (look.ad) parts.adBadge = AddAdBadge(parts.object);
    return parts;
}

ButtonParts AddRoundButton(UiParent parent, const Spot& spot, const ButtonLook& look, Tap tap) {
    ButtonParts parts = MakeKey(AddFace(parent, spot, look.color, true), look, std::move(tap));
    AddRoundWording(parts, look);
    return parts;
}

ButtonParts AddActionButton(UiParent parent, const Spot& spot, const ButtonLook& look, Tap tap) {
    ButtonParts parts = MakeKey(AddGlassDisc(parent, spot, look.color.WithAlpha(0.8f)), look, std::move(tap));
    // Set before AddRoundWording, which reads the lip to place the sign.
    parts.face.lip = kLip;
    // Acts as the finger lands, not when it lifts.
    parts.button.clicksOnPress = true;
    AddRoundWording(parts, look);
    return parts;
}

ButtonParts AddCloseButton(UiParent parent, Tap tap) {
    ButtonParts parts = AddRoundButton(parent, At(Anchor::TopRight, {-16, -14}, {72, 72}),
                                       {.icon = "close", .color = Palette::Red, .key = Key::Escape}, std::move(tap));
    // The look above names an icon and no picture, so parts.icon is set.
    parts.icon->weight = 0.045f;
    return parts;
}

// Builds two whole tracks, green with the knob at the right and grey with it at the left, and
// gives them to the toggle as its two marks.
Toggle& AddSwitch(UiParent parent, const Spot& spot, bool isOn, Tap tap) {
    const BuildScope scope;
    SceneObject& object = AddGroup(parent, spot, tap.id);
    const float height = object.Get<Rect>().Size().y;
    const auto addSide = [&](bool on) -> SceneObject& {
        Image& track = AddCard(object, Stretched(Margins::All(height / 12)), on ? Palette::Green : Palette::Grey);
        track.radius = Image::kRound;
        track.lip = 0;
        // The wide margin, height - 4, is on the knob's side, so the word stands in the free part
        // of the track.
        AddLabel(track, Stretched({on ? 12 : height - 4, 0, on ? height - 4 : 12, 2}), on ? "ON" : "OFF",
                 TextStyles::Small);
        // The knob is as tall as the switch while the track is inset by a twelfth. At a height of
        // 48 it stands 4 past the track's end, flush with the switch's edge.
        AddFace(track, Inside(on ? Anchor::Right : Anchor::Left, {-height / 12, 0}, Vec2{height}), kWhite, true);
        return track.Object();
    };
    Toggle& toggle = Bind(object.Add<Toggle>(isOn), std::move(tap));
    toggle.onMark = addSide(true);
    toggle.offMark = addSide(false);
    return toggle;
}

Toggle& AddTab(UiParent parent, const Spot& spot, const ButtonLook& look, bool isOn, Tap tap) {
    const BuildScope scope;
    SceneObject& object = AddGroup(parent, spot, tap.id);
    Toggle& toggle = Bind(object.Add<Toggle>(isOn), std::move(tap), look.key);
    // Tabs under the same parent form one group, so unrelated tabs need parents of their own.
    toggle.group = parent.object;
    toggle.offMark = AddFace(object, Stretched(), Palette::Grey, false).Object();
    // The parts name the tab's own object, not the coloured face, so AddWording puts the sign and
    // text beside both faces and they stay when the marks change.
    ButtonParts parts{object, toggle, AddFace(object, Stretched(), look.color, false)};
    toggle.onMark = parts.face.Object();
    AddWording(parts, look);
    return toggle;
}

Control& AddTouchArea(UiParent parent, const Spot& spot, std::string id) {
    // The id is copied here as the object's name, and moved only on the next line.
    Control& area = AddGroup(parent, spot, id).Add<Control>();
    area.id = std::move(id);
    return area;
}

FloatingJoystick& AddJoystick(UiParent parent, std::string id) {
    // Touches count in the lower left of the parent, 40% of its width and 65% of its height; the
    // visible disc is only a part of that.
    FloatingJoystick& stick = AddGroup(parent, {{0, 0}, {0.4f, 0.65f}}, "Joystick").Add<FloatingJoystick>();
    stick.id = std::move(id);
    stick.radius = 72;
    Image& base = AddGlassDisc(stick, At(Anchor::BottomLeft, {190, 170}, {190, 190}), Palette::Ink.WithAlpha(0.28f));
    stick.base = base.GetRect();
    stick.handle = AddFace(base, Sized({92, 92}), kWhite, true).GetRect();
    return stick;
}
