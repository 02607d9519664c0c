#pragma once

#include <vector>

#include "framework/ui/BaseUI.h"
#include "game/data/GameEnums.h"

/// The settings popup, and the one way home from every mode.
class SettingPanel final : public BaseUI {
public:
    void SetInfo();
    void Close();
    void OnHome();
    /// What every way home does once the mode itself is undone: the player, the camera and the
    /// panels as the home screen expects them. For a mode whose scene is already gone.
    void ReturnHome();
};

/// How a switch looks in one state. Either object may be left out.
struct OnOffInfo {
    Ref<SceneObject> bg, tx;
    Vec3 positionHand;
};

/// The switch for sound or for music. State 1 is on.
class BtnSwitchOnOff final : public Component {
public:
    /// Shows that state, and announces it.
    void SetInfo(int newState);
    void Switch();

    SettingType _settingType = SettingType::Sound;
    Ref<SceneObject> rectHand;
    std::vector<OnOffInfo> info;
    int state = 1;

private:
    void OnStart() override { SetInfo(HeardState()); }
    void OnUpdate() override;
    int HeardState() const;

    Tween slide;
};
