/*
 * Turns the movement of the pointer that pressed the field into a drag for each frame.
 */
#include "game/camera/TouchField.h"

#include "engine/ui/Canvas.h"

void TouchField::OnPointerDown(const PointerEventData& event) {
    // A key that holds a forwarding button drags nothing.
    if (event.pointerId == PointerEventData::kKeyPointer) return;
    Pressed = true;
    PointerId = event.pointerId;
    PointerOld = event.position;
}

void TouchField::OnUpdate() {
    TouchDist = {};
    const Pointer* pointer = Pressed ? Input::FindPointer(PointerId) : nullptr;
    if (!pointer) return;
    // At 2 pixels per unit, a move of (10, 6) gives (5, -3).
    TouchDist = (pointer->position - PointerOld) * Vec2{1, -1} / Canvas::PixelsPerUnit();
    PointerOld = pointer->position;
}
