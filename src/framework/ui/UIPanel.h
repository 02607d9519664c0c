#pragma once

#include "engine/base/Color.h"
#include "framework/ui/UIElement.h"

namespace Quoril::UI {

class IUiManager;
class UIBackground;

/// An element that, while it is visible and active, holds a background one sorting step below itself.
class UIPanel final : public UIElement {
public:
    using UIElement::Hide;
    void Show(bool instantAction = false) override;
    void Hide(bool instantAction, bool shouldDisable) override;

    bool useBackground = true;
    /// Whether backgroundColor replaces the background's own.
    bool newColorBackground = false;
    Color backgroundColor = kBlack;
    bool startHidden = false;
    /// Starts hidden, and shows itself.
    bool animateAtStart = false;

private:
    void SetupElement() override;
    bool StartsHidden() const override { return startHidden || animateAtStart; }
    void OnEnable() override;
    void OnDisable() override;
    void TakeBackground(bool instantAction);
    void ReturnBackground(bool instantAction);

    Ref<IUiManager> UIManager;
    Ref<UIBackground> bg;
    /// Whether it should hold a background whenever it is active.
    bool isOpen = false;
    Tween opening;
};

} // namespace Quoril::UI

using Quoril::UI::UIPanel;
