// The Bike Master HUD: the course's progress along the top, jump under the right thumb, a checkpoint skip
// for a rewarded ad, the double-jump and umbrella boosters down the left edge, and the menu buttons.
#pragma once

#include "engine/scene/Sequence.h"
#include "game/Forward.h"
#include "game/ui/InGameBase.h"

class Image;
class Text;
class UIManager;

class BikeMasterPanel final : public InGameBase {
public:
    static constexpr float kProgressSeconds = 0.5f;

    void SetInfo() { Show(); }
    /// Does nothing while there is no bike.
    void Jump();
    /// Click, then a rewarded ad whose reward skips to the next checkpoint.
    void NextCheckpoint();
    void OpenSetting() { OnSetting(); }
    void OpenShop() { OnShop(); }
    void ShowLeaderBoard();
    void SetProgress(float value, float max) { SmoothSetProgress(value, max); }
    /// Fills the bar toward value / max over half a second, then writes " value/max(percent%)".
    void SmoothSetProgress(float value, float max);

    Ref<Image> FillProgress;
    Ref<Text> txtProgress;
    Ref<SceneObject> JumpBtn;
    Ref<BtnBooster> btnDoubleJump, btnUmbrella;

private:
    Sequence Progress(float value, float max);
    void WriteProgress(float value, float max);

    SequenceHandle progress;
};

/// Adds the HUD below the manager, and links it.
void BuildBikeMasterPanel(UIManager& ui);
