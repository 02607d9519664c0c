/*
 * Sets the pressed state before raising each signal, so listeners already see the new one.
 */
#include "engine/ui/Control.h"

void Control::OnPointerDown(const PointerEventData&) {
    pressed = true;
    onPress();
}

void Control::OnPointerUp(const PointerEventData&) {
    pressed = false;
    onRelease();
}
