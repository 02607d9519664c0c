/*
 * Shows a strip of level cards, spins it like a wheel and loads the scene of the card it stops on.
 * The outcome is settled before the spin: InitializeRandomItems gives the card at
 * TARGET_ITEM_INDEX its level, and StartRandomSelection always ends there. The cards hold plain
 * pointers to level records and to the sprite collection, which must outlive them. The mode
 * alternates from one visit to the next through lastSelectedMode.
 */
#include "modes/color_block_run/ui/RandomMapColorPanel.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/core/WaitUtils.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/Game.h"
#include "game/manager/GameController.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/ui/Panels.h"
#include "modes/color_block_run/ColorBlockData.h"
#include "modes/color_block_run/scenes/Templates.h"

namespace {
// Must stay above TARGET_ITEM_INDEX; with fewer cards the selection finds no item and ends without
// loading a scene.
constexpr int kCards = 10;
constexpr Vec2 kCardSize{180, 210};
constexpr float kSettleSeconds = 0.5f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.2f;

RandomMapColorPanel& Panel() { return *Game::Ui().randomMapColorPanel; }
} // namespace

void MapColorRandomItem::SetColorRunInfo(const ColorBlockLevelInfo* level, BlockMode mode,
                                         const SpriteCollection* sprites) {
    colorBlockRunLevel = level;
    // The other variant's record is cleared, so that a card used before for a drop level does not
    // keep two. UpdateUI looks at the run record first, which makes the same step in
    // SetColorDropInfo essential.
    colorDropLevel = nullptr;
    blockModel = mode;
    spriteCollection = sprites;
    UpdateUI();
}

void MapColorRandomItem::SetColorDropInfo(const ColorDropInfo* level, BlockMode mode, const SpriteCollection* sprites) {
    colorDropLevel = level;
    colorBlockRunLevel = nullptr;
    blockModel = mode;
    spriteCollection = sprites;
    UpdateUI();
}

// Reduces either record to its id and looks the picture up by id and mode. On a failure it logs
// and leaves the image as it was, which is why InitializeRandomItems blanks the image beforehand.
void MapColorRandomItem::UpdateUI() {
    const int* id = colorBlockRunLevel ? &colorBlockRunLevel->LevelID
                    : colorDropLevel   ? &colorDropLevel->LevelID
                                       : nullptr;
    if (!id) {
        Log::Warning("Level data is null");
        return;
    }
    if (!spriteCollection || !previewImage) {
        Log::Warning("SpriteCollection or previewImage is null");
        return;
    }
    if (TexturePtr picture = spriteCollection->GetLevelImage(*id, blockModel)) {
        previewImage->texture = std::move(picture);
    } else {
        Log::Warning("No preview image found for level {0} in mode {1}", *id, EnumName(blockModel));
    }
}

Sequence MapColorRandomItem::LoadMapDrop() {
    co_await WaitUtils::Wait0p2Sec;
    // Set before the load is asked for, so that the game type is in place when the scene comes up.
    GameController::Instance->GameType = GameType::ColorRun;
    Game::Ui().LoadingInGame->LoadScene(SceneIndex::ColorDrop);
    Panel().Hide();
}

Sequence MapColorRandomItem::LoadMapColor() {
    co_await WaitUtils::Wait0p2Sec;
    GameController::Instance->GameType = GameType::ColorRun;
    Game::Ui().LoadingInGame->LoadScene(SceneIndex::ColorRun);
    Panel().Hide();
}

void RandomMapColorPanel::OnCreate() {
    if (scrollRect) scrollRect->draggable = false;
}

// Ignores the mode passed in. The cached picks are cleared before the cards are filled, as the
// target card asks the manager for its level, and the data pointers must be set before
// InitializeRandomItems checks them.
void RandomMapColorPanel::SetInfo(BlockMode) {
    GameManager& manager = *GameManager::Instance;
    manager.ClearCachedRandomLevel();
    manager.ClearCachedRandomDropLevel();
    Show();
    colorBlockRunData = manager.ColorBlockRunData;
    colorDropData = manager.ColorDropData;
    InitializeRandomItems();
    StartSequence(StartRandomSelection());
}

void RandomMapColorPanel::InitializeRandomItems() {
    if (!colorBlockRunData || !colorDropData) {
        Log::Error("[RandomMapColorPanel] ColorBlockRunData or ColorDropData is null");
        return;
    }
    GameManager& manager = *GameManager::Instance;
    // Has to come before the loop, since each card looks up its picture as soon as it gets its
    // level.
    FillLevelPictures(manager.SpriteCollection, *colorDropData, *colorBlockRunData);
    const SpriteCollection* sprites = &manager.SpriteCollection;
    // After a ColorRun the next strip offers ColorDrop; any other value, such as that of a
    // ColorDrop, leads to ColorRun.
    const BlockMode mode = lastSelectedMode == BlockMode::ColorRun ? BlockMode::ColorDrop : BlockMode::ColorRun;
    for (int i = 0; i < int(mapItems.size()); ++i) {
        MapColorRandomItem* item = mapItems[std::size_t(i)].Get();
        if (!item) continue;
        // Caught card by card, so that one bad level is logged and the rest of the strip is still
        // filled.
        try {
            if (item->previewImage) item->previewImage->texture = nullptr;
            const bool played = i == TARGET_ITEM_INDEX;
            if (mode == BlockMode::ColorRun) {
                // Only the target card takes its level from the manager; the others are there for
                // show and draw theirs straight from the tables.
                item->SetColorRunInfo(played ? manager.GetRandomLevel() : colorBlockRunData->GetRandomLevel(), mode,
                                      sprites);
            } else {
                item->SetColorDropInfo(played ? manager.GetRandomDropLevel() : colorDropData->GetRandomLevel(), mode,
                                       sprites);
            }
            if (item->Select) item->Select->SetActive(false);
        } catch (const std::exception& error) {
            Log::Error("[RandomMapColorPanel] Error initializing item {0}: {1}", i, error.what());
        }
    }
    if (scrollRect) scrollRect->SetNormalizedPosition(0);
}

