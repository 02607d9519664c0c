/*
 * Adds a borrowed background to the showing and hiding of an element. The background is taken when
 * the panel opens or is enabled while open, and goes back to the manager on Hide or deactivation.
 */
#include "framework/ui/UIPanel.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIBackground.h"

namespace Quoril::UI {

void UIPanel::SetupElement() {
    if (!StartsHidden()) {
        isOpen = true;
        return TakeBackground(true);
    }
    // Hide kills the pending opening, so it must come before the delayed show is scheduled.
    Hide(true);
    if (animateAtStart) opening = DelayedCall(inAnimations.StartDelay(), [this] { ExecuteShow(false); });
}

void UIPanel::Show(bool instantAction) {
    EnsureSetUp();
    // This is tested before the base Show, which sets the flag.
    if (!IsVisible()) {
        isOpen = true;
        TakeBackground(instantAction);
    }
    UIElement::Show(instantAction);
}

void UIPanel::Hide(bool instantAction, bool shouldDisable) {
    EnsureSetUp();
    opening.Kill();
    isOpen = false;
    ReturnBackground(instantAction);
    UIElement::Hide(instantAction, shouldDisable);
}

void UIPanel::OnEnable() {
    UIElement::OnEnable();
    if (isOpen) TakeBackground(false);
}

// A panel that is switched off or destroyed while open must not leave the screen dimmed and locked.
void UIPanel::OnDisable() {
    UIElement::OnDisable();
    ReturnBackground(false);
}

void UIPanel::TakeBackground(bool instantAction) {
    if (!useBackground || bg || !Object().IsActive()) return;
    UIManager = Object().FindInParents<IUiManager>();
    if (!UIManager) return Log::Error("Cannot find UiManager");
    bg = UIManager->GetBackgroundPanel();
    if (!bg) return;
    // A panel at sorting order 10 puts its background at 9.
    bg->SetInfo(canvas->sortingOrder - 1, newColorBackground ? backgroundColor : bg->defaultColor);
    bg->uiElement->Show(instantAction);
}

void UIPanel::ReturnBackground(bool instantAction) {
    // Emptying bg first makes a second return harmless, as when Hide is followed by OnDisable.
    const Ref<UIBackground> held = std::exchange(bg, nullptr);
    if (held && UIManager) UIManager->HideBackgroundPanel(*held, instantAction);
}

} // namespace Quoril::UI
