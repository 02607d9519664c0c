#pragma once

#include <vector>

#include "framework/ui/UIManagerSingleton.h"
#include "game/Forward.h"

class FloatingJoystick;
class FlyBurst;

/// The registry of every panel of the hub and of the modes; they all lie below its object and live for the
/// whole run. A mode links its own in ModeFlow::BuildPanels.
class UIManager final : public UIManagerSingleton<UIManager> {
public:
    static constexpr SingletonAttribute kSingleton{"GameController", true};

    /// Ends every running booster, and offers it again.
    void ResetAllBooster();
    /// Finds the booster buttons below this object.
    void FillListBtnBooster();

    Ref<::HomePanel> HomePanel;
    Ref<::IdleInterPanel> IdleInterPanel;
    Ref<::CommingSoonPanel> CommingSoonPanel;
    Ref<::BarPanel> BarPanel, BarCraftHavenPanel;
    Ref<::SettingPanel> SettingPanel;
    Ref<::ShopPanel> ShopPanel;
    Ref<::LeaderBoardPanel> LeaderBoardPanel;
    Ref<::WinPanel> WinPanel;
    Ref<::LosePanel> LosePanel;
    Ref<::RevivePanel> RevivePanel;
    Ref<::AdsBreakPanel> AdsBreakPanel;
    Ref<::RatingPanel> RatingPanel;
    Ref<::LoadingInGame> LoadingInGame;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<TouchField> touchField;
    Ref<FlyBurst> coinFlyBurst, coinFlyBurstHaven, cupFlyBurst;
    std::vector<Ref<BtnBooster>> listBtnBooster;

    Ref<::SkyvaultPanel> SkyvaultPanel;

    Ref<LavaMode::LMInGamePanel> LmInGamePanel;
    Ref<LavaMode::LMMapRandom> _lmRandomMap;

    Ref<Lockbreak_reskin::ButtonController> buttonController;
    Ref<Lockbreak_reskin::CanNotSkipPanel> canNotSkipPanel;
    Ref<Lockbreak_reskin::CheckPointUi> checkPointUi;
    Ref<Lockbreak_reskin::CheckPointSkipUi> checkPointSkipUi;
    Ref<Lockbreak_reskin::LoseUi> loseUi;
    Ref<Lockbreak_reskin::ReviveUi> reviveUi;
    Ref<Lockbreak_reskin::WinUi> winUi;
    Ref<Lockbreak_reskin::TimeMap> timeMap;

    Ref<IGCraftHavenPanel> igCraftHavenPanel;
    Ref<ShopItemCraftHavenPanel> shopItemCraftHavenPanel;
    Ref<ItemSelectController> itemSelectController;
    Ref<ItemShopController> itemShopController;
    Ref<UiCarMove> uiCarMove;
    Ref<SceneObject> MoveAndSelect, RaycastTarget;

    Ref<::ToiletWarPanel> ToiletWarPanel;

    Ref<ColorBlockRunPanel> colorBlockRunPanel;
    Ref<RandomMapColorPanel> randomMapColorPanel;

    Ref<HidderMoveUi> hidderMoveUi;
    Ref<SeekerMoveUi> seekerMoveUi;
    Ref<HASRandomTypeUi> hasRandomTypeUi;
    Ref<HidderWinUi> hidderWinUi;
    Ref<SeekerWinUi> seekerWinUi;

    Ref<BikeMasterPanel> bikeMasterPanel;
};
