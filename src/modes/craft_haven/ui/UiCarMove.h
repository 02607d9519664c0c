// The overlay of five buttons that drive the car, and the button that gets out.
#pragma once

#include "framework/ui/BaseUI.h"

enum class ButtonState : std::uint8_t { None, Left, Right, Up, Down };

/// A pedal or a steering button: it counts while it is held.
class ButtonCarMove final : public Component {
public:
    void OnClickDown();
    void OnClickUp() { isPressed = false; }
    /// Listens to its control's presses.
    void SetUpButton();

    bool isPressed = false;
    ButtonState buttonType = ButtonState::None;

private:
    void OnStart() override { SetUpButton(); }
};

class UiCarMove final : public BaseUI {
public:
    /// Gets out of the car that the player drives, 3 m above it.
    void OutCar();
    void SetInfo() { Show(); }
    void Close() { Hide(); }

    Ref<ButtonCarMove> btn_Throttle, btn_Reverse, btn_TurnLeft, btn_TurnRight, btn_Handbrake;
};
