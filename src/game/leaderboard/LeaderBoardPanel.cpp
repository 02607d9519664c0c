/*
 * Fills two scrolling lists with the manager's rows and animates the player's climb. Opening
 * either view refills its list through UpdateItemsInfo, which clones or destroys items until there
 * is one for each row, and then brings the player's item into sight. HideBG also compares the
 * player's rank before and after SyncCups and hands a better one to AnimatePlayerRankChange. Some
 * steps run as sequences that wait for a later frame, so code that needs the content's height at
 * once calls SizeContent itself. During a climb the grid is off and the player's item hidden,
 * until the climb's OnComplete restores them.
 */
#include "game/leaderboard/LeaderBoardPanel.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/manager/Game.h"
#include "services/ads/AdManager.h"

namespace {

constexpr int kMedals = 3;
constexpr float kScrollSeconds = 0.5f;
/// As much as the room allows: the lifted row stays inside its sheet's frame and on the screen.
constexpr float kLiftedScale = 1.5f;
constexpr Ease kLiftEase = Ease::OutBack;
/// Units inside the sheet's edge, where its frame is drawn.
constexpr float kSheetFrame = 6;
constexpr float kLiftSeconds = 0.3f;
constexpr float kSettleShare = 0.7f;
/// From this rank on the player climbs to its own row, which the lifted copy covers.
constexpr int kClimbsInPlaceFrom = 900;

const Margins& PaddingOf(const Rect& container) {
    // Static because the function returns a reference, which has to outlive the call when the
    // container has no layout.
    static const Margins kNone;
    const LayoutGroup* layout = container.Object().Find<LayoutGroup>();
    return layout ? layout->padding : kNone;
}

float SpacingOf(const Rect& container) {
    const LayoutGroup* layout = container.Object().Find<LayoutGroup>();
    return layout ? layout->spacing : 0;
}

/// How far the ease goes at most, where 1 is its end.
float PeakOf(Ease ease) {
    constexpr int kSamples = 100;
    // Starting from 1 keeps the result at 1 or more, so an ease that never overshoots leaves the
    // division in RoomToGrow without effect.
    float peak = 1;
    for (int i = 1; i < kSamples; ++i) peak = std::max(peak, Eased(ease, float(i) / kSamples));
    return peak;
}

/// The scale to which the row may grow about its centre, going past it as `ease` does, and still lie
/// inside its parent's frame and on the screen.
float RoomToGrow(const Rect& row, Ease ease) {
    const Rect& sheet = *row.Parent();
    const Box2 inside = sheet.LocalBox();
    const Box2 room = Box2{sheet.ToPixels(inside.min + kSheetFrame), sheet.ToPixels(inside.max - kSheetFrame)}.Within(
        {{}, Screen::Size()});
    const Box2 own = row.PixelBounds();
    // For each axis, the scale at which the row would touch the nearer edge: a centre 72 pixels
    // from the edge and a half height of 50 give 1.44. The smaller axis decides.
    const Vec2 reach = glm::min(own.Center() - room.min, room.max - own.Center()) / (own.Size() / 2.0f);
    // The ease stretches the growth beyond 1, not the whole scale. With a reach of 1.44 and a peak
    // of 1.1 the result is 1 + 0.44 / 1.1 = 1.4, and at its peak the row stands at 1 + 0.4 * 1.1 =
    // 1.44, just at the edge. A row already past the edge gives less than 1, which the caller
    // clamps.
    return 1 + (std::min(reach.x, reach.y) - 1) / PeakOf(ease);
}

} // namespace

void LeaderBoardItem::SetInfo(LeaderboardRow row, TexturePtr flag) {
    entry = std::move(row);
    rank = entry->rank;
    nameText->text = entry->playerName;
    cupPointText->text = std::to_string(entry->cupPoints);
    rankText->text = std::to_string(rank);
    nationImage->texture = std::move(flag);
    // The player's own item goes without the flag and carries the indicator instead. Items are
    // reused for other rows, so each switch is set both ways.
    nationImage->Object().SetActive(!entry->isPlayer);
    rankText->Object().SetActive(rank > kMedals);
    Rank1Image->SetActive(rank == 1);
    Rank2Image->SetActive(rank == 2);
    Rank3Image->SetActive(rank == 3);
    playerIndicator->SetActive(entry->isPlayer);
}

