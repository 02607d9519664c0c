#include "engine/particles/FlyBurst.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "game/hub/Bars.h"
#include "game/hub/HomePanel.h"
#include "game/hub/SettingPanel.h"
#include "game/hub/WinPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/ui/AdClearance.h"
#include "support/PlayTest.h"

namespace {

class CountersClearance : public PlayTest {};

/// The name of the panel that holds it: the child of the interface's root.
std::string PanelOf(SceneObject& object) {
    SceneObject* at = &object;
    while (at->Parent() && at->Parent()->Parent()) at = at->Parent();
    return at->Name();
}

bool Overlaps(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The gold and rank counters stand over every screen; no popup, with the title ribbon over its top, reaches
// under them on the flattest screen that has them in a corner.
TEST_F(CountersClearance, NoPopupReachesUnderTheCounters) {
    for (const ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
        Quit();
        settings.size = size;
        Do("until HomeItem.OnSelect:Skyvault 40");
        UIManager& ui = Game::Ui();
        const std::vector<Box2> counters{
            ui.BarPanel->txGold->Object().Parent()->Get<Rect>().PixelBounds(),
            Scenes::FindFirst<CupPanel>()->txGold->Object().Parent()->Get<Rect>().PixelBounds()};
        int popups = 0;
        for (AdClearance* popup : Scenes::FindAll<AdClearance>(Search::All)) {
            ++popups;
            // Measured as it stands when shown.
            BaseUI* panel = popup->Object().FindInParents<BaseUI>();
            if (!panel || !popup->Object().IsActive()) continue;
            panel->Show();
            Do("wait 0.6");
            std::vector<const SceneObject*> parts{&popup->Object()};
            for (const SceneObject* child : popup->Object().Children()) {
                if (child->Name() == "Ribbon") parts.push_back(child);
            }
            for (const SceneObject* part : parts) {
                for (const Box2& counter : counters) {
                    EXPECT_FALSE(Overlaps(part->Get<Rect>().PixelBounds(), counter))
                        << size.width << "x" << size.height << " " << PanelOf(popup->Object()) << " " << part->Name();
                }
            }
            panel->Hide();
            Do("wait 0.3");
        }
        EXPECT_GT(popups, 10);
    }
}

// The coins and cups that fly to the counters are seen on their way over a popup's empty parts, and pass
// behind its words, over which they would hover: the reward, the title on the ribbon.
TEST_F(CountersClearance, FlyInsPassOverPopupsAndBehindTheirWords) {
    Do("until HomeItem.OnSelect:Skyvault 40");
    UIManager& ui = Game::Ui();
    const auto middleOf = [](const Box2& box) { return Box2{box.Center() - 2.0f, box.Center() + 2.0f}; };
    const std::vector<Ref<FlyBurst>> bursts{ui.coinFlyBurst, ui.coinFlyBurstHaven, ui.cupFlyBurst};

    ui.WinPanel->txtWinGold->text = "+100";
    ui.WinPanel->Reveal();
    Do("wait 0.5");
    const Text& reward = *ui.WinPanel->txtWinGold;
    const Box2 room = reward.GetRect().PixelBounds();
    const Box2 words = reward.WordsWithin(room);
    const Box2 body = ui.WinPanel->Object().FindInChildren<AdClearance>()->Object().Get<Rect>().PixelBounds();
    ASSERT_GT(room.max.x - words.max.x, 20);
    for (const Ref<FlyBurst>& burst : bursts) {
        EXPECT_TRUE(burst->PassesBehind(middleOf(words)));
        // The words, not the room around them, nor the empty left of the body.
        EXPECT_FALSE(burst->PassesBehind({{words.max.x + 4, words.min.y}, room.max}));
        EXPECT_FALSE(
            burst->PassesBehind({{body.min.x + 8, body.Center().y - 10}, {body.min.x + 28, body.Center().y + 10}}));
    }
    ui.WinPanel->Hide();
    ui.LeaderBoardPanel->Hide();
    Do("wait 0.5");

    ui.SettingPanel->Show();
    Do("wait 0.5");
    const Text& title =
        *ui.SettingPanel->Object().FindInChildren<AdClearance>()->Object().Child("Ribbon").FindInChildren<Text>();
    const Box2 titleWords = title.WordsWithin(title.GetRect().PixelBounds());
    EXPECT_TRUE(ui.cupFlyBurst->PassesBehind(middleOf(titleWords)));
    // Nor do the words that the popup covers count, such as the mode cards' under the settings.
    const Box2 settings = ui.SettingPanel->Object().FindInChildren<AdClearance>()->Object().Get<Rect>().PixelBounds();
    Box2 cardWords;
    for (const Text* card : ui.HomePanel->Object().FindAllInChildren<Text>()) {
        const Box2 seen = card->WordsWithin(card->GetRect().PixelBounds());
        if (!card->text.empty() && settings.Contains(seen.min) && settings.Contains(seen.max)) cardWords = seen;
    }
    ASSERT_GT(cardWords.Size().x, 0);
    EXPECT_FALSE(ui.cupFlyBurst->PassesBehind(middleOf(cardWords)));
    ui.SettingPanel->Hide();
    Do("wait 0.5");
    EXPECT_TRUE(ui.cupFlyBurst->PassesBehind(middleOf(cardWords)));
}

} // namespace
