#pragma once

#include "framework/ui/BaseUI.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"

class LeaderBoardManager final : public Component {
public:
    void AddPlayerCups(int cups) { Game::Profile().AddCupPoint(cups); }
};

class LeaderBoardPanel final : public BaseUI {
public:
    void ShowBG() {}
    void HideBG() {}
    Ref<LeaderBoardManager> leaderboardManager;
};

inline void BuildLeaderBoard(UIManager& ui, SceneObject& root) {
    ui.LeaderBoardPanel = AddPanel<LeaderBoardPanel>(ui.Object(), "LeaderBoardPanel");
    ui.LeaderBoardPanel->leaderboardManager = root.Add<LeaderBoardManager>();
}