void LeaderBoardPanel::OnCreate() {
    if (!leaderboardManager) Log::Error("LeaderboardManager not found! Please add it to the scene.");
}

void LeaderBoardPanel::OnStart() {
    leaderboardPanel1->SetActive(true);
    leaderboardPanel2->SetActive(false);
}

void LeaderBoardPanel::ShowBG() {
    // Has to be read before Open, which makes the panel visible. Only a panel that was closed
    // jumps to the player; one already open keeps its place and scrolls there.
    const bool opening = !IsVisible();
    Open(/*dimmed=*/true);
    ShowLeaderboard2();
    if (opening) JumpToPlayer(items2, *scrollRect2);
    AdManager::Instance->Show(AdsType::MREC, {}, "leaderboard");
    xbutton->SetActive(true);
}

void LeaderBoardPanel::HideBG() {
    const bool opening = !IsVisible();
    Open(/*dimmed=*/false);
    ShowLeaderboard1();
    xbutton->SetActive(false);
    if (!leaderboardManager) return;
    // The board exists by now, because ShowLeaderboard1 has asked the manager for its rows. The
    // old rank must be taken before SyncCups, which can change it.
    const int oldRank = leaderboardManager->playerEntry->rank;
    SyncCups();
    const int newRank = leaderboardManager->playerEntry->rank;
    if (opening) {
        // UpdateItemsInfo leaves the sizing to the next frame, but the jump works out its position
        // from the content's height now.
        SizeContent();
        JumpToPlayer(items, *scrollRect);
    }
    // A smaller number is a better rank: going from 1000 to 950 starts the climb, while an equal
    // or worse rank only refreshes the rows and scrolls to the player.
    if (newRank < oldRank) return AnimatePlayerRankChange(oldRank, newRank);
    SetInfo();
    StartSequence(ScrollToPlayer());
}

// A win can come while the popup is open: its dimmed sheet would then lie over the win panel and take
// every touch. So a change of view closes the panel at once before it opens again.
void LeaderBoardPanel::Open(bool dimmed) {
    if (IsVisible() && uiPanel->useBackground != dimmed) uiPanel->Hide(true);
    uiPanel->useBackground = dimmed;
    Show();
}

void LeaderBoardPanel::Hide() {
    BaseUI::Hide();
    AdManager::Instance->Hide(AdsType::MREC);
}

void LeaderBoardPanel::ShowLeaderboard1() {
    leaderboardPanel1->SetActive(true);
    leaderboardPanel2->SetActive(false);
    UpdateItemsInfo(items, *itemsContainer);
}

void LeaderBoardPanel::ShowLeaderboard2() {
    leaderboardPanel1->SetActive(false);
    leaderboardPanel2->SetActive(true);
    SetInfoForSecondPanel();
}

void LeaderBoardPanel::SetInfoForSecondPanel() {
    UpdateItemsInfo(items2, *itemsContainer2);
    StartSequence(ScrollToPlayerInPanel(&LeaderBoardPanel::items2, scrollRect2));
}

void LeaderBoardPanel::SetInfo() { UpdateItemsInfo(items, *itemsContainer); }

