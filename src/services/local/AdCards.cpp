/*
 * Builds the game's own ads from code: a card over the whole screen, a banner and a rectangle.
 * Small helpers add plates, labels and icons to scene objects, and each builder puts them together
 * under a canvas that outlives scene changes. The inline ads sit in an InlineFrame, which works
 * out its place and scale again in each late update. The card's progress moves just when
 * ShowProgress is given the elapsed time.
 */
#include "services/local/AdCards.h"

#include <fmt/core.h>

#include "engine/platform/Screen.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kInlineOrder = 29000;
// Must stay above kInlineOrder, so that an open card covers the inline ads.
constexpr int kCardOrder = 30000;
constexpr Color kInk = Color::Hex(0x1D2350);
constexpr Color kMarkYellow = Color::Hex(0xFFD23F);
constexpr Color kCollectGreen = Color::Hex(0x4CCB4F);

SceneObject& NewCanvas(std::string name, int sortingOrder) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.KeepAcrossScenes();
    root.Add<Rect>();
    root.Add<Canvas>().sortingOrder = sortingOrder;
    return root;
}

SceneObject& At(SceneObject& parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    return Rect::Create(parent, "Part").Place(anchor, offset, size).Object();
}

SceneObject& Inside(SceneObject& parent, Margins margins = {}) {
    return Rect::Create(parent, "Part").Fill(margins).Object();
}

Image& Plate(SceneObject& object, Color color, float radius) {
    Image& image = object.Add<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

// A template because both Text and Icon have these fields. It returns its argument so that a
// caller can still change a value, as Picture does to thin the outline.
template <class T> T& Outlined(T& letters) {
    letters.outline = 0.08f;
    letters.shadow = 0.06f;
    letters.outlineColor = kInk;
    return letters;
}

Text& Label(SceneObject& object, std::string words, float size, Vec2 alignment = Anchor::Center) {
    Text& text = object.Add<Text>();
    text.text = std::move(words);
    text.fontSize = size;
    text.alignment = alignment;
    return text;
}

void AdMark(SceneObject& object, float letterSize) {
    Plate(object, kMarkYellow, letterSize * 0.4f);
    Text& word = Label(Inside(object), "AD", letterSize);
    word.color = kInk;
}

/// The mode's picture, or else its icon, in a white frame.
void Picture(SceneObject& object, const HouseAd& ad, float border) {
    // The inner radius is the outer one less the border, which keeps the frame evenly wide round
    // the corners: a border of 10 gives 40 outside and 30 inside.
    Plate(object, kWhite, border * 4).shadow = border;
    Image& picture =
        Plate(Inside(object, Margins::All(border)), ad.picture ? kWhite : ad.color.Lighter(0.45f), border * 3);
    picture.texture = ad.picture;
    picture.fit = Image::Fit::Cover;
    if (ad.picture) return;
    // With no picture, the plate runs from a lighter tone to the ad's own colour behind the icon.
    picture.bottomColor = ad.color;
    Icon& icon = Outlined(Rect::Create(object, "Icon").Fill({}, Vec2{0.18f}, Vec2{0.82f}).Object().Add<Icon>(ad.icon));
    icon.outline = icon.shadow = 0.03f;
}

Button& CardButton(SceneObject& object, std::string id, Color color, float radius,
                   const std::function<void()>& onClick) {
    Image& face = Plate(object, color, radius);
    face.outline = 4;
    face.lip = 7;
    Button& button = object.Add<Button>();
    button.id = std::move(id);
    button.onClick.Connect(button, onClick);
    return button;
}

// Canvas units in one density-independent unit: a density of 3 with 1.5 pixels to the canvas unit
// gives 2.
float UnitsPerDp() { return Screen::Density() / Canvas::PixelsPerUnit(); }

/// Keeps an inline ad at its place and its size in density-independent units as the screen changes.
class InlineFrame final : public Component {
public:
    void Arrange() {
        // The rect's size stays in density-independent units, and this scale turns it and its
        // contents into canvas units.
        const float scale = UnitsPerDp();
        Rect& rect = Object().Get<Rect>();
        Object().SetLocalScale({scale, scale, 1});
        // A spanning ad takes the screen's width in the same units: 1200 pixels at density 3 make
        // 400.
        rect.size = {spansScreen ? Screen::Width() / Screen::Density() : size.x, size.y};
        const Vec2* corner = std::get_if<Vec2>(&place);
        rect.anchorMin = rect.anchorMax = rect.pivot =
            corner ? Anchor::TopLeft : PointOf(std::get<ScreenAnchor>(place));
        // A point counts y downwards from the top left while the canvas counts it upwards, hence
        // the minus: {50, 75} at scale 2 becomes {100, -150}. An anchored ad needs no offset,
        // since its pivot equals its anchor.
        rect.SetAnchoredPosition(corner ? *corner * Vec2{scale, -scale} : Vec2{});
    }

    AdPlace place;
    Vec2 size;
    bool spansScreen = false;

private:
    void OnLateUpdate() override { Arrange(); }

    static Vec2 PointOf(ScreenAnchor anchor) {
        // The anchor's value is the index, so this order must follow that of ScreenAnchor; at()
        // throws for a value past the end.
        const std::array points{Anchor::TopLeft, Anchor::Top,        Anchor::TopRight, Anchor::Center,     Anchor::Left,
                                Anchor::Right,   Anchor::BottomLeft, Anchor::Bottom,   Anchor::BottomRight};
        return points.at(std::size_t(anchor));
    }
};

// The frame keeps a default place until InlineAds::Move gives it one.
InlineFrame& NewInline(std::string name, Vec2 size) {
    Rect& safe = Rect::Create(NewCanvas(std::move(name), kInlineOrder), "SafeArea");
    safe.insideSafeArea = true;
    InlineFrame& frame = Rect::Create(safe.Object(), "Frame").Object().Add<InlineFrame>();
    frame.size = size;
    return frame;
}

void InlinePlate(SceneObject& object, const HouseAd& ad) {
    Image& plate = Plate(object, ad.color, 10);
    plate.shade = 0.3f;
    plate.outline = 2;
}

} // namespace

