#pragma once

#include <vector>

#include "engine/base/Local.h"
#include "engine/ui/PressRouter.h"
#include "engine/ui/UiTree.h"

class FloatingJoystick;
class LayoutGroup;

/// Gives the interface its turns in a frame: input, layout and drawing. Only engine/ui includes this.
class UiSystem {
public:
    UiSystem();
    static UiSystem& Get() { return Local<UiSystem>(); }

    void Add(Canvas& canvas);
    void Add(LayoutGroup& group);
    void Add(ScrollView& view);
    void Add(FloatingJoystick& joystick);

    /// What the canvases on the screen show now.
    UiTree OnScreen(UiTree::Purpose purpose = UiTree::Purpose::Touching);
    /// The live canvases in the world.
    std::vector<Canvas*> InWorld();

private:
    void SteerJoysticks();
    void Arrange();

    PressRouter router;
    std::vector<Ref<Canvas>> screenCanvases;
    std::vector<Ref<Canvas>> worldCanvases;
    std::vector<Ref<LayoutGroup>> layouts;
    std::vector<Ref<ScrollView>> scrollViews;
    std::vector<Ref<FloatingJoystick>> joysticks;
};
