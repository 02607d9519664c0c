/*
 * Assembles the full-screen sheet from a template and lets whoever borrows it set its draw order
 * and tint.
 */
#include "framework/ui/UIBackground.h"

#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Quoril::UI {

UIBackground& UIBackground::Build(SceneObject& parent, Color color) {
    const ObjectTemplate sheet("Background", [color](SceneObject& object) {
        object.Add<Rect>();
        UIBackground& background = object.Add<UIBackground>();
        background.canvas = object.Add<Canvas>();
        background.bgImg = object.Add<Image>();
        background.bgImg->color = background.defaultColor = color;
        background.bgImg->takesTouches = true;
        // Show and Hide of UIElement refuse to run without enabled animations, so both directions
        // get a preset here.
        background.uiElement = object.Add<UIElement>();
        background.uiElement->inAnimations = Anim::Preset(PanelStyle::FullScreen, AnimationType::In);
        background.uiElement->outAnimations = Anim::Preset(PanelStyle::FullScreen, AnimationType::Out);
    });
    return sheet.Instantiate(&parent).Get<UIBackground>();
}

void UIBackground::SetInfo(int sortingOrder, Color color) {
    canvas->sortingOrder = sortingOrder;
    // defaultColor stays as built, so one borrower's tint does not become the fallback for the
    // next.
    bgImg->color = color;
}

} // namespace Quoril::UI
