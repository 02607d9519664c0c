#pragma once

#include "engine/scene/Component.h"

class Image;

/// The boot screen: waits, within limits, for the remote configuration and the app-open ad, then loads the hub.
class Loading final : public Component {
public:
    Ref<Image> slider;
    /// Seconds that the bar takes to fill; nothing waits for it.
    float timeProgress = 20;

private:
    void OnStart() override { StartSequence(Boot()); }
    void OnUpdate() override { time_count += Time::Delta(); }
    Sequence Boot();
    Sequence WaitAtMost(bool (*isReady)());

    float time_count = 0;
};
