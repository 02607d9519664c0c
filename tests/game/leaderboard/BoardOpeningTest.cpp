#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/hub/WinPanel.h"
#include "game/leaderboard/LeaderBoardPanel.h"
#include "support/PracticeMode.h"

namespace {

using BoardOpening = PracticeTest;

// The board beside the win panel, and the popup, open on the player's row: not on the rivals at the top of
// their list, from which they would then scroll.
TEST_F(BoardOpening, TheBoardShowsThePlayersRowFromItsFirstFrame) {
    Running();
    Enter();
    LeaderBoardPanel& board = *Game::Ui().LeaderBoardPanel;
    const auto playerInView = [](const LeaderBoardPanel::ItemList& items, const ScrollView& scroll) {
        const Box2 view = scroll.GetRect().PixelBounds();
        for (const Ref<LeaderBoardItem>& item : items) {
            if (!item->IsPlayer()) continue;
            const Box2 row = item->Object().Get<Rect>().PixelBounds();
            return row.min.y >= view.min.y - 1 && row.max.y <= view.max.y + 1;
        }
        return false;
    };
    Game::Ui().WinPanel->SetInfo(GameType::HideAndSeek, 100);
    for (int frame = 0; frame < 10; ++frame) {
        Do("wait 0.0167");
        EXPECT_TRUE(playerInView(board.items, *board.scrollRect)) << frame;
    }
    Game::Ui().WinPanel->Dismiss();
    board.Hide();
    Do("wait 1");
    board.ShowBG();
    for (int frame = 0; frame < 10; ++frame) {
        Do("wait 0.0167");
        EXPECT_TRUE(playerInView(board.items2, *board.scrollRect2)) << frame;
    }
}

} // namespace
