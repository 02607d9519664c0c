// The health bars of Toilet War's fighters.
#pragma once

#include "engine/scene/Component.h"

class Image;

/// The bar over a boss, a bot or a camera-man.
class TWHealBarBoss final : public Component {
public:
    void SetHealBar(float value, float maxValue);
    void ShowHealBar(bool isActive);

    Ref<Image> healBar;
    /// The bar's root object.
    Ref<SceneObject> groupHpBar;
};

/// A bar drawn as a stretched sprite that turns to the camera. Nothing sets it; it only faces and resets.
class TWHealthBar final : public Component {
public:
    void SetInfo(SceneObject& target) { _target = target; }
    void SetMaxHealth(float hp) { maxHP = currentHP = hp; }
    void SetMaxHealth2(float hp) { maxHP = hp; }
    void SetHealth(float hp);
    void SetColor(Color color);

    Ref<SceneObject> _target, _bar;
    /// The sprite, as a shape whose width shows the health.
    Ref<SceneObject> _health;
    float maxHP = 2;
    float currentHP = 0;
    bool isNotForwardCamera = false;

private:
    static constexpr Vec2 kFullSize{0.86f, 0.16f};
    void OnUpdate() override;
    void OnDisable() override;
};
