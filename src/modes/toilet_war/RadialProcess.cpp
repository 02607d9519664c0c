/*
 * Runs down an angle that a ring picture shows, and signals the end once per fill.
 */
#include "modes/toilet_war/RadialProcess.h"

#include "engine/ui/Image.h"

namespace {
constexpr float kFullTurn = 360;
}

void RadialProcess::Init() {
    isFill = false;
    speed = 700;
    ResetProcess();
}

void RadialProcess::ResetProcess() {
    angle = kFullTurn;
    Show(angle);
}

void RadialProcess::Show(float degrees) {
    // The ring fills as the angle runs down.
    if (spriteRenderer) spriteRenderer->fillAmount = 1 - std::clamp(degrees, 0.0f, kFullTurn) / kFullTurn;
}

void RadialProcess::OnUpdate() {
    if (!isFill) return;
    angle -= speed * Time::Delta();
    Show(angle);
    if (angle > 0) return;
    // Cleared before the signal, so a listener may start the ring again and have it keep running.
    isFill = false;
    action();
}
