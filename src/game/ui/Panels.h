// The kinds of panel, and how they stack. Each starts hidden; its object stays active while hidden.
#pragma once

#include "framework/ui/BaseUI.h"
#include "game/manager/UIManager.h"
#include "game/ui/Widgets.h"

/// From the back to the front. Panels that can be open together need orders at least 2 apart.
namespace PanelOrder {
enum : int {
    Controls = 10,
    Hud = 20,
    Home = 30,
    /// Over the HUDs and under every popup: word of what comes next while play goes on.
    PlayNotices = 40,
    /// A vote or a roulette.
    Screen = 50,
    Popup = 100,
    RoundEnd = 110,
    Shop = 120,
    LeaderBoard = 130,
    Settings = 140,
    Rating = 150,
    Counters = 200,
    Notices = 210,
    Loading = 400,
    Rewards = 500,
    System = 600,
};
} // namespace PanelOrder

/// Fades in over the game, and lets touches through wherever it has no control.
template <class T> T& AddHudPanel(UiParent ui, std::string name, int order = PanelOrder::Hud) {
    return AddPanel<T>(ui.object, std::move(name), {.sortingOrder = order, .style = PanelStyle::Hud});
}

/// Springs up over a dimmed game.
template <class T> T& AddPopupPanel(UiParent ui, std::string name, int order = PanelOrder::Popup) {
    return AddPanel<T>(ui.object, std::move(name), {.sortingOrder = order, .background = true});
}

/// For a panel that covers the screen with a backdrop of its own.
template <class T> T& AddScreenPanel(UiParent ui, std::string name, int order = PanelOrder::Screen) {
    return AddPanel<T>(ui.object, std::move(name), {.sortingOrder = order, .style = PanelStyle::FullScreen});
}

/// A layer of the interface that is always shown.
inline SceneObject& AddCanvasLayer(UiParent ui, std::string name, int order) {
    SceneObject& layer = AddGroup(ui, Stretched(), std::move(name));
    layer.Add<Canvas>().sortingOrder = order;
    return layer;
}

/// Makes the object the root of a scene's interface.
template <class Manager> Manager& AddUiManager(SceneObject& object) {
    object.Add<Canvas>();
    auto& manager = object.Add<Manager>();
    manager.background = UIBackground::Build(object);
    return manager;
}
