// The level roulette, through which every game of Color Block Run begins: it picks the variant (the two
// take turns), draws the level, shows it on card 7 of a strip of level pictures, spins the strip to rest
// on it, and loads that variant's scene.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

class Image;
class Rect;
class ScrollView;
class ColorDropData;
class ColorBlockRunData;
struct ColorBlockLevelInfo;
struct ColorDropInfo;
struct SpriteCollection;

/// One card of the strip: a level's picture and its variant.
class MapColorRandomItem final : public Component {
public:
    void SetColorRunInfo(const ColorBlockLevelInfo* level, BlockMode mode, const SpriteCollection* sprites);
    void SetColorDropInfo(const ColorDropInfo* level, BlockMode mode, const SpriteCollection* sprites);
    void UpdateUI();
    Sequence LoadMapDrop();
    Sequence LoadMapColor();

    Ref<Image> previewImage;
    BlockMode blockModel = BlockMode::none;
    const ColorBlockLevelInfo* colorBlockRunLevel = nullptr;
    const ColorDropInfo* colorDropLevel = nullptr;
    const SpriteCollection* spriteCollection = nullptr;
    Ref<SceneObject> Select;
};

class RandomMapColorPanel final : public BaseUI {
public:
    /// The card that shows the level to be played.
    static constexpr int TARGET_ITEM_INDEX = 7;

    /// Opens the roulette; the variant is its own choice.
    void SetInfo(BlockMode mode = BlockMode::none);
    void InitializeRandomItems();
    Sequence StartRandomSelection();
    /// The scroll position that brings the card to the middle, in 0..1.
    float CalculateNormalizedPosition(int itemIndex) const;

    Ref<ScrollView> scrollRect;
    Ref<Rect> contentContainer;
    std::vector<Ref<MapColorRandomItem>> mapItems;
    float scrollDuration = 2;
    float finalDelay = 2;
    float itemSpacing = 200;
    std::shared_ptr<ColorBlockRunData> colorBlockRunData;
    std::shared_ptr<ColorDropData> colorDropData;
    /// The variant that the last roulette loaded; none until the first.
    BlockMode lastSelectedMode = BlockMode::none;

private:
    void OnCreate() override;
};

/// Adds the roulette below the manager, and links it.
void BuildRandomMapColorPanel(UIManager& ui);
