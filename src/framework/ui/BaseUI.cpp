/*
 * Builds the object behind a panel: a child with a canvas, a group and a UIPanel. Both animations
 * come from the same style, and the settings are copied in after the UIPanel is added, within the
 * caller's BuildScope.
 */
#include "framework/ui/BaseUI.h"

#include "engine/ui/Canvas.h"

namespace Quoril::UI {

UIPanel& AddPanelObject(SceneObject& parent, std::string name, const PanelSettings& settings) {
    SceneObject& object = Rect::Create(parent, std::move(name)).Object();
    object.Add<Canvas>().sortingOrder = settings.sortingOrder;
    object.Add<CanvasGroup>();
    UIPanel& panel = object.Add<UIPanel>();
    panel.inAnimations = Anim::Preset(settings.style, AnimationType::In);
    panel.outAnimations = Anim::Preset(settings.style, AnimationType::Out);
    panel.useBackground = settings.background;
    panel.startHidden = settings.startHidden;
    panel.disableWhenHidden = settings.disableWhenHidden;
    return panel;
}

} // namespace Quoril::UI
