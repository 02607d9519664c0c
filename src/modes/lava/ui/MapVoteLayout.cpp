/*
 * Builds the map vote popup: a row of three cards, each with an entry component whose links are
 * filled in here, and a close button. Pictures, names and votes stay blank or zero until the panel
 * deals the maps. The number of bots that vote is read once, at building, and each deal splits
 * that number.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/GameConfig.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/ui/Panels.h"
#include "game/ui/Widgets.h"
#include "modes/lava/LMConfig.h"
#include "modes/lava/ui/LMMapRandom.h"

namespace LavaMode {

namespace {

constexpr Vec2 kEntrySize{300, 380};
constexpr Vec2 kPictureSize{268, 200};

/// A card with the map's picture and name, its votes, and the button that votes for it.
MapSelector& AddEntry(SceneObject& row, int slot) {
    Image& card = AddCard(row, Sized(kEntrySize));
    auto& entry = card.Object().Add<MapSelector>();
    // The plate is 276 by 208 behind a picture of 268 by 200, which leaves a rim of 4 on each
    // side.
    AddPlate(card, At(Anchor::Top, {0, -116}, kPictureSize + Vec2{8, 8}), Palette::Well);
    entry._avt = AddPicture(card, At(Anchor::Top, {0, -116}, kPictureSize));
    entry._name = AddLabel(card, At(Anchor::Top, {0, -244}, {280, 44}), "", TextStyles::Label.Sized(32));
    SceneObject& votes = AddGroup(card, At(Anchor::Bottom, {-70, 56}, {120, 56}), "Votes");
    AddPlate(votes, Stretched(), Palette::Well);
    AddIcon(votes, At(Anchor::Left, {28, 0}, {36, 36}), "account-multiple", Palette::Blue);
    entry._txtVote = AddLabel(votes, At({20, 0}, {60, 48}), "0", TextStyles::Label);
    entry._btnVote = AddButton(card, At(Anchor::Bottom, {66, 56}, {136, 70}), {.text = "VOTE", .color = Palette::Green},
                               fmt::format("MapSelector.Vote:{}", slot))
                         .button;
    return entry;
}

} // namespace

void BuildMapVotePanel(UIManager& ui) {
    auto& panel = AddPopupPanel<LMMapRandom>(ui, "LMMapRandom");
    ui._lmRandomMap = panel;
    panel._totalEnemy = Game::Config().LMConfig->VoteBots();
    SceneObject& body = AddPopup(panel, "VOTE FOR A MAP", {1040, 540}, Palette::Orange).body;
    // Three cards of 300 take 900 of the row's 980, leaving 80 for the space between and around
    // them.
    LayoutGroup& row = AddRow(body, At({0, -14}, {980, kEntrySize.y}), 24);
    // The slot number keeps the ids of the three vote buttons apart.
    panel._map1 = AddEntry(row.Object(), 1);
    panel._map2 = AddEntry(row.Object(), 2);
    panel._map3 = AddEntry(row.Object(), 3);
    panel._btnBack = AddCloseButton(body, "LMMapRandom.HidePanel").object;
}

} // namespace LavaMode