// Items are matched to rows by position and reused, so an item may show a different rival after a
// refresh. Rivals' flags are drawn again each time. Without a manager the list stays as it is.
void LeaderBoardPanel::UpdateItemsInfo(ItemList& list, Rect& container) {
    if (!leaderboardManager) return;
    const std::vector<LeaderboardRow> rows = leaderboardManager->GetLeaderboardEntriesToDisplay();
    const Margins& padding = PaddingOf(container);
    while (list.size() < rows.size()) {
        SceneObject& copy = Clone(itemTemplate->Object(), &container.Object()).SetActive(true);
        Rect& rect = copy.Get<Rect>();
        // A copy takes the container's width less the side padding and keeps the template's
        // height.
        rect.SetSize({container.Size().x - padding.left - padding.right, rect.Size().y});
        list.emplace_back(copy.Get<LeaderBoardItem>());
    }
    while (list.size() > rows.size()) {
        list.back()->Object().SetActive(false).Destroy();
        list.pop_back();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        list[i]->SetInfo(rows[i], rows[i]->isPlayer ? leaderboardManager->GetCountryFlag()
                                                    : leaderboardManager->GetRandomBotFlag());
    }
    StartSequence(ResizeContent());
}

Sequence LeaderBoardPanel::ResizeContent() {
    co_await NextFrame;
    SizeContent();
}

void LeaderBoardPanel::SizeContent() {
    const Margins& padding = PaddingOf(*itemsContainer);
    const float spacing = SpacingOf(*itemsContainer);
    float height = padding.top + padding.bottom;
    // A gap stands before each item but the first: three items of 100 with a spacing of 10, and a
    // padding of 5 above and below, come to 330.
    for (std::size_t i = 0; i < items.size(); ++i) height += items[i]->rect->Size().y + (i > 0 ? spacing : 0);
    itemsContainer->SetSize({itemsContainer->Size().x, height});
}

// Writes to the row as well as the text. The item shares that row with the board, so the board
// sees the new cups too. A list without the player's item is passed over.
void LeaderBoardPanel::UpdatePlayerCupPoints(int newCupPoints) {
    for (ItemList* list : {&items, &items2}) {
        const auto player =
            std::ranges::find_if(*list, [](const Ref<LeaderBoardItem>& item) { return item->IsPlayer(); });
        if (player == list->end()) continue;
        (*player)->cupPointText->text = std::to_string(newCupPoints);
        (*player)->entry->cupPoints = newCupPoints;
    }
}

Sequence LeaderBoardPanel::ScrollToPlayer() {
    co_await NextFrame;
    co_await ScrollToPlayerInPanel(&LeaderBoardPanel::items, scrollRect);
}

// The list is named by a member pointer and the scroll view held by value, so both are still valid
// when the sequence resumes. The player is looked up only after the two frames, in the list as it
// is then.
Sequence LeaderBoardPanel::ScrollToPlayerInPanel(ItemList LeaderBoardPanel::*list, Ref<ScrollView> scroll) {
    co_await NextFrame;
    co_await NextFrame;
    const ItemList& shown = this->*list;
    const auto player = std::ranges::find_if(shown, [](const Ref<LeaderBoardItem>& item) { return item->IsPlayer(); });
    // If the player is missing, the index equals the list's size and the current position comes
    // back, so the tween moves nothing.
    const float to = CalculateScrollPosition(int(player - shown.begin()), shown, *scroll, *scroll->content);
    Tweens()
        .Value(scroll->NormalizedPosition(), to, kScrollSeconds,
               [scroll](float position) { scroll->SetNormalizedPosition(position); })
        .SetEase(Ease::OutQuad)
        .SetClock(Clock::Real);
}

void LeaderBoardPanel::JumpToPlayer(const ItemList& shown, ScrollView& scroll) {
    if (auto* layout = scroll.content->Object().Find<LayoutGroup>(); layout && layout->IsEnabled()) layout->Arrange();
    const auto player = std::ranges::find_if(shown, [](const Ref<LeaderBoardItem>& item) { return item->IsPlayer(); });
    scroll.SetNormalizedPosition(CalculateScrollPosition(int(player - shown.begin()), shown, scroll, *scroll.content));
}

