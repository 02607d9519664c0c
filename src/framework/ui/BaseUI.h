#pragma once

#include "engine/scene/ObjectTemplate.h"
#include "framework/ui/UIPanel.h"

namespace Quoril::UI {

/// Base of every screen, popup and HUD. Make one with AddPanel.
class BaseUI : public Component {
public:
    /// Does not activate an inactive object; UIElement::ExecuteShow does.
    void Show() { uiPanel->Show(false); }
    void Hide() { uiPanel->Hide(false); }
    void CloseUIElement() { Hide(); }
    bool IsVisible() const { return uiPanel->IsVisible(); }
    UIPanel& UiElement() const { return *uiPanel; }

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

    Ref<UIPanel> uiPanel;
};

struct PanelSettings {
    /// Higher lies on top. A background takes the step below, so leave a gap of 2.
    int sortingOrder = 0;
    PanelStyle style = PanelStyle::Popup;
    /// Dims, and keeps touches from, what lies below. It needs a UIManagerSingleton above the panel.
    bool background = false;
    bool startHidden = true;
    bool disableWhenHidden = false;
};

/// A new child that fills `parent`, with a canvas and a UIPanel. Call it inside a BuildScope.
UIPanel& AddPanelObject(SceneObject& parent, std::string name, const PanelSettings& settings);

/// The same with a `T`, which has BaseUI's `uiPanel` and hooks, and hears the animations through those.
template <class T> T& AddPanel(SceneObject& parent, std::string name, const PanelSettings& settings = {}) {
    const BuildScope scope;
    UIPanel& panel = AddPanelObject(parent, std::move(name), settings);
    T& ui = panel.Object().template Add<T>();
    ui.uiPanel = panel;
    // Through the base, because a panel may keep its overrides private.
    auto* hooks = static_cast<std::conditional_t<std::is_base_of_v<BaseUI, T>, BaseUI, T>*>(&ui);
    panel.OnInAnimationsStart.Connect(ui, [hooks] { hooks->OnInAnimationStart(); });
    panel.OnInAnimationsFinish.Connect(ui, [hooks] { hooks->OnInAnimationFinish(); });
    panel.OnOutAnimationsStart.Connect(ui, [hooks] { hooks->OnOutAnimationStart(); });
    panel.OnOutAnimationsFinish.Connect(ui, [hooks] { hooks->OnOutAnimationFinish(); });
    return ui;
}

} // namespace Quoril::UI

using Quoril::UI::AddPanel;
using Quoril::UI::BaseUI;
using Quoril::UI::PanelSettings;
