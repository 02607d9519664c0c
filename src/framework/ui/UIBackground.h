#pragma once

#include "engine/base/Color.h"
#include "framework/core/EventManager.h"
#include "framework/ui/UIElement.h"

class Image;

namespace Quoril::UI {

/// The sheet that dims, and keeps touches from, whatever lies below a panel.
class UIBackground final : public Component {
public:
    static constexpr Color kDim = Color::Hex(0x0B1030, 0.66f);

    /// A new one that fills `parent`, and that can be cloned.
    static UIBackground& Build(SceneObject& parent, Color color = kDim);

    void SetInfo(int sortingOrder) { SetInfo(sortingOrder, defaultColor); }
    void SetInfo(int sortingOrder, Color color);

    Ref<UIElement> uiElement;
    Ref<Canvas> canvas;
    Ref<Image> bgImg;
    Color defaultColor = kDim;
};

/// Lends backgrounds to the panels below it.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    virtual void InitBackgroundQueue(int initCount) = 0;
    /// A hidden background, or null if this manager has none to give.
    virtual UIBackground* GetBackgroundPanel() = 0;
    virtual void HideBackgroundPanel(UIBackground& bg, bool instantAction) = 0;
};

// The framework itself raises neither of these.
struct UIBackgroundShowEvent : GameEvent {
    Ref<UIElement> uiElement;
    bool instantAction = false;
};
struct UIBackgroundHideEvent : GameEvent {
    Ref<UIElement> uiElement;
    bool instantAction = false;
};

} // namespace Quoril::UI

using Quoril::UI::IUiManager;
using Quoril::UI::UIBackground;
using Quoril::UI::UIBackgroundHideEvent;
using Quoril::UI::UIBackgroundShowEvent;
