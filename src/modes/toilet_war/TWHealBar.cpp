/*
 * Shows health in two ways: as the fill of a picture, and as the width of a sprite that copies the
 * main camera's rotation.
 */
#include "modes/toilet_war/TWHealBar.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

void TWHealBarBoss::SetHealBar(float value, float maxValue) {
    // 3 of 5 fills 0.6; a maximum of 0 or less empties the bar instead of dividing.
    if (healBar) healBar->fillAmount = maxValue > 0 ? std::clamp(value / maxValue, 0.0f, 1.0f) : 0;
}

void TWHealBarBoss::ShowHealBar(bool isActive) {
    if (groupHpBar) groupHpBar->SetActive(isActive);
}

void TWHealthBar::SetHealth(float hp) {
    currentHP = hp;
    // With maxHP 2, hp 1 gives a width of 0.43; maxHP must be set first and not be 0.
    if (_health) _health->SetLocalScale({hp / maxHP * kFullSize.x, kFullSize.y, 1});
}

void TWHealthBar::SetColor(Color color) {
    if (!_health) return;
    for (MeshRenderer* renderer : _health->FindAllInChildren<MeshRenderer>()) renderer->SetColor(color);
}

void TWHealthBar::OnUpdate() {
    if (isNotForwardCamera) return;
    if (const Camera* main = Camera::Main()) Object().SetRotation(main->Object().Rotation());
}

void TWHealthBar::OnDisable() {
    _target = {};
    if (_health) _health->SetLocalScale({kFullSize.x, kFullSize.y, 1});
}
