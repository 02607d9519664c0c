#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/ui/InGameBase.h"

class HomeItem;

/// What a mode's card shows, and how it drops in.
struct HomeInfo {
    GameType gameType = GameType::None;
    std::string name;
    std::string description;
    TexturePtr icon;
    Color color;
    Ref<HomeItem> homeItem;
    /// After the card before it.
    float animationDelay = 0.1f;
    float animationDuration = 0.3f;
};

/// One card of the home screen.
class HomeItem final : public Component {
public:
    void OnSelect();
    /// In place of OnSelect, for a mode that is not offered.
    void CommingSoon();
    void PrepareForAnimation();
    void PlayAppearAnimation(float delay, float duration);

    Ref<HomePanel> _homePanel;
    HomeInfo _homeInfo;

private:
    void OnCreate() override { restingY = Object().LocalPosition().y; }

    float restingY = 0;
};

class HomePanel final : public SeriableBaseUI {
public:
    /// Puts the hub into its home state, and shows the cards.
    void SetInfo();
    void OnShop();
    void OnSetting();
    void OnLeaderBoard();
    void VerifyIos();

    std::map<GameType, HomeInfo> _homeInfos;
    /// In the order in which they appear.
    std::vector<Ref<HomeItem>> _homeItems;
    Ref<SceneObject> buttonGroup, shopButtonGroup;

private:
    void OnStart() override { SetInfo(); }
    Sequence AnimateCards();
};
