// The prison's own popups. Each hides the HUD while it is open; those that stop time give it back when they
// close, and every step that they put off counts real time, so that it comes while time stands still.
// The hub's registry holds the checkpoint, revive, skip, cannot-skip, lose and win popups; the prison's
// holds the sound settings, the lost-connection notice and the win popup again.
#pragma once

#include <string>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

class Button;
class Text;

namespace Lockbreak_reskin {

/// "You are done with (n) of the prison": opened by each checkpoint reached.
class CheckPointUi final : public BaseUI {
public:
    void SetInfo();
    void Close();
    /// A random sentence, with the share of the map behind the player and the share ahead.
    void ShowText();
    void SettingButton();

    Ref<Text> txMessage;
    bool isTrigger = false;
    std::vector<std::string> sentences;
    /// By checkpoint.
    std::vector<float> percent;
};

/// Caught: come back here with a shield, for an ad.
class ReviveUi final : public BaseUI {
public:
    static constexpr float kDelaySeconds = 2;

    void SetInfo();
    void Revive();
    void Nothanks();
    void Close();
    void SettingButton();

    bool isTrigger = false;
    GameType gameType = GameType::Ironward;
};

/// Fell where the way on is too hard: skip to the next checkpoint, for an ad.
class CheckPointSkipUi final : public BaseUI {
public:
    static constexpr float kDelaySeconds = 2;

    void SetInfo();
    void Skip();
    void Nothank();
    void Close();
    void TeleNextCheckPoint();
    void SettingButton();

    bool isTrigger = false;
};

/// No skipping here: back to the start of the map.
class CanNotSkipPanel final : public BaseUI {
public:
    void SetInfo();
    void Close() { Hide(); }
    void Win();

    bool isTrigger = false;
};

/// The life is over: play again from the saved checkpoint.
class LoseUi final : public BaseUI {
public:
    void SetInfo();
    void PlayAgain();
    void Close();
    void SettingButton();

    bool isTrigger = false;
};

/// Escaped: the time the map took, and a new escape from the cell.
class WinUi final : public BaseUI {
public:
    static constexpr float kReloadSeconds = 1;

    void SetInfo();
    void Close();
    void UpdateTimeRecord(std::string text);
    void SettingButton();

    Ref<Text> timeRecord;
    Ref<TimeMap> timeMap;
    bool isTrigger = false;

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& name);
};

/// The prison's own rating prompt: it asks once, on the second start of the prison.
class RatingPanel final : public BaseUI {
public:
    void FourStar();
    void FiveStart();
    void SetStart(int n);

    int count = 0;
    std::vector<Ref<SceneObject>> stars;

private:
    void OnStart() override { StartSequence(Ask()); }
    Sequence Ask();
};

class SettingSoundUi final : public BaseUI {
public:
    void SetInfo();
    void Close();
};

/// The switches of the sound settings popup. Vibration is not stored.
class UiSettingMusic final : public Component {
public:
    void Music();
    void Sfx();
    void Vibrate();
    void Refresh();

    Ref<SceneObject> onMusic, offMusic, onSfx, offSfx, onVibrate, offVibrate;
    bool isVibrate = false;

private:
    void OnStart() override { Refresh(); }
};

/// The network is gone. Time waits until it is back.
class WifiUi final : public BaseUI {
public:
    void SetInfo();
    void Close();

    bool isTrigger = false;
};

/// Opens the lost-connection popup whenever the network is not reachable.
class WifiChecker final : public Component {
public:
    void CheckWifi();

private:
    void OnUpdate() override { CheckWifi(); }
};

} // namespace Lockbreak_reskin