// The row's bottom is lined up with the view's bottom. With content of 3000, a view of 1000, rows
// of 100 and no gaps, item 20 has 2000 above it, so the list moves down 2000 - 900 = 1100 of a
// range of 2000, which is position 0.45. Item 3 would give 1.3, clamped to 1: rows near the top
// leave the list at its top. An index outside the list keeps the present position.
float LeaderBoardPanel::CalculateScrollPosition(int playerIndex, const ItemList& list, const ScrollView& scroll,
                                                const Rect& container) const {
    if (playerIndex < 0 || playerIndex >= int(list.size())) return scroll.NormalizedPosition();
    const float spacing = SpacingOf(container);
    float above = PaddingOf(container).top;
    for (int i = 0; i < playerIndex; ++i) above += list[i]->rect->Size().y + spacing;
    const float viewport = scroll.GetRect().Size().y;
    const float range = container.Size().y - viewport;
    // All of it is in view: the top is as good as any place.
    if (range <= 0) return 1;
    return Clamp01(1 - (above - (viewport - list[playerIndex]->rect->Size().y)) / range);
}

// The flag drops calls until FinishRankChange clears it a frame later, or until a path that gives
// up does. The climb lasts longer than that, so RankUpAnimation itself has to end one that is
// still playing. The second view has no climb and is only refreshed.
void LeaderBoardPanel::AnimatePlayerRankChange(int /*oldRank*/, int newRank) {
    if (isAnimatingRankChange) return;
    isAnimatingRankChange = true;
    if (leaderboardPanel1->IsActiveSelf()) {
        scrollRect->SetEnabled(false);
        RankUpAnimation(newRank);
    } else if (leaderboardPanel2->IsActiveSelf()) {
        scrollRect2->SetEnabled(false);
        StartSequence(FinishRankChange());
    } else {
        isAnimatingRankChange = false;
    }
}

