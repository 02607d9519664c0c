// The HUD of the sky course: the progress along the top, jump under the right thumb, the jetpack's up and
// down while its booster runs, the boosters down the left edge, and a rewarded skip to the next checkpoint.
#pragma once

#include "engine/ui/Control.h"
#include "game/Forward.h"
#include "game/ui/InGameBase.h"
#include "game/ui/JetpackButtons.h"

class Image;
class Text;

class SkyvaultPanel final : public InGameBase {
public:
    void SetInfo() { Show(); }
    void Jump();
    /// Skips to the next checkpoint for a rewarded ad.
    void NextCheckpoint();
    void OpenSetting() { OnSetting(); }
    void OpenShop() { OnShop(); }
    void ShowLeaderBoard();
    void SetProgress(int value, int max);

    void OnSetting() override { InGameBase::OnSetting(); }
    void OnShop() override { InGameBase::OnShop(); }

    Ref<BtnJetpackUp> btnJetpackUp;
    Ref<BtnJetpackDown> btnJetpackDown;
    Ref<BtnBooster> btnBoosterJetPack;
    Ref<Image> FillProgress;
    Ref<Text> txtProgress;

private:
    void OnUpdate() override;
};

/// Adds the HUD below the manager, and links it.
void BuildSkyvaultPanel(UIManager& ui);
