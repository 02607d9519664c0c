#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

class Image;

/// The ring that fills while the player stands in a rescue zone or on a heal box. It runs down from a
/// full turn in about half a second, then calls whoever listens to `action`.
class RadialProcess final : public Component {
public:
    /// Not filling, at a full turn.
    void Init();
    void ResetProcess();
    void Test() { isFill = true; }

    /// The picture whose fill shows the angle.
    Ref<Image> spriteRenderer;
    bool isFill = false;
    float angle = 360;
    float speed = 700;
    Signal<> action;

private:
    void OnUpdate() override;
    void Show(float degrees);
};