void LeaderBoardPanel::RankUpAnimation(int newRank) {
    // One that is still climbing lands at once, and the rows must stand in place before they stop moving.
    climbing.Complete();
    SizeContent();
    if (grid) {
        grid->Arrange();
        // With the grid off, hiding the player's item leaves its gap open instead of pulling the
        // rows below it up.
        grid->SetEnabled(false);
    }
    const auto found = std::ranges::find_if(items, [](const Ref<LeaderBoardItem>& item) { return item->IsPlayer(); });
    if (found == items.end()) {
        isAnimatingRankChange = false;
        scrollRect->SetEnabled(true);
        if (grid) grid->SetEnabled(true);
        return;
    }
    const Ref<LeaderBoardItem> player = *found;
    const float viewport = scrollRect->GetRect().Size().y;
    // Moves the content by as much as it is taller than the view, from where the climb sets out;
    // content that fits stays at 0.
    itemsContainer->SetAnchoredPosition(
        {itemsContainer->AnchoredPosition().x, std::max(0.0f, itemsContainer->Size().y - viewport)});
    externalPlayerItem->SetInfo(player->entry, leaderboardManager->GetCountryFlag());
    player->Object().SetActive(false);

    // The player's item was found, so the list is not empty and `last` is at least 0.
    const int last = int(items.size()) - 1;
    int target = 0;
    Ref<LeaderBoardItem> covered;
    if (newRank >= kClimbsInPlaceFrom) {
        target = std::min(LeaderBoardManager::PLAYER_POSITION, last);
        covered = items[target];
        covered->Object().SetActive(false);
    } else {
        // Looks for the item whose row holds the new rank. Failing that, a player without cups
        // goes to the last item, and any other to index 20, or to the last item of a shorter list.
        const auto same =
            std::ranges::find_if(items, [newRank](const auto& item) { return item->entry->rank == newRank; });
        target = same != items.end()             ? int(same - items.begin())
                 : player->entry->cupPoints <= 0 ? last
                                                 : std::min(LeaderBoardManager::PLAYER_POSITION - 1, last);
    }

    // The scale goes back to 1 before measuring, since RoomToGrow takes the row's present bounds
    // as its unscaled size. Where there is no room to grow, the clamp leaves the row at 1.
    SceneObject& lifted = externalPlayerItem->Object().SetLocalScale(1);
    const float liftedScale = std::clamp(RoomToGrow(*externalPlayerItem->rect, kLiftEase), 1.0f, kLiftedScale);
    const TweenMaker tweens = Tweens();
    Tween& climb = climbing = tweens.Timeline().SetClock(Clock::Real);
    climb.AppendCallback([lifted = Ref<SceneObject>(lifted)] { lifted->SetActive(true); })
        .Append(tweens.Scale(lifted, liftedScale, kLiftSeconds).SetEase(kLiftEase));
    // Runs beside the climb, not after it: the rows are refreshed on the next frame. That does not
    // bring back the hidden items, because SetInfo leaves the item's own object as it is.
    StartSequence(FinishRankChange());

    const float to = CalculateScrollPosition(target, items, *scrollRect, *itemsContainer);
    // An ease that overshoots takes t past 1, so the list runs a little beyond `to` and comes
    // back.
    climb.Append(tweens
                     .Custom(*scrollRect, rankUpAnimationDuration,
                             [scroll = scrollRect, to] {
                                 return TweenMaker::Motion{[scroll, to, from = scroll->NormalizedPosition()](float t) {
                                     scroll->SetNormalizedPosition(from + (to - from) * t);
                                 }};
                             })
                     .SetEase(rankUpAnimationEase));
    // The row shrinks back unless it lands on the list's last item at an index above 20. With the
    // default duration the parts last 0.3, 1.5 and 0.7 * 1.5 = 1.05 seconds, 2.85 in all.
    if (target <= LeaderBoardManager::PLAYER_POSITION - 1 || target < last) {
        climb.Append(tweens.Scale(lifted, 1, kSettleShare * rankUpAnimationDuration).SetEase(Ease::OutElastic));
    }
    // Undoes what the climb hid or switched off. `covered` is empty for ranks below 900, and a
    // refresh during the climb can destroy items, so both are tested before use.
    climb.OnComplete([this, covered, lifted = Ref<SceneObject>(lifted), player] {
        if (covered) covered->Object().SetActive(true);
        lifted->SetActive(false);
        if (player) player->Object().SetActive(true);
        if (grid) grid->SetEnabled(true);
    });
}

Sequence LeaderBoardPanel::FinishRankChange() {
    co_await NextFrame;
    RefreshActiveView();
    (leaderboardPanel1->IsActiveSelf() ? scrollRect : scrollRect2)->SetEnabled(true);
    isAnimatingRankChange = false;
}

void LeaderBoardPanel::RefreshActiveView() {
    if (leaderboardPanel1->IsActiveSelf()) {
        SetInfo();
    } else if (leaderboardPanel2->IsActiveSelf()) {
        UpdateItemsInfo(items2, *itemsContainer2);
    }
}

void LeaderBoardPanel::SyncCups() {
    // Subtracted in 64 bits, since two ints can lie further apart than an int can hold; the clamp
    // then brings the result back into range. The player's row must exist before this is called.
    const std::int64_t missing = std::int64_t{Game::Profile().CupPoint} - leaderboardManager->playerEntry->cupPoints;
    leaderboardManager->AddPlayerCups(int(std::clamp<std::int64_t>(missing, INT_MIN, INT_MAX)));
}

void LeaderBoardPanel::OnInAnimationStart() {
    BaseUI::OnInAnimationStart();
    UpdateLeaderboardOnShow();
}

void LeaderBoardPanel::UpdateLeaderboardOnShow() {
    if (!leaderboardManager) return;
    // Has to come first: the rank below is read from the player's row, which is there only once
    // the board is built.
    leaderboardManager->InitializeLeaderboard();
    const int oldRank = leaderboardManager->playerEntry->rank;
    SyncCups();
    // After a gain in rank the items are not refreshed here.
    if (leaderboardManager->playerEntry->rank < oldRank) return;
    RefreshActiveView();
}
