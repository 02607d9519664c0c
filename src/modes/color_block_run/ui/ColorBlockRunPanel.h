// The HUD of both variants of Color Block Run, and the mode's clock: after the ready and go signs it counts
// each round or turn down, second by second, and tells the round and the bots through the event bus. The
// colour called and the turn counter along the top are written by the rounds.
#pragma once

#include <variant>

#include "engine/base/Color.h"
#include "engine/ui/Control.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/events/GameEvents.h"
#include "game/ui/InGameBase.h"
#include "game/ui/JetpackButtons.h"

class Image;
class Text;
class UIManager;
struct ColorBlockLevelInfo;
struct ColorDropInfo;

/// The record of the level that a round plays, of either variant, or none.
using ColorBlockLevelRecord = std::variant<std::monostate, const ColorBlockLevelInfo*, const ColorDropInfo*>;

class ColorBlockRunPanel final : public InGameBase {
public:
    static constexpr float UPDATE_INTERVAL = 1.0f;

    /// Shows the level of a round that starts, and runs the start sequence; `levelData` must be the
    /// record of `mode`.
    void SetInfo(BlockMode mode, ColorBlockLevelRecord levelData, const std::string& turnText);
    /// The countdown stops at its next tick.
    void PauseCountdown() { isCountdownRunning = false; }
    float GetCurrentRoundTime() const;
    void SetTurn(const std::string& text);
    void SetColorName(const std::string& text);
    void SetBarColor(Color color);

    Sequence IeGameStartCountdown();
    Sequence IeReady();
    Sequence IeStartCountDown();
    void OnCoolDownUpdate(int seconds);
    void OnCoolDownFinished();

    void DoneSpawnBlockCallback(const DoneSpawnBlockEvent&);
    void PlayerDieEventCallback(const PlayerDieEvent&);
    void GameWinCallback(const GameWinEvent&);
    void BotDieEventCallback(const BotDieEvent&) {}

    void Setting();
    void Jump();
    void SkinShop();
    void ShowLeaderBoard();
    /// The way home: the clock stops, and the stick is handed back.
    void OnHome();

    Ref<Image> imgColorBar;
    Ref<Text> countDownTxt, colorTxt, turnTxt, textStart;
    Ref<SceneObject> readyGo, goGo;
    BlockMode currentMode = BlockMode::none;
    const ColorDropInfo* colorDropData = nullptr;
    const ColorBlockLevelInfo* colorRunData = nullptr;
    bool isCountdownRunning = false;
    float currentTime = 0;
    ColorBlockCoolDownUpdateEvent colorBlockCoolDownUpdateEvent;
    Ref<SceneObject> btnJetpackUp, btnJetpackDown;
    Ref<BtnBooster> btnBoosterJetPack;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StopClock();
    static void SetJoystick(bool on);
};

/// Adds the HUD below the manager, and links it.
void BuildColorBlockRunPanel(UIManager& ui);
