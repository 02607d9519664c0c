// The small panels that come over the home screen, or over anything.
#pragma once

#include "framework/ui/BaseUI.h"

class Text;

/// Shows an interstitial when the home screen has not been touched for a while.
class IdleInterPanel final : public BaseUI {
public:
    /// Arms the countdown, and starts it over.
    void SetInfo();
    void CoolDown();
    void Close();

    Ref<Text> txCoolDown;
    int distanceToBreak = 10;

private:
    void OnUpdate() override;
    void ShowCount(int seconds);

    Tween tweener;
    bool isCoolDown = false;
};

/// Covers the game while the device has no network.
class InternetCheckPanel final : public BaseUI {
public:
    /// Only nods: the panel goes by itself when the network is back.
    void OnClickRetry();

    Ref<SceneObject> icon;

private:
    void OnUpdate() override;

    bool IsNetwork = true;
};

class CommingSoonPanel final : public BaseUI {
public:
    void OnHide();
};

/// Tells the player what went wrong with their save.
class SaveNoticePanel final : public BaseUI {
public:
    Ref<Text> message;

private:
    void OnUpdate() override;
};