// Both buttons call the same onClose, which is not told which was pressed, and the card does not
// remove itself. Without paysReward, countdown and collect stay unset.
AdCard& AdCard::Open(const HouseAd& ad, bool paysReward, const std::function<void()>& onClose) {
    const BuildScope scope;
    SceneObject& root = NewCanvas("AdCard", kCardOrder);
    AdCard& card = root.Add<AdCard>();
    Image& sheet = Plate(Inside(root), ad.color, 0);
    sheet.bottomColor = Lerp(ad.color, kInk, 0.6f);
    // Keeps touches on the card from reaching what lies under it.
    sheet.takesTouches = true;

    Rect& safe = Rect::Create(root, "SafeArea");
    safe.insideSafeArea = true;
    SceneObject& page = safe.Object();
    AdMark(At(page, Anchor::TopLeft, {78, -60}, {84, 52}), 34);

    card.picture = At(page, Anchor::Center, {-300, 20}, {480, 400});
    Picture(*card.picture, ad, 10);
    Label(At(page, Anchor::Center, {290, 170}, {560, 44}), "Also in Blockabout", 32, Anchor::Left);
    Outlined(Label(At(page, Anchor::Center, {290, 90}, {560, 110}), ad.title, 88, Anchor::Left));
    Label(At(page, Anchor::Center, {290, -60}, {560, 160}), ad.pitch, 42, Anchor::TopLeft).wrap = true;

    SceneObject& track = At(page, Anchor::Bottom, {0, 56}, {560, 24});
    Plate(track, kInk.WithAlpha(0.6f), Image::kRound);
    card.progress = Plate(Inside(track, Margins::All(4)), kMarkYellow, Image::kRound);
    card.progress->fillAmount = 0;

    SceneObject& close = At(page, Anchor::TopRight, {-72, -68}, {80, 80});
    CardButton(close, "AdCard.Close", kWhite, Image::kRound, onClose).keys = {Key::Escape};
    Inside(close, {14, 11, 14, 17}).Add<Icon>("close").color = kInk;

    if (paysReward) {
        // Hangs on the track, so hiding the track hides the countdown with it.
        card.countdown = Outlined(Label(At(track, Anchor::Center, {0, 48}, {560, 48}), "", 36));
        // Shares the bottom of the page with the track and starts hidden; ShowProgress swaps the
        // two.
        card.collect = At(page, Anchor::Bottom, {0, 84}, {380, 96}).SetActive(false);
        CardButton(*card.collect, "AdCard.Collect", kCollectGreen, 28, onClose).keys = {Key::Space, Key::Enter};
        Outlined(Label(Inside(*card.collect, {20, 6, 20, 14}), "Collect reward", 42));
    }
    return card;
}

