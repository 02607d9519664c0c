// The leaderboard on screen, in two views of one panel: a list beside the win panel, which plays the
// rank-up, and a popup over a dimmed screen, opened from the home screen and every mode's HUD. The rows
// belong to LeaderBoardManager; the items only show them, and stay between displays.
#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "framework/ui/BaseUI.h"
#include "game/leaderboard/LeaderBoardManager.h"

class Image;
class LayoutGroup;
class Rect;
class ScrollView;
class Text;

/// One row of a list.
class LeaderBoardItem final : public Component {
public:
    /// Shows the row: its rank as a number, or as a medal for the first three.
    void SetInfo(LeaderboardRow row, TexturePtr flag);

    int Rank() const { return rank; }
    bool IsPlayer() const { return entry && entry->isPlayer; }

    Ref<Image> nationImage;
    Ref<Text> cupPointText, nameText, rankText;
    Ref<Rect> rect;
    Ref<SceneObject> Rank1Image, Rank2Image, Rank3Image;
    Ref<SceneObject> playerIndicator;
    LeaderboardRow entry;
    int rank = 0;
};

class LeaderBoardPanel final : public BaseUI {
public:
    using ItemList = std::vector<Ref<LeaderBoardItem>>;

    /// Opens the popup, over a dimmed screen.
    void ShowBG();
    /// Opens the list beside the win panel, and takes up the cups that the profile has gained.
    void HideBG();
    void Hide();
    void ShowLeaderboard1();
    void ShowLeaderboard2();
    void SetInfoForSecondPanel();
    /// Refreshes the first view.
    void SetInfo();
    /// Makes `list` as long as the board, in `container`, and fills it.
    void UpdateItemsInfo(ItemList& list, Rect& container);
    void UpdatePlayerCupPoints(int newCupPoints);
    /// Flies the player's row up to its new place in the first view. A second call while one runs is dropped.
    void AnimatePlayerRankChange(int oldRank, int newRank);
    Sequence ScrollToPlayer();
    Sequence ScrollToPlayerInPanel(ItemList LeaderBoardPanel::*list, Ref<ScrollView> scroll);
    /// Puts the list at the player's row at once, so that a board that opens shows it from its first frame.
    void JumpToPlayer(const ItemList& shown, ScrollView& scroll);
    /// The scroll's position, 1 at the top, that brings that item to the bottom of the view.
    float CalculateScrollPosition(int playerIndex, const ItemList& list, const ScrollView& scroll,
                                  const Rect& container) const;

    Ref<SceneObject> leaderboardPanel1, leaderboardPanel2;
    bool isShowingFirstPanel = true;
    Ref<Rect> itemsContainer;
    Ref<ScrollView> scrollRect;
    Ref<LayoutGroup> grid;
    /// Inactive; every item is a copy of it.
    Ref<LeaderBoardItem> itemTemplate;
    Ref<Rect> itemsContainer2;
    Ref<ScrollView> scrollRect2;
    ItemList items2;
    Ref<LeaderBoardManager> leaderboardManager;
    ItemList items;
    Ref<LayoutGroup> grid2;
    bool isAnimatingRankChange = false;
    Ref<SceneObject> xbutton;
    /// Carries the player over the first view's list while it climbs.
    Ref<LeaderBoardItem> externalPlayerItem;
    float rankUpAnimationDuration = 1.5f;
    Ease rankUpAnimationEase = Ease::OutBack;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnInAnimationStart() override;
    void Open(bool dimmed);
    void UpdateLeaderboardOnShow();
    void RefreshActiveView();
    void RankUpAnimation(int newRank);
    Sequence FinishRankChange();
    Sequence ResizeContent();
    void SizeContent();
    /// The cups that reached the profile without the board, such as those of the outfit shop.
    void SyncCups();

    Tween climbing;
};

void BuildLeaderBoard(UIManager& ui, SceneObject& root);
