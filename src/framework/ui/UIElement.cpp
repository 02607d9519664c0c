/*
 * Runs the showing and hiding of one element as timed sequences that share the visibility flag,
 * the owed show and the canvas. Show and Hide go through EnsureSetUp first, so they work before
 * the element has been created or started. Each flips the flag at once and stops the other's
 * sequence, while the canvas may follow later.
 */
#include "framework/ui/UIElement.h"

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace Quoril::UI {

void UIElement::Wake() {
    // The animator doubles as the mark of having woken, because both OnCreate and EnsureSetUp lead
    // here.
    if (animator) return;
    Rect& rect = Object().GetOrAdd<Rect>();
    canvas = Object().GetOrAdd<Canvas>();
    if (disableGraphicRaycaster) canvas->takesTouches = false;
    animator.emplace(rect, Object().GetOrAdd<CanvasGroup>());
    if (useCustomStartAnchoredPosition) animator->startPosition = customStartAnchoredPosition;
    if (loadInAnimationsPresetAtRuntime) {
        inAnimations = Anim::FindPreset(inAnimationsPresetCategoryName, inAnimationsPresetName, AnimationType::In)
                           .value_or(inAnimations);
    }
    if (loadOutAnimationsPresetAtRuntime) {
        outAnimations = Anim::FindPreset(outAnimationsPresetCategoryName, outAnimationsPresetName, AnimationType::Out)
                            .value_or(outAnimations);
    }
    if (StartsHidden() && outAnimations.Enabled()) SwitchCanvasOff();
}

void UIElement::EnsureSetUp() {
    Wake();
    // The flag is set before the call because an override may itself call Hide, as UIPanel does,
    // which would otherwise recurse without end.
    if (!std::exchange(isSetUp, true)) SetupElement();
}

void UIElement::OnEnable() {
    if (executeLayoutFix) Relayout();
    if (useCustomStartAnchoredPosition) Object().SetLocalPosition(customStartAnchoredPosition);
    // This also restarts a show that deactivation cut short, since owesShow is cleared only at the
    // end of ShowRoutine.
    if (owesShow && !cShow) BeginShow(false);
}

// Deactivation ends the routines, so a hide that was under way is finished here.
void UIElement::OnDisable() {
    if (!isVisible) SwitchCanvasOff();
}

void UIElement::ExecuteShow(bool instantAction) {
    Object().SetActive(true);
    Show(instantAction);
}

void UIElement::Show(bool instantAction) {
    EnsureSetUp();
    if (!inAnimations.Enabled()) {
        return Log::Warning("[UI] [{}] You are trying to SHOW the  UIElement, but you didn't enable any IN animations. "
                            "To fix this warning you should enable at least one IN animation.",
                            Object().Name());
    }
    // The flag starts out true, so Show on an element that was never hidden ends here.
    if (std::exchange(isVisible, true)) return;
    // A hide still waiting would otherwise switch the canvas off in the middle of the new show.
    cHide.Stop();
    owesShow = true;
    if (Object().IsActive()) BeginShow(instantAction);
}

void UIElement::BeginShow(bool instantAction) {
    DelayedCall(inAnimations.StartDelay(), [this] { OnInAnimationsStart(); });
    DelayedCall(inAnimations.TotalDuration(), [this] { OnInAnimationsFinish(); });
    cShow = StartSequence(ShowRoutine(instantAction));
    if (executeLayoutFix) Relayout();
}

Sequence UIElement::ShowRoutine(bool instantAction) {
    co_await NextFrame;
    canvas->SetEnabled(true);
    canvas->takesTouches = !disableGraphicRaycaster;
    animator->Restore();
    animator->Play(inAnimations, instantAction);
    if (!instantAction) co_await Wait{inAnimations.TotalDuration(), Clock::Real};
    animator->Restore();
    Relayout();
    owesShow = false;
}

void UIElement::Hide(bool instantAction, bool shouldDisable) {
    EnsureSetUp();
    if (!outAnimations.Enabled()) {
        return Log::Warning("[UI] [{}] You are trying to HIDE the UIElement, but you didn't enable any OUT animations. "
                            "To fix this warning you should enable at least one OUT animation.",
                            Object().Name());
    }
    if (!std::exchange(isVisible, false)) return;
    cShow.Stop();
    owesShow = false;
    canvas->takesTouches = false;

    // An inactive object cannot play the animation over time, so its hide is completed on the
    // spot.
    const bool isAtOnce = instantAction || !Object().IsActive();
    animator->Play(outAnimations, isAtOnce);
    if (isAtOnce) SwitchCanvasOff();
    if (Object().IsActive()) {
        // With OUT animations of 0.3 s the canvas goes off after 0.35 s; an instant hide still
        // waits 0.05 s before it deactivates the object.
        cHide = StartSequence(HideRoutine(isAtOnce ? 0 : outAnimations.TotalDuration(), shouldDisable));
    } else if (shouldDisable) {
        Object().SetActive(false);
    }

    if (isAtOnce) {
        OnOutAnimationsStart();
        OnOutAnimationsFinish();
    } else {
        DelayedCall(inAnimations.StartDelay(), [this] { OnOutAnimationsStart(); });
        DelayedCall(inAnimations.TotalDuration(), [this] { OnOutAnimationsFinish(); });
    }
}

Sequence UIElement::HideRoutine(float seconds, bool shouldDisable) {
    co_await Wait{seconds + kDisableTimeBuffer, Clock::Real};
    SwitchCanvasOff();
    if (shouldDisable) Object().SetActive(false);
}

void UIElement::SwitchCanvasOff() {
    // The canvas may stay enabled on request, but touches are refused either way.
    canvas->SetEnabled(dontDisableCanvasWhenHidden);
    canvas->takesTouches = false;
}

void UIElement::Relayout() {
    for (LayoutGroup* group : Object().FindAllInChildren<LayoutGroup>()) {
        if (group->IsLive()) group->Arrange();
    }
}

} // namespace Quoril::UI
