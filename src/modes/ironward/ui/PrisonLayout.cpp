// How the prison's HUD and popups look. They are the hub's: built once, below its registry.
#include "modes/ironward/ui/PrisonLayout.h"
#include "engine/tween/TweenAnimation.h"
#include "game/camera/TouchField.h"
#include "game/player/OutfitIcon.h"
#include "game/ui/Hud.h"
#include "game/ui/Panels.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/ui/ButtonController.h"
#include "modes/ironward/ui/PrisonPopups.h"
#include "modes/ironward/ui/TimeMap.h"

namespace Lockbreak_reskin {

namespace {

// Used for the badges of things carried and for the two faces on the boss bar, so a new size has
// to suit both. Their icons keep a margin of 10 on each side, which leaves 44 by 44 for the
// picture.
const Vec2 kIconSize{64, 64};
/// The escape's checkpoints, for the share of it that each one marks.
constexpr int kCheckpoints = 26;

// Under the ribbon, where the hub's end panels keep theirs.
template <class Panel> void AddHomeButton(SceneObject& body, Panel& panel, const char* id) {
    // Panel can be any type with a SettingButton method, and one without it fails to compile here.
    // The caller passes the id because several popups carry this button, and each passes one that
    // starts with its own name.
    AddRoundButton(body, At(Anchor::TopLeft, {56, -100}, kRoundButtonSize), {.icon = "home", .color = Palette::Orange},
                   {id, panel, &Panel::SettingButton});
}

// Every button made here lands on the same HUD spot. Ladder, Drop and Open therefore cover one
// another if two of them are active at once, and whatever shows one has to hide the others.
ButtonParts SecondAction(SceneObject& hud, std::string text, std::string_view icon, Color color, Tap tap) {
    return AddActionButton(hud, HudSpot::SecondAction, {.text = std::move(text), .icon = icon, .color = color},
                           std::move(tap));
}

/// A round badge in the row of things carried, hidden until the player has it.
Ref<SceneObject> AddCarried(SceneObject& row, std::string_view icon, Color color) {
    // The plate is the parent of the icon, so switching the plate's object on or off takes the
    // icon with it. That object is what the caller keeps, and one SetActive on it is enough to
    // show the badge.
    Image& badge = AddPlate(row, Sized(kIconSize), color);
    AddIcon(badge, Stretched({10, 10, 10, 10}), icon);
    badge.Object().SetActive(false);
    return badge.Object();
}

// The clock component sits on the same group as its label. The link left in ui.timeMap is what
// BuildWinUi later copies, so the win popup can ask the running clock for the player's time.
void AddStatus(SceneObject& hud, UIManager& ui) {
    SceneObject& status = AddGroup(hud, HudSpot::Status, "Status");
    AddPlate(status, At({0, 0}, {190, 60}), Palette::Smoke);
    AddIcon(status, At({-60, 0}, {38, 38}), "timer", Palette::Gold);
    auto& timer = status.Add<TimeMap>();
    timer.txtTotalTime = AddLabel(status, At({18, 0}, {124, 56}), "0:00", TextStyles::Title.Sized(40));
    ui.timeMap = timer;
}

// Creates the button bar first and links it to ui, then hangs the rest of the HUD below its safe
// area. Parts that change during play are stored in fields of bar; the others, such as the sound
// and shop buttons, need no link because their taps call bar directly.
void BuildHud(UIManager& ui) {
    auto& bar = AddHudPanel<ButtonController>(ui, "ButtonController");
    ui.buttonController = bar;
    SceneObject& hud = AddSafeArea(bar);
    AddStatus(hud, ui);

    // The lambda outlives this function, yet capturing bar by reference holds: bar is itself a
    // reference, so what is captured is the panel and not a local variable.
    AddSettingsButton(hud, {"ButtonController.OnSetting", bar, [&bar] { bar.OnSetting(); }});
    AddShopButton(hud, {"ButtonController.SkinShop", bar, &ButtonController::SkinShop});
    AddLeaderBoardButton(hud, {"ButtonController.ShowLeaderBoard", bar, &ButtonController::ShowLeaderBoard});
    AddRoundButton(hud, HudSpot::Menu(3), {.text = "Sound", .icon = "music-note", .color = Palette::Teal},
                   {"ButtonController.Setting", bar, &ButtonController::Setting});
    AddRoundButton(hud, HudSpot::Menu(4), {.text = "Colors", .icon = "palette", .color = Palette::Purple},
                   {"ButtonController.Shop", bar, &ButtonController::Shop});

    bar.btJump = AddJumpButton(hud, {"ButtonController.Jump", bar, &ButtonController::Jump}).object;
    // Fruit for the bazooka, with how many are left.
    const ButtonParts shoot = AddActionButton(
        hud, HudSpot::Action, {.text = "Throw", .icon = "food-apple", .color = Palette::Red, .key = Key::E},
        {"BtnShoot.ShootFruit", bar, [&bar] { bar.btnShootFruit->ShootFruit(); }});
    // One object carries the whole throw button. bar keeps three links to it: the object itself,
    // its BtnShoot with the count, and its BtnCountDown with the cooldown ring. Hiding the object
    // hides the count and the ring as well.
    bar.btnBazoka = shoot.object;
    auto& counter = shoot.object.Add<BtnShoot>();
    Image& pill = AddPlate(shoot.object, At(Anchor::Top, {0, 6}, {70, 40}), Palette::Ink);
    counter.txBulletCount = AddLabel(pill, Stretched(), "0", TextStyles::Small.Sized(28));
    // The Throw handler above reads this field when the button is tapped, not when it is built, so
    // filling it in afterwards is early enough. Left empty, the first tap would go through an
    // unset link.
    bar.btnShootFruit = counter;
    auto& cooldown = shoot.object.Add<BtnCountDown>();
    cooldown.circle_coolDown = AddCooldown(shoot.object);
    // Going by what is stored, this is the cooldown of the same Throw button and not a second
    // button for another weapon.
    bar.btnShootRoket = cooldown;

    bar.BtnPickLadder =
        SecondAction(hud, "Ladder", "stairs", Palette::Blue,
                     {"ButtonController.OnPickLadderButtonPressed", bar, &ButtonController::OnPickLadderButtonPressed})
            .object;
    bar.BtnDropLadder = SecondAction(hud, "Drop", "arrow-down-bold", Palette::Blue,
                                     {"ButtonController.OnDropLadder", bar, &ButtonController::OnDropLadder})
                            .object;
    bar.BtnOpenBoxLaundryRoom =
        SecondAction(hud, "Open", "package-variant", Palette::Blue,
                     {"ButtonController.OnOpenBoxLaundryRoom", bar, &ButtonController::OnOpenBoxLaundryRoom})
            .object;
    // Unlike the buttons above, this one gets an id and no handler, so a tap calls nothing from
    // here. The btnJetPack component added below is the piece that belongs to holding it. The
    // object starts hidden and is kept in bar so that it can be shown later.
    const ButtonParts jetpack =
        AddActionButton(hud, At(Anchor::BottomRight, {-130, 310}, {116, 116}),
                        {.text = "Fly", .icon = "rocket", .color = Palette::Orange}, "btnJetPack.Hold");
    jetpack.object.Add<btnJetPack>();
    jetpack.object.SetActive(false);
    bar.btnJetPack = jetpack.object;

    // The jetpack offer is reachable in two ways: as an object through btnBossterJetPack and as
    // the first entry of btnBoosters, with the shield second. Both lead to the same button, so a
    // change through one shows in the other.
    BtnBooster& jetpackBooster = AddBoosterButton(hud, HudSpot::Offer(0), BoosterType::jetpack);
    bar.btnBossterJetPack = jetpackBooster.Object();
    bar.btnBoosters = {jetpackBooster, AddBoosterButton(hud, HudSpot::Offer(1), BoosterType::shield)};

    // Down the top, one band each: the counters, the things carried, the boss fight, the messages.
    LayoutGroup& carried = AddRow(hud, At(Anchor::Top, {70, -120}, {400, 70}), 12);
    // Four badges of 64 with three gaps of 12 take 292 of the row's 400. A fifth would still fit
    // at 368, but a sixth would need 444 and a wider row.
    bar.iconKey = AddCarried(carried.Object(), "key", Palette::Gold);
    bar.iconKeyCard = AddCarried(carried.Object(), "credit-card", Palette::Blue);
    bar.iconWeapon = AddCarried(carried.Object(), "silverware-spoon", Palette::Grey);
    bar.iconPickAxe = AddCarried(carried.Object(), "wrench", Palette::Orange);

    // The crosshair is built in the middle of the screen but hidden at once, so it stays out of
    // sight until something activates it through bar.center.
    bar.center = AddIcon(hud, At({0, 0}, {56, 56}), "crosshairs", Palette::Red).Object();
    bar.center->SetActive(false);
    bar.mainRaycast = AddGroup(hud, Stretched(), "MainRaycast");

    // The bands start at -120, -204 and -286, which puts them 84 and 82 apart. The row is 70 high,
    // the boss bar 72 and this one 60, so they clear one another. Making one taller means moving
    // its neighbours too.
    auto& banner = AddGroup(hud, At(Anchor::Top, {0, -286}, {900, 60}), "Notification").Add<NotificationPanel>();
    banner.txmsg = AddLabel(banner, Stretched(), "", TextStyles::Title.Sized(44));

    // The player's side against the boss's, with a face at each end.
    SceneObject& boss = AddGroup(hud, At(Anchor::Top, {0, -204}, {700, 72}), "BossBar");
    // The health component is added to the group that holds the whole bar, so hiding that one
    // object further down hides bars, faces and label together.
    auto& bossBar = boss.Add<UIHPBoss>();
    AddPlate(boss, Stretched(), Palette::Smoke);
    // The two bars are 230 wide and centred 150 either side of the middle, so they run from 35 to
    // 265 on each side. That leaves a gap of exactly 70 between them, the width of the VS label.
    bossBar.slideLeft = AddProgressBar(boss, At({-150, 0}, {230, 30}), Palette::Green);
    bossBar.slideRight = AddProgressBar(boss, At({150, 0}, {230, 30}), Palette::Red);
    // Both faces come from one loop so that they stay mirrored. At 310 from the middle, a face 64
    // wide covers 278 to 342: clear of the bar's end at 265 and inside the group's edge at 350.
    for (const auto& [x, icon, color] :
         {std::tuple{-310.0f, "account", Palette::Green}, std::tuple{310.0f, "emoticon-devil", Palette::Red}}) {
        Image& face = AddPlate(boss, At({x, 0}, kIconSize), color);
        AddIcon(face, Stretched({10, 10, 10, 10}), icon);
    }
    AddLabel(boss, At({0, 0}, {70, 60}), "VS", TextStyles::Title.Sized(34));
    boss.SetActive(false);
    bar.UihpBoss = bossBar;
}

void BuildCheckPointUi(UIManager& ui) {
    auto& panel = AddPopupPanel<CheckPointUi>(ui, "CheckPointUi");
    // This link is how the rest of the game reaches the panel through ui; the tap handlers below
    // get the panel itself.
    ui.checkPointUi = panel;
    SceneObject& body = AddPopup(panel, "CHECKPOINT!", {640, 420}, Palette::Green).body;
    AddHomeButton(body, panel, "CheckPointUi.SettingButton");
    AddIcon(body, At({0, 84}, {120, 120}), "flag-checkered", Palette::Gold);
    // Left empty because CheckPointUi::ShowText writes a new sentence here before the popup is
    // shown.
    panel.txMessage = AddLabel(body, At({0, -20}, {560, 90}), "", TextStyles::Body);
    AddButton(body, At(Anchor::Bottom, {0, 78}, kButtonSize), {.text = "GO ON", .icon = "run", .key = Key::Enter},
              {"CheckPointUi.Close", panel, &CheckPointUi::Close});
    // ShowText swaps the exact markers (n) and (100-n) for percentages. Any other spelling, even
    // with an added space, would reach the player unchanged.
    panel.sentences = {"(n) of the escape done. Only (100-n) to go!", "(n) of the way to freedom. Keep running!",
                       "Saved! (100-n) of the prison still stands between you and freedom."};
    // The share of the escape behind each checkpoint, from the cell to the helipad.
    for (int checkPoint = 0; checkPoint < kCheckpoints; ++checkPoint) {
        // The list is indexed by checkpoint number. With 26 checkpoints the divisor is 25, so each
        // step is worth 4: checkpoint 0 gives 0, 5 gives 20 and 25 gives 100. The multiplication
        // has to come first, since checkPoint / 25 in whole numbers would be 0 for all but the
        // last.
        panel.percent.push_back(float(checkPoint * 100 / (kCheckpoints - 1)));
    }
}

// The offer leads three ways: REVIVE goes through a rewarded ad, NO THANKS hands over to the lose
// popup, and the home button leaves the prison. All three handlers end up in ReviveUi::Close, so
// cleanup belongs there.
void BuildReviveUi(UIManager& ui) {
    auto& panel = AddPopupPanel<ReviveUi>(ui, "ReviveUi", PanelOrder::RoundEnd);
    ui.reviveUi = panel;
    SceneObject& body = AddPopup(panel, "CAUGHT!", {640, 440}, Palette::Pink).body;
    AddHomeButton(body, panel, "ReviveUi.SettingButton");
    AddIcon(body, At({0, 72}, {130, 130}), "shield", Palette::Blue);
    AddLabel(body, At({0, -48}, {560, 44}), "Carry on right here, with a shield!", TextStyles::Body);
    AddButton(body, At(Anchor::Bottom, {-148, 78}, kButtonSize),
              {.text = "NO THANKS", .icon = "close", .color = Palette::Grey},
              {"ReviveUi.Nothanks", panel, &ReviveUi::Nothanks});
    AddButton(body, At(Anchor::Bottom, {148, 78}, kButtonSize),
              {.text = "REVIVE", .icon = "heart", .color = Palette::Purple, .ad = true},
              {"ReviveUi.Revive", panel, &ReviveUi::Revive});
}

// Laid out like the revive offer, with the same size and button places, but its methods differ:
// closing this one also retries the player and brings the HUD back.
void BuildSkipUi(UIManager& ui) {
    auto& panel = AddPopupPanel<CheckPointSkipUi>(ui, "CheckPointSkipUi", PanelOrder::RoundEnd);
    ui.checkPointSkipUi = panel;
    SceneObject& body = AddPopup(panel, "TOO HARD?", {640, 440}, Palette::Blue).body;
    AddHomeButton(body, panel, "CheckPointSkipUi.SettingButton");
    AddIcon(body, At({0, 72}, {130, 130}), "skip-next", Palette::Gold);
    AddLabel(body, At({0, -48}, {560, 44}), "Jump ahead to the next checkpoint!", TextStyles::Body);
    AddButton(body, At(Anchor::Bottom, {-148, 78}, kButtonSize),
              {.text = "NO THANKS", .icon = "close", .color = Palette::Grey},
              {"CheckPointSkipUi.Nothank", panel, &CheckPointSkipUi::Nothank});
    AddButton(body, At(Anchor::Bottom, {148, 78}, kButtonSize),
              {.text = "SKIP", .icon = "skip-next", .color = Palette::Purple, .ad = true},
              {"CheckPointSkipUi.Skip", panel, &CheckPointSkipUi::Skip});
}

// This popup has neither a home button nor a close button. OK, or Enter, is the one way out built
// here, and it runs CanNotSkipPanel::Win, which takes the player to the cell.
void BuildCanNotSkip(UIManager& ui) {
    auto& panel = AddPopupPanel<CanNotSkipPanel>(ui, "CanNotSkipPanel", PanelOrder::RoundEnd);
    ui.canNotSkipPanel = panel;
    SceneObject& body = AddPopup(panel, "SPOTTED!", {620, 420}, Palette::Orange).body;
    AddIcon(body, At({0, 84}, {120, 120}), "flashlight", Palette::Gold);
    AddLabel(body, At({0, -24}, {540, 90}), "No skipping this part. Back to the cell!", TextStyles::Body);
    AddButton(body, At(Anchor::Bottom, {0, 78}, kButtonSize), {.text = "OK", .icon = "check", .key = Key::Enter},
              {"CanNotSkipPanel.Win", panel, &CanNotSkipPanel::Win});
}

// Reached directly or after a refused revive or skip offer, so the popups share the RoundEnd
// order. PLAY AGAIN puts the player back at the checkpoint; the home button skips that and leaves.
void BuildLoseUi(UIManager& ui) {
    auto& panel = AddPopupPanel<LoseUi>(ui, "LoseUi", PanelOrder::RoundEnd);
    ui.loseUi = panel;
    SceneObject& body = AddPopup(panel, "BUSTED!", {620, 420}, Palette::Red).body;
    AddHomeButton(body, panel, "LoseUi.SettingButton");
    AddIcon(body, At({0, 70}, {140, 140}), "emoticon-sad", Palette::Gold);
    AddLabel(body, At({0, -36}, {520, 44}), "Back to your last checkpoint.", TextStyles::Body);
    AddButton(body, At(Anchor::Bottom, {0, 78}, kButtonSize),
              {.text = "PLAY AGAIN", .icon = "refresh", .key = Key::Enter},
              {"LoseUi.PlayAgain", panel, &LoseUi::PlayAgain});
}

void BuildWinUi(UIManager& ui) {
    auto& panel = AddPopupPanel<WinUi>(ui, "WinUi", PanelOrder::RoundEnd);
    ui.winUi = panel;
    SceneObject& body = AddPopup(panel, "ESCAPED!", {600, 460}, Palette::Gold).body;
    AddHomeButton(body, panel, "WinUi.SettingButton");
    AddIcon(body, At({0, 96}, {120, 120}), "trophy", Palette::Gold);
    AddLabel(body, At({0, 4}, {400, 40}), "Your time", TextStyles::Body);
    // The 0:00 is a placeholder. WinUi::SetInfo replaces it with the clock's time when the popup
    // opens.
    panel.timeRecord = AddLabel(body, At({0, -50}, {400, 70}), "0:00", TextStyles::Huge.Sized(64));
    AddButton(body, At(Anchor::Bottom, {0, 70}, kButtonSize), {.text = "ESCAPE AGAIN", .icon = "refresh"},
              {"WinUi.Close", panel, &WinUi::Close});
    // Copies the link that AddStatus stored, so the HUD has to be built before this popup. With an
    // empty link WinUi::SetInfo would skip the time and the label would stay at 0:00.
    panel.timeMap = ui.timeMap;
}

void BuildSoundSettings(UIManager& ui, ButtonController& bar) {
    auto& panel = AddPopupPanel<SettingSoundUi>(ui, "SettingSoundUi", PanelOrder::Settings);
    bar.settingSoundUi = panel;
    SceneObject& body = AddPopup(panel, "SOUND", {560, 340}, Palette::Teal).body;
    AddCloseButton(body, {"SettingSoundUi.Close", panel, &SettingSoundUi::Close});
    // The three switches live in their own component on the popup's body, apart from the panel.
    // The panel opens, closes and stops time; this component changes the settings and their icons.
    auto& switches = body.Add<UiSettingMusic>();
    LayoutGroup& row = AddRow(body, At({0, -10}, {480, 140}), 40);
    // Builds one switch and writes its two icons straight into the component's fields through the
    // reference parameters. Both icons fill the same area of the button, so one has to be hidden
    // for the other to read clearly; UiSettingMusic::Refresh does that.
    const auto add = [&](const char* id, std::string_view on, std::string_view off, void (UiSettingMusic::*handler)(),
                         Ref<SceneObject>& onObject, Ref<SceneObject>& offObject) {
        const ButtonParts button =
            AddRoundButton(row, Sized({120, 120}), {.color = Palette::Blue}, {id, switches, handler});
        onObject = AddIcon(button.object, Stretched({24, 24, 24, 24}), on).Object();
        offObject = AddIcon(button.object, Stretched({24, 24, 24, 24}), off, Palette::Grey).Object();
    };
    add("UiSettingMusic.Music", "music-note", "music-note-off", &UiSettingMusic::Music, switches.onMusic,
        switches.offMusic);
    add("UiSettingMusic.Sfx", "volume-high", "volume-off", &UiSettingMusic::Sfx, switches.onSfx, switches.offSfx);
    add("UiSettingMusic.Vibrate", "vibrate", "cellphone", &UiSettingMusic::Vibrate, switches.onVibrate,
        switches.offVibrate);
}

void BuildWifiUi(UIManager& ui, ButtonController& bar) {
    // Besides the higher-level order, note that the link goes to bar and not to ui, as with the
    // sound, shop and rating popups.
    auto& panel = AddPopupPanel<WifiUi>(ui, "WifiUi", PanelOrder::System);
    bar.wifiUi = panel;
    // Over the hub's own notice, which shows at the same time, and hides it whole.
    SceneObject& body = AddPopup(panel, "NO CONNECTION", {640, 440}, Palette::Orange).body;
    AddIcon(body, At({0, 70}, {120, 120}), "wifi-off", Palette::Red);
    AddLabel(body, At({0, -30}, {520, 44}), "Connect to the internet to play on.", TextStyles::Body);
    // The tap runs WifiUi::Close, which returns early while the device is offline. REFRESH
    // therefore tests the connection, and the popup stays up until the test succeeds.
    AddButton(body, At(Anchor::Bottom, {0, 78}, kButtonSize), {.text = "REFRESH", .icon = "refresh"},
              {"WifiUi.Close", panel, &WifiUi::Close});
}

// The handlers light 4 or 5 stars by fixed numbers, so changing this count means changing
// RatingPanel too. An odd count also keeps one star in the exact middle.
constexpr int kStars = 5;

void BuildRating(UIManager& ui, ButtonController& bar) {
    auto& panel = AddPopupPanel<RatingPanel>(ui, "PrisonRatingPanel", PanelOrder::Rating);
    bar.ratingPanel = panel;
    SceneObject& body = AddPopup(panel, "LIKE THE ESCAPE?", {680, 380}, Palette::Blue).body;
    AddCloseButton(body, {"RatingPanel.Hide", panel, [&panel] { panel.Hide(); }});
    AddLabel(body, At({0, 86}, {600, 50}), "Tap a star to rate the prison!", TextStyles::Body);
    for (int i = 0; i < kStars; ++i) {
        // kStars / 2 is 2 in whole numbers, so the stars sit at -224, -112, 0, 112 and 224. At 104
        // wide they are 8 apart.
        const Spot spot = At({float(i - kStars / 2) * 112, -20}, {104, 104});
        const bool five = i == kStars - 1;
        // The last star has its own handler and the other four share one. The number added to
        // their id, from 1 to 4, keeps the taps apart even though they do the same thing.
        const ButtonParts star =
            AddRoundButton(body, spot, {.color = Palette::Paper},
                           five ? Tap{"RatingPanel.FiveStart", panel, &RatingPanel::FiveStart}
                                : Tap{"RatingPanel.FourStar:" + std::to_string(i + 1), panel, &RatingPanel::FourStar});
        // Two stars lie on top of each other: this dull one stays, and the gold one above it is
        // what SetStart switches. An unlit star therefore still shows its shape.
        AddIcon(star.object, Stretched({16, 16, 16, 16}), "star", Palette::Well);
        panel.stars.emplace_back(AddIcon(star.object, Stretched({16, 16, 16, 16}), "star", Palette::Gold).Object());
    }
}

// Colours and prices are matched by position. The loop in BuildShops counts the colours, so a
// colour added without a price would make it read past the end of the price list.
constexpr Color kPrisonColours[] = {Color::Hex(0xFF9330), Color::Hex(0x58D23C), Color::Hex(0x35A8FF),
                                    Color::Hex(0xA76BFF)};
// A price of 0 marks an item as a reward, which is earned through the FREE button instead of
// bought. Here that is the fourth colour.
constexpr int kPrisonPrices[] = {100, 200, 300, 0};

// Builds two linked popups: the colour shop, and the skin tone sheet that its MORE button opens.
// The sheet's CHOOSE handler uses the first panel as well, so both are built in one function.
void BuildShops(UIManager& ui, ButtonController& bar) {
    auto& panel = AddPopupPanel<ShopUi>(ui, "ShopUi", PanelOrder::Shop);
    bar.shopUi = panel;
    SceneObject& body = AddPopup(panel, "PRISON STYLE", {900, 540}, Palette::Purple).body;
    AddCloseButton(body, {"ShopUi.Close", panel, &ShopUi::Close});
    auto& controller = body.Add<ItemShopController>();
    controller.defaultTexture = Color::Hex(0xFFCFA3);
    // Four cards of 190 with three gaps of 20 take 820 of the 840 here, so a fifth card needs a
    // wider row or narrower cards.
    LayoutGroup& row = AddRow(body, At({0, 20}, {840, 300}), 20);
    for (int i = 0; i < int(std::size(kPrisonColours)); ++i) {
        Image& card = AddCard(row, Sized({190, 290}), Palette::Paper);
        auto& item = card.Object().Add<ItemShop>();
        item.id = i;
        item.coin = kPrisonPrices[i];
        item.materialTexture = kPrisonColours[i];
        item.itemType = kPrisonPrices[i] == 0 ? ItemShop::ItemType::reward : ItemShop::ItemType::buy;
        // The figure as it will look, drawn from the real model.
        AddPlate(card, At({0, 50}, {160, 160}), Palette::Well);
        AddPicture(card, At({0, 50}, {156, 156}), PaintedSkinIcon(AccessoryType::Skin, kPrisonColours[i]));
        // All four buttons of a card are placed on this one spot and linked to its item. They
        // stand for different states of the item, so one at a time is meant to be visible.
        const Spot button = At(Anchor::Bottom, {0, 50}, {160, 72});
        const std::string id = std::to_string(i);
        item.btnBuy = AddButton(card, button, {.text = std::to_string(item.coin), .picture = CoinPicture()},
                                {"ItemShop.Buy:" + id, item, &ItemShop::Buy})
                          .object;
        item.btnReward = AddButton(card, button, {.text = "FREE", .color = Palette::Purple, .ad = true},
                                   {"ItemShop.Reward:" + id, item, &ItemShop::Reward})
                             .object;
        item.btnEquip = AddButton(card, button, {.text = "WEAR", .icon = "hanger", .color = Palette::Blue},
                                  {"ItemShop.Equip:" + id, item, &ItemShop::Equip})
                            .object;
        item.btnUnequip = AddButton(card, button, {.text = "TAKE OFF", .color = Palette::Grey},
                                    {"ItemShop.Unequip:" + id, item, &ItemShop::Unequip})
                              .object;
        // Items are added in the order of their ids, so an item's id is also its place in this
        // list. Keep it that way if cards are ever sorted or left out.
        controller.itemShop.emplace_back(item);
    }
    AddButton(body, At(Anchor::Bottom, {0, 56}, {300, 72}),
              {.text = "MORE", .icon = "palette", .color = Palette::Orange},
              {"ShopUiNew.SetInfo", bar, [&bar] { bar.shopUiNew->SetInfo(); }});

    auto& stepping = AddPopupPanel<ShopUiNew>(ui, "ShopUiNew", PanelOrder::Shop + 2);
    // The MORE handler above looks this link up when tapped, which is why the button can be made
    // before the sheet exists.
    bar.shopUiNew = stepping;
    SceneObject& sheet = AddPopup(stepping, "SKIN TONE", {620, 380}, Palette::Orange).body;
    auto& wardrobe = sheet.Add<ItemShopControllerNew>();
    wardrobe.defaultTextureMaterial = Color::Hex(0xFFCFA3);
    // The first tone equals the default above and is the one highlighted at the start, so the
    // three need to change together.
    wardrobe.listTexture = {Color::Hex(0xFFCFA3), Color::Hex(0xE8A870), Color::Hex(0x96603C), Color::Hex(0x9BE8B4),
                            Color::Hex(0x9CD2FF)};
    // Five swatches of 90 with four gaps of 12 take 498 of 560. A sixth would need 600.
    LayoutGroup& swatches = AddRow(sheet, At({0, 30}, {560, 100}), 12);
    for (int i = 0; i < int(wardrobe.listTexture.size()); ++i) {
        Image& swatch = AddPlate(swatches, Sized({90, 90}), Palette::Well);
        AddPicture(swatch, Stretched(Margins::All(4)),
                   PaintedSkinIcon(AccessoryType::Face, wardrobe.listTexture[std::size_t(i)]));
        auto& entry = swatch.Object().Add<ItemShopNew>();
        entry.id = i;
        entry.imgSelect = wardrobe.listTexture[std::size_t(i)];
        entry.effectSelect = AddHighlight(swatch).Object();
        entry.effectSelect->SetActive(i == 0);
        wardrobe.listSkin.emplace_back(entry);
        // Step takes a distance, not a position, so the tap turns its index into one: with tone 1
        // shown, tapping tone 4 steps by 3, and tapping tone 1 steps by 0. The index is captured
        // by value because the loop variable is gone by the time of a tap.
        MakeButton(swatch, {"ItemShopNew.Preview:" + std::to_string(i), entry,
                            [&wardrobe, i] { wardrobe.Step(i - wardrobe.shown); }});
    }
    // One row per arrow: place, icon, step and button state. The sign of the step also picks the
    // id, and the step is copied into the handler because the row ends with its turn of the loop.
    for (const auto& [x, icon, by, state] : {std::tuple{-200.0f, "chevron-left", -1, ButtonShop::ButtonState::Left},
                                             std::tuple{200.0f, "chevron-right", 1, ButtonShop::ButtonState::Right}}) {
        const ButtonParts arrow = AddRoundButton(sheet, At(Anchor::Bottom, {x, 70}, kRoundButtonSize), {.icon = icon},
                                                 {by < 0 ? "ButtonShop.Left" : "ButtonShop.Right", wardrobe,
                                                  [&wardrobe, step = by] { wardrobe.Step(step); }});
        arrow.object.Add<ButtonShop>().buttonState = state;
        wardrobe.listButton.emplace_back(arrow.object.Get<ButtonShop>());
    }
    AddButton(sheet, At(Anchor::Bottom, {0, 70}, {220, 76}), {.text = "CHOOSE", .icon = "check"},
              {"ShopUiNew.Close", stepping, [&panel, &stepping, &wardrobe] {
                   // Both saves come before PutOnStoredLooks, so the new choice is already stored
                   // when the looks are put on. The shown index has to lie within listSkin, as it
                   // is used here without a check.
                   wardrobe.SaveData(wardrobe.shown);
                   wardrobe.listSkin[std::size_t(wardrobe.shown)]->itemState = ItemState::equip;
                   wardrobe.listSkin[std::size_t(wardrobe.shown)]->SaveData();
                   // The tone chosen goes on, under the item worn, if one is.
                   PutOnStoredLooks(panel, stepping);
                   stepping.Close();
               }});
}

} // namespace

// BuildHud has to run first. The sound, wifi, shop and rating builders are handed
// *ui.buttonController, which is unset until then, and BuildWinUi copies the clock link that the
// HUD creates.
void BuildPrisonPanels(UIManager& ui) {
    BuildHud(ui);
    BuildCheckPointUi(ui);
    BuildReviveUi(ui);
    BuildSkipUi(ui);
    BuildCanNotSkip(ui);
    BuildLoseUi(ui);
    BuildWinUi(ui);
    BuildSoundSettings(ui, *ui.buttonController);
    BuildWifiUi(ui, *ui.buttonController);
    BuildShops(ui, *ui.buttonController);
    BuildRating(ui, *ui.buttonController);
}

} // namespace Lockbreak_reskin