void AdCard::ShowProgress(float seconds, float length) {
    constexpr float kPopSeconds = 0.35f;
    // OutBack overshoots before it settles, so the blend is unclamped to let the picture grow past
    // full size for a moment. Clamping the time holds it at 1 after kPopSeconds.
    const float pop = LerpUnclamped(0.8f, 1.0f, Eased(Ease::OutBack, Clamp01(seconds / kPopSeconds)));
    // The tilt sways between 2 and 4 degrees.
    picture->SetLocalScale({pop, pop, 1}).SetLocalEuler({0, 0, 3 + std::sin(seconds * 2)});
    // The length must be above zero. At 7.5 of 30 seconds the bar is a quarter full.
    progress->fillAmount = Clamp01(seconds / length);
    if (!collect) return;
    // Rounding up means the count doesn't reach 0 while time is left: 22.5 seconds read as 23, and
    // the last half second as 1.
    countdown->text = fmt::format("Reward in {}", int(std::ceil(length - seconds)));
    // The bar's parent is the track. The two conditions are opposites, so the button appears in
    // the same call that hides the track.
    progress->Object().Parent()->SetActive(seconds < length);
    collect->SetActive(seconds >= length);
}

SceneObject& InlineAds::Banner(const HouseAd& ad, const BannerLook& look) {
    const BuildScope scope;
    InlineFrame& frame = NewInline("AdBanner", kBannerSize);
    // Widens just the frame and its background; the body keeps kBannerSize in the middle.
    frame.spansScreen = look.isAdaptive;
    // A fully transparent background gets no plate at all.
    if (look.background.a > 0) Plate(frame.Object(), look.background, 0);
    SceneObject& body = At(frame.Object(), Anchor::Center, {}, kBannerSize);
    InlinePlate(body, ad);
    Outlined(At(body, Anchor::Left, {28, 0}, {34, 34}).Add<Icon>(ad.icon)).outline = 0.05f;
    Outlined(Label(At(body, Anchor::Left, {164, 9}, {220, 24}), ad.title, 20, Anchor::Left));
    Label(At(body, Anchor::Left, {184, -12}, {260, 16}), ad.pitch, 12, Anchor::Left);
    AdMark(At(body, Anchor::TopRight, {-21, -15}, {28, 18}), 12);
    return body.Root();
}

SceneObject& InlineAds::Rectangle(const HouseAd& ad) {
    const BuildScope scope;
    SceneObject& body = NewInline("AdRectangle", kMRECSize).Object();
    InlinePlate(body, ad);
    Picture(At(body, Anchor::Top, {0, -80}, {190, 130}), ad, 4);
    Outlined(Label(At(body, Anchor::Bottom, {0, 78}, {270, 40}), ad.title, 32));
    Label(At(body, Anchor::Bottom, {0, 34}, {270, 44}), ad.pitch, 17).wrap = true;
    AdMark(At(body, Anchor::TopLeft, {27, -21}, {36, 24}), 16);
    return body.Root();
}

// The object must come from Banner or Rectangle, as the frame is used without a null check; Move
// needs the same.
Box2 InlineAds::Bounds(const SceneObject& shown) {
    return shown.FindInChildren<InlineFrame>()->Object().Get<Rect>().PixelBounds();
}

void InlineAds::Move(SceneObject& shown, const AdPlace& place) {
    InlineFrame& frame = *shown.FindInChildren<InlineFrame>();
    frame.place = place;
    // Applies the place at once, so Bounds need not wait for the next late update.
    frame.Arrange();
}
