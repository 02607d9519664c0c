/*
 * Builds the buttons and signs that the modes share, each from a widget, a fixed look and a spot.
 * Most are plain buttons wired to the caller's tap. A booster button also gets its own component
 * and a countdown ring, linked so that the tap starts the ad and the ring ends the booster.
 */
#include "game/ui/Hud.h"

#include "engine/base/EnumNames.h"
#include "engine/scene/ObjectTemplate.h"

namespace {

// Plays on each activation. The old tween is killed first, so a sign shown again in mid-pop starts
// over from 0.3 of its size. The real clock keeps it moving while game time is slowed or stopped.
class PopIn final : public Component {
    void OnEnable() override {
        Tween::Kill(Object());
        Tweens().Scale(Object().SetLocalScale(0.3f), 1, 0.3f).SetEase(Ease::OutBack).SetClock(Clock::Real);
    }
};

// A type without a case of its own gets the look of the wings.
ButtonLook LookOf(BoosterType type) {
    switch (type) {
    case BoosterType::jetpack: return {.text = "Jetpack", .icon = "rocket", .color = Palette::Orange};
    case BoosterType::shield: return {.text = "Shield", .icon = "shield", .color = Palette::Blue};
    case BoosterType::doubleUp: return {.text = "x2 Jump", .icon = "chevron-double-up", .color = Palette::Teal};
    case BoosterType::speedUp: return {.text = "Speed", .icon = "flash", .color = Palette::Gold};
    case BoosterType::Spring: return {.text = "Spring", .icon = "arrow-up-bold", .color = Palette::Green};
    case BoosterType::WildGrowth: return {.text = "Giant", .icon = "arrow-expand-all", .color = Palette::Pink};
    case BoosterType::Umbrella: return {.text = "Float", .icon = "umbrella", .color = Palette::Pink};
    default: return {.text = "Wings", .icon = "airplane", .color = Palette::Blue};
    }
}

} // namespace

// Each index steps 88 to the left: 0 stands at -56, 1 at -144 and 2 at -232.
Spot HudSpot::Menu(int index) { return At(Anchor::TopRight, {-56 - 88 * index, -52}, kRoundButtonSize); }
// Far enough apart that a caption stays clear of the ad mark of the button below it.
Spot HudSpot::Offer(int index) { return At(Anchor::TopLeft, {64, -140 - 128 * index}, {84, 84}); }

ButtonParts AddSettingsButton(UiParent hud, Tap tap) {
    return AddRoundButton(hud, HudSpot::Menu(0), {.icon = "settings", .color = Palette::Blue, .key = Key::Escape}, tap);
}

ButtonParts AddShopButton(UiParent hud, Tap tap) {
    return AddRoundButton(hud, HudSpot::Menu(1), {.icon = "tshirt-crew", .color = Palette::Pink}, tap);
}

ButtonParts AddLeaderBoardButton(UiParent hud, Tap tap) {
    return AddRoundButton(hud, HudSpot::Menu(2), {.icon = "trophy", .color = Palette::Orange}, tap);
}

ButtonParts AddJumpButton(UiParent hud, Tap tap) {
    return AddActionButton(hud, HudSpot::Jump, {.text = "Jump", .icon = "arrow-up-bold", .color = Palette::Blue}, tap);
}

// The group at the spot carries the BtnBooster; the visible button fills it as a child, and the
// ring lies over that button.
BtnBooster& AddBoosterButton(UiParent hud, const Spot& spot, BoosterType type) {
    // The button wakes only once its countdown is linked.
    const BuildScope scope;
    SceneObject& object = AddGroup(hud, spot, std::string(EnumName(type)));
    auto& booster = object.Add<BtnBooster>();
    booster.BoosterType = type;
    ButtonLook look = LookOf(type);
    // The countdown below takes this badge as its rewardIcon, so the button must have one.
    look.ad = true;
    const ButtonParts button = AddRoundButton(
        object, Stretched(), look, {fmt::format("BtnBooster.OnUse:{}", EnumName(type)), booster, &BtnBooster::OnUse});

    Image& ring = AddCooldown(button.object);
    // The ring stays hidden until TimeCD::SetInfo activates it.
    auto& countdown = ring.Object().SetActive(false).Add<TimeCD>();
    countdown.img = ring;
    countdown.rewardIcon = button.adBadge;
    booster.timeCountDown = countdown;
    return booster;
}

Text& AddSign(UiParent hud, std::string text, Color color) {
    Text& sign = AddLabel(hud, At({0, 110}, {900, 170}), std::move(text), TextStyles::Huge.Tinted(color));
    // Hidden before PopIn is added, so the first pop comes when a mode shows the sign.
    sign.Object().SetActive(false).Add<PopIn>();
    return sign;
}
