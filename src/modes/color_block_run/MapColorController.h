// A game of Color Drop: the player and the bots stand on a grid of coloured tiles. At the end of each
// round's countdown every tile that does not show the colour called falls; then the tiles come back in new
// colours, with a new set of safe ones. Surviving the last round wins; falling loses.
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

class MapColorController final : public GameBase<MapColorController> {
public:
    static constexpr int kWinGold = 100;

    MapColorController() : GameBase(GameType::ColorRun) {}

    /// The lose panel's retry: the same level afresh.
    void RestartLevel();
    /// The win panel's way on, before the roulette opens again.
    void PassLevel();
    void SetInfo() override;
    void ChangeBlock();
    void OnReset() { turn = 0; }
    void DestroyBot();
    void DestroyBlock();

    Sequence IeSetInfo();
    Sequence IeSpawnBlock();
    Sequence SetPositionPlayerAndBot();
    Sequence IeActivePlaneDie();
    Sequence IeActiveBot();
    Sequence IeChangeBlock();
    Sequence IeDropBlock();
    Sequence IeSpawnBlockNextRound();
    Sequence IeSetWin();
    void SpawnBlock(Vec3 position, int code);
    void SetBlockDrop();
    static std::vector<int> GetListBlockFixUnduplicated(int count, int range, const std::vector<int>& old);
    void SetColorBlock(ColorBlockRun::Block& block);
    int GetRandomIndexColor() const;
    void SpawnBot();
    void ShowAllBotNames();
    void HideAllBotNames();

    bool IsGameOver() const { return isGameOver; }

    // Set by the scene.
    Ref<SceneObject> blockParent, posPlayer, posStartBlock, planeDie;

    int turn = 0;
    BlockMode blockMode = BlockMode::ColorDrop;
    std::vector<Ref<BotColorBlock>> bots;
    std::vector<Ref<ColorBlockRun::Block>> blockList;
    float zDelta = 4.5f, xDelta = 4.5f;
    const ColorDropInfo* levelData = nullptr;
    int colorIndex = 0;
    std::vector<int> listPositionBotAndPlayer;
    std::vector<int> blockFixOlds;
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
    std::string TurnText() const;
};
