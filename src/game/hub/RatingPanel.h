#pragma once

#include <vector>

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

/// Asks for a rating in the store: once in each mode, and never again after the player has given one.
class RatingPanel final : public BaseUI {
public:
    /// Opens it, if it is due. It stands in for `baseUI`, which may be null and follows when it closes.
    bool ShowInfo(GameType gameType, WinPanel* baseUI);
    /// True the first time that it is asked about a mode.
    bool CheckShow(GameType gameType);
    /// Has it open by itself after a while.
    void CountDownShowRate();
    void StopShowRate() { tweneer.Kill(); }
    void btRate(bool isRateTrue);
    void btClose();
    /// Closes it, with nothing to follow.
    void Dismiss();

    std::vector<Ref<SceneObject>> stars;
    /// Minutes.
    float timeShow = 1;

private:
    void OnStart() override;
    void Open(WinPanel* baseUI);
    Sequence LightStars(bool isRateTrue);

    /// 1 once the player has rated.
    int stateShow = 0;
    Tween tweneer;
    SequenceHandle answer;
    Ref<WinPanel> _baseUI;
};
