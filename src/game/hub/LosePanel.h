#pragma once

#include "engine/base/Signal.h"
#include "framework/ui/BaseUI.h"
#include "game/data/GameEnums.h"

class LosePanel final : public BaseUI {
public:
    /// Opens it, unless no mode runs.
    void SetInfo(GameType type);
    void RetryButton();
    void SkipButton();
    /// Goes home.
    void SettingButton();

    GameType gameType = GameType::None;
    Ref<SceneObject> btnSkip;
    /// For a HUD that must not stay behind it.
    Signal<> onOpened;

private:
    Sequence ReportLoss(GameType type);
    void Close();
};
