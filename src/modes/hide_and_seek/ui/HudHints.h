// Small parts of the Hide and Seek HUDs: the hint that pops up while the hiders hide, and the cool-down
// fill over a button.
#pragma once

#include "engine/scene/Component.h"

class Image;

/// Grows in when shown; Close shrinks it away and hides it. Asking again while it closes changes nothing.
class AnimTutorial final : public Component {
public:
    void Close();

private:
    static constexpr float kInSeconds = 1;
    static constexpr float kOutSeconds = 0.5f;

    void OnEnable() override;
    bool isClosing = false;
};

/// Fills over `timeCountdown` seconds from when it is shown, then hides itself.
class TimeCountDown final : public Component {
public:
    int timeCountdown = 3;
    float currentTime = 0;
    Ref<Image> img;

private:
    void OnEnable() override;
    void OnUpdate() override;
};
