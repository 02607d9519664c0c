#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/platform/Input.h"
#include "engine/ui/Rect.h"

/// A finger, the mouse, or a key that stands in for one.
struct PointerEventData {
    /// The id of a press made by a key.
    static constexpr int kKeyPointer = -100;

    /// The id that Input knows the pointer by.
    int pointerId = 0;
    /// In pixels.
    Vec2 position;
    /// The pixels moved since this pointer's last event.
    Vec2 delta;
    /// In pixels: where the pointer went down.
    Vec2 pressPosition;
    /// On release: the pointer was lifted over what it pressed, and not taken away by scrolling or hiding.
    bool isClick = false;
};

/// For components that take presses. A press goes to every handler on the nearest object, from the one
/// touched upwards, that has any. An object is held by one pointer at a time, and every press ends in a
/// release, also when the object is hidden meanwhile.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}

protected:
    ~PointerHandler() = default;
};

/// A rectangle that takes touches, with or without anything drawn. By itself it is a touch area for the
/// other PointerHandlers of its object. An object has at most one.
class Control : public UiComponent, public PointerHandler {
public:
    /// What scripts know it by: the class and the handler, as in "WinPanel.NoThankButton".
    std::string id;
    /// Each presses the topmost control that carries it and could be tapped right now.
    std::vector<Key> keys;
    /// When off, it is drawn grey and swallows touches.
    bool interactable = true;
    /// Hidden while a finger holds it, it is let go as ever; shown again before that finger is lifted, it is
    /// pressed by it again, as a thumb that never left a stick expects.
    bool isTakenBackWhenShown = false;

    Signal<> onPress;
    Signal<> onRelease;

    bool IsPressed() const { return pressed; }
    /// The scale that it and its children are drawn at; it changes neither layout nor touches.
    virtual float DrawnScale() const { return 1; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

protected:
    void OnCreate() override { GetRect().control = this; }

private:
    bool pressed = false;
};
