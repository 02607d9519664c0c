#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    return Near(Vec3{actual, 0}, Vec3{expected, 0}, tolerance);
}

/// A canvas on a screen where a unit is a pixel, and a record of the clicks on it.
class UiTest : public EngineTest {
protected:
    UiTest() { root.Add<Canvas>(); }

    /// A rectangle whose centre is measured from its parent's lower left corner.
    static SceneObject& Box(SceneObject& parent, Vec2 center, Vec2 size = {100, 100}) {
        return Rect::Create(parent, "Box").Place(Anchor::BottomLeft, center, size).Object();
    }
    Button& MakeButton(SceneObject& object, const std::string& id) {
        Button& button = object.Add<Button>();
        button.id = id;
        button.onClick.Connect(button, [this, id] { clicks.push_back(id); });
        return button;
    }
    /// A sheet over the whole screen that stops touches.
    SceneObject& Cover() {
        SceneObject& sheet = Rect::Create(root, "Cover").Object();
        sheet.Add<Image>().takesTouches = true;
        return sheet;
    }

    void Send(PointerPhase phase, Vec2 at, int id = 0) {
        Input::SendPointer(phase, id, at);
        Frames(1);
    }
    void Tap(Vec2 at) {
        Send(PointerPhase::Down, at);
        Send(PointerPhase::Up, at);
    }
    void Drag(Vec2 from, Vec2 to, float restSeconds) {
        constexpr int kSteps = 10;
        Send(PointerPhase::Down, from);
        for (int i = 1; i <= kSteps; ++i) Send(PointerPhase::Move, Lerp(from, to, float(i) / kSteps));
        Run(restSeconds);
        Send(PointerPhase::Up, to);
    }
    void SetKey(Key key, bool down) {
        Input::SendKey(key, down);
        Frames(1);
    }

    SceneObject& root = SceneObject::Create("Canvas");
    std::vector<std::string> clicks;
};
