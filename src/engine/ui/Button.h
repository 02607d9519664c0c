#pragma once

#include <optional>

#include "engine/ui/Control.h"

/// A control that squashes while it is held and clicks when it is let go. A key clicks as it goes down.
class Button : public Control {
public:
    Signal<> onClick;
    /// Clicks as the finger lands: for jumping and shooting.
    bool clicksOnPress = false;
    /// The scale while held.
    float squash = 0.9f;

    float DrawnScale() const override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    virtual void Click() { onClick(); }

private:
    bool ClicksAtOnce(const PointerEventData& event) const;

    /// When it was last pressed or let go.
    std::optional<double> changedAt;
};

/// A button that each click switches on or off.
class Toggle final : public Button {
public:
    /// Active while it is on, and while it is off.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    /// Of the toggles below this object that name it, one at most is on, and a click cannot switch that off.
    Ref<SceneObject> group;
    Signal<bool> onValueChanged;

    explicit Toggle(bool isOn = false) : isOn(isOn) {}

    bool IsOn() const { return isOn; }
    /// Raises onValueChanged if that is a change, after the one of its group that goes off.
    void SetIsOn(bool value);

private:
    void OnCreate() override;
    void Click() override;
    void ShowMarks();

    bool isOn;
};
