// A game of Color Run: a track of tiles, one to four lanes wide, leads from a start wall to the
// destination. The safe tiles are fixed by the level and always show the colour called; at the end of
// each turn's countdown the others fall for a moment and come back in new colours. Reaching the
// destination wins, once; when the last turn ends first, the game is lost.
#pragma once

#include <vector>

#include "game/Forward.h"
#include "game/events/GameEvents.h"
#include "game/manager/GameBase.h"
#include "modes/color_block_run/ColorBlockData.h"

namespace ColorBlockRun {
class Block;
}
class BotColorBlock;

class ColorBlockRunMapControllerRefactor final : public GameBase<ColorBlockRunMapControllerRefactor> {
public:
    static constexpr int kWinGold = 100;
    /// Where every track's first tile lies, but for its x, which the lanes decide.
    static constexpr float kStartHeight = 4.6f, kStartDepth = 5;

    ColorBlockRunMapControllerRefactor() : GameBase(GameType::ColorRun) {}

    void RestartLevel();
    void PassLevel();
    void SetInfo() override;
    void ChangeBlock();
    void SetVectorPositionStartBlock(float x) { vtPosStartBlock = {x, kStartHeight, kStartDepth}; }
    void DestroyBot();
    void DestroyBlock();
    void SetPositionBlockStart();
    void SpawnBlock(Vec3 position, int code);
    void SetColorBlock(ColorBlockRun::Block& block);
    int GetRandomIndexColor() const;
    void SetGroundEnd(const std::vector<Ref<ColorBlockRun::Block>>& blocks);
    void SpawnBot();
    void SetPositionPlayerAndBot();
    void ShowAllBotNames();
    void HideAllBotNames();

    Sequence IeSetInfo();
    Sequence IeSpawnBlock();
    Sequence IeActivePlaneDie();
    Sequence IeActivePlayer();
    Sequence IeActiveBot();
    Sequence IeChangeBlock();
    Sequence IeDropBlock();
    Sequence IeSpawnBlockNextRound();
    Sequence Win();
    Sequence Lose();

    bool IsGameOver() const { return isGameOver; }

    ::LandType landType = LandType::Land1;
    // Set by the scene.
    Ref<SceneObject> wallStart, blockParent, posPlayer, posStartBlock, planeDie, groundEnd, groundStart;
    std::vector<Ref<SceneObject>> pointPathEnd, pointSpawnBots;

    int turn = 0;
    std::vector<Ref<BotColorBlock>> bots;
    std::vector<Ref<ColorBlockRun::Block>> blockList;
    float zDelta = 4.5f, xDelta = 4.5f;
    const ColorBlockLevelInfo* levelData = nullptr;
    int colorIndex = 0;
    Vec3 vtPosStartBlock{};
    Ref<Player> player;
    bool isGameOver = false;

private:
    void Init() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnBlockDrop(const BlockDropEvent&);
    void OnReady(const ColorBlockRunReadyEvent&);
    void OnPlayerDie(const PlayerDieEvent&);
    void OnGameWin(const GameWinEvent&);
    std::string TurnText() const;
};
