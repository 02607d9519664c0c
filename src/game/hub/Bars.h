// The two counters along the top. They follow the profile and never change it.
#pragma once

#include "framework/ui/BaseUI.h"
#include "game/events/GameEvents.h"

class Text;

class BarPanel final : public BaseUI {
public:
    void OnAddGold(const AddGoldEvent&);

    Ref<Text> txGold;
    /// Where coins fly to.
    Ref<SceneObject> icon;

private:
    void OnStart() override;
};

/// Shows the rank that the player's cups have earned.
class CupPanel final : public Component {
public:
    void OnAddGold(const AddCupEvent&);

    Ref<Text> txGold;

private:
    void OnEnable() override;
    void OnStart() override { ShowRank(); }
    void ShowRank();

    Tween pulse;
};
