#include "engine/particles/FlyBurst.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "game/hub/Bars.h"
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

// The coins and cups that fly to the counters pass behind a popup, over whose words they would hover.
TEST_F(CountersClearance, FlyInsPassBehindPopups) {
    Do("until HomeItem.OnSelect:Skyvault 40");
    UIManager& ui = Game::Ui();
    for (const Ref<FlyBurst>& burst : {ui.coinFlyBurst, ui.coinFlyBurstHaven, ui.cupFlyBurst}) {
        ASSERT_TRUE(burst->isCovered);
    }
    const Box2 words = ui.WinPanel->txtWinGold->GetRect().PixelBounds();
    const Box2 ribbon =
        ui.SettingPanel->Object().FindInChildren<AdClearance>()->Object().Child("Ribbon").Get<Rect>().PixelBounds();
    EXPECT_FALSE(AdClearance::Covers(words));
    ui.WinPanel->Reveal();
    ui.SettingPanel->Show();
    Do("wait 0.5");
    EXPECT_TRUE(AdClearance::Covers(words));
    EXPECT_TRUE(AdClearance::Covers(ribbon));
    ui.WinPanel->Hide();
    ui.LeaderBoardPanel->Hide();
    ui.SettingPanel->Hide();
    Do("wait 0.5");
    EXPECT_FALSE(AdClearance::Covers(words));
    EXPECT_FALSE(AdClearance::Covers(ribbon));
}

} // namespace
