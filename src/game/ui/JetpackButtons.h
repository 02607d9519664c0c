// The jetpack's up and down buttons, which the HUDs show while the jetpack booster runs. Each works while
// it is held, and lets go when it is hidden under the finger.
#pragma once

#include "engine/ui/Control.h"

/// Held to rise on the jetpack.
class BtnJetpackUp final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

private:
    void OnDisable() override;
};

/// Held to sink on the jetpack.
class BtnJetpackDown final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;

private:
    void OnDisable() override;
};
