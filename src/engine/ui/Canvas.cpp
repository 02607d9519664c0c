/*
 * Fits interface units to the screen by its tighter side and registers each canvas when created.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"

float Canvas::PixelsPerUnit() {
    // At 1920 by 1440 the ratios are 1.5 and 2, so 1.5 is used. The floor of one pixel keeps the
    // scale above zero.
    const Vec2 fit = glm::max(Screen::Size(), 1.0f) / kDesignSize;
    return std::min(fit.x, fit.y);
}

void Canvas::OnCreate() {
    GetRect().canvas = this;
    UiSystem::Get().Add(*this);
}