// Gives the scroll position, 0 to 1, that brings a card to the middle of the viewport. If the
// spacing were 200, ten cards in a viewport of 1000 would hide 1000, and card 5 would need 1000 +
// 100 - 500 = 600, thus 0.6. Cards near the ends cannot be centred and clamp to 0 or 1.
float RandomMapColorPanel::CalculateNormalizedPosition(int itemIndex) const {
    if (!scrollRect || !contentContainer) return 0;
    const float viewport = scrollRect->Object().Get<Rect>().Size().x;
    const float content = itemSpacing * float(mapItems.size());
    const float hidden = content - viewport;
    // Everything fits, so there is nothing to scroll, and the division below would have no valid
    // divisor.
    if (hidden <= 0) return 0;
    const float centre = itemSpacing * float(itemIndex) + itemSpacing / 2 - viewport / 2;
    return std::clamp(std::max(std::min(centre, hidden), 0.0f) / hidden, 0.0f, 1.0f);
}

Sequence RandomMapColorPanel::StartRandomSelection() {
    const float target = CalculateNormalizedPosition(TARGET_ITEM_INDEX);
    // A whole number, so the wrapped spin comes to rest at position 0 and the settling move starts
    // from there.
    const float end = float(Random::Range(3, 5));
    const auto scrollTo = [this](float to, float seconds, Ease ease) {
        ScrollView* view = scrollRect.Get();
        // Read when the move starts, so the second one sets out from where the first has left the
        // strip.
        const float from = view ? view->NormalizedPosition() : 0;
        // Beyond 1 the strip wraps round, so that the fast spin runs on through the cards.
        return Tweens()
            .Value(from, to, seconds,
                   [view](float position) {
                       // A position of 2.25 shows as 0.25, while exactly 1 is kept as the end of
                       // the strip.
                       if (view) view->SetNormalizedPosition(position > 1 ? position - std::floor(position) : position);
                   })
            .SetEase(ease);
    };
    co_await scrollTo(end, scrollDuration, Ease::OutQuart);
    co_await scrollTo(target, kSettleSeconds, Ease::OutBack);
    MapColorRandomItem* item =
        TARGET_ITEM_INDEX < int(mapItems.size()) ? mapItems[std::size_t(TARGET_ITEM_INDEX)].Get() : nullptr;
    if (!item) co_return;
    if (item->Select) {
        item->Select->SetActive(true);
        // Two yoyo loops swell the frame to 1.2 and back in 0.6 seconds. It is not awaited and
        // plays out within the two-second wait below.
        Tweens().Scale(*item->Select, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InOutQuad);
    }
    co_await WaitUtils::Wait2Secs;
    lastSelectedMode = item->blockModel;
    if (item->blockModel == BlockMode::ColorDrop) {
        // Runs as a sequence of the card, so this one ends here and the card hides the panel after
        // asking for the scene.
        item->StartSequence(item->LoadMapDrop());
    } else {
        item->StartSequence(item->LoadMapColor());
    }
}

void BuildRandomMapColorPanel(UIManager& ui) {
    auto& panel = AddScreenPanel<RandomMapColorPanel>(ui, "RandomMapColorPanel");
    ui.randomMapColorPanel = panel;
    AddBackdrop(panel, Color::Hex(0x7A4BE0), Color::Hex(0xFF74BC));
    SceneObject& area = AddSafeArea(panel);
    AddRibbon(area, At(Anchor::Top, {0, -130}, {620, 96}), "PICKING A LEVEL", Palette::Pink);
    AddPlate(area, At({0, -10}, {1040, 280}), Palette::Smoke);
    ScrollView& strip = AddScrollList(area, At({0, -10}, {1000, 260}), "RandomMapColorPanel.Strip",
                                      LayoutGroup::Flow::Row, panel.itemSpacing - kCardSize.x);
    strip.draggable = false;
    panel.scrollRect = strip;
    panel.contentContainer = strip.content;
    for (int i = 0; i < kCards; ++i) {
        Image& card = AddCard(strip.content->Object(), Sized(kCardSize), kWhite);
        auto& item = card.Object().Add<MapColorRandomItem>();
        item.previewImage = AddPicture(card, Stretched(Margins::All(10)));
        item.Select = AddHighlight(card).Object();
        item.Select->SetActive(false);
        // Added in the order of the strip, because an index into mapItems is also used as the
        // card's place in it.
        panel.mapItems.emplace_back(item);
    }
    // The pointer that marks the middle of the strip.
    AddIcon(area, At({0, 150}, {64, 64}), "menu-down", Palette::Gold);
    AddLabel(area, At({0, -200}, {900, 60}), "Stand on the color that is called!", TextStyles::Title);
}
