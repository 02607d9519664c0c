#pragma once

#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "framework/ui/UIAnimator.h"

class Canvas;

namespace Quoril::UI {

/// A piece of interface that animates in and out, on real time. Hiding switches its canvas off, so its
/// components run on unless it is also told to deactivate. From the moment of Hide it takes no touch.
///
/// It may be shown or hidden before it has woken or started. Shown while inactive, it appears when its
/// object is next activated.
class UIElement : public Component {
public:
    /// The real time between the end of the OUT animation and the switching off.
    static constexpr float kDisableTimeBuffer = 0.05f;

    /// The animation begins with the next frame.
    virtual void Show(bool instantAction = false);
    /// Activates the object first.
    void ExecuteShow(bool instantAction = false);
    void Hide(bool instantAction = false) { Hide(instantAction, disableWhenHidden); }
    virtual void Hide(bool instantAction, bool shouldDisable);
    /// True from Show until Hide, whatever the animation is doing.
    bool IsVisible() const { return isSetUp ? isVisible : !StartsHidden(); }

    bool disableWhenHidden = false;
    bool dontDisableCanvasWhenHidden = false;
    /// Never takes touches.
    bool disableGraphicRaycaster = false;
    bool useCustomStartAnchoredPosition = false;
    Vec3 customStartAnchoredPosition;
    /// Lays out the groups below it as soon as it is enabled or shown.
    bool executeLayoutFix = false;

    /// It neither shows nor hides without an enabled part in these.
    Anim inAnimations{AnimationType::In};
    Anim outAnimations{AnimationType::Out};
    /// With these, the animations are replaced on waking by the presets named below, where those exist.
    bool loadInAnimationsPresetAtRuntime = false;
    bool loadOutAnimationsPresetAtRuntime = false;
    std::string inAnimationsPresetCategoryName = "Uncategorized";
    std::string inAnimationsPresetName = "DefaultPreset";
    std::string outAnimationsPresetCategoryName = "Uncategorized";
    std::string outAnimationsPresetName = "DefaultPreset";

    /// All four are timed by the IN animation; those of an instant hide come at once.
    Signal<> OnInAnimationsStart;
    Signal<> OnInAnimationsFinish;
    Signal<> OnOutAnimationsStart;
    Signal<> OnOutAnimationsFinish;

protected:
    /// Runs once, when the element starts or is first shown or hidden.
    virtual void SetupElement() {}
    virtual bool StartsHidden() const { return false; }
    void EnsureSetUp();

    void OnCreate() override { Wake(); }
    void OnEnable() override;
    void OnStart() override { EnsureSetUp(); }
    void OnDisable() override;

    Ref<Canvas> canvas;

private:
    void Wake();
    void BeginShow(bool instantAction);
    Sequence ShowRoutine(bool instantAction);
    Sequence HideRoutine(float seconds, bool shouldDisable);
    void SwitchCanvasOff();
    void Relayout();

    std::optional<UIAnimator> animator;
    SequenceHandle cShow;
    SequenceHandle cHide;
    bool isVisible = true;
    bool isSetUp = false;
    /// Show was called and its animation has not ended.
    bool owesShow = false;
};

} // namespace Quoril::UI

using Quoril::UI::UIElement;
