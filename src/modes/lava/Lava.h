// The lava of a map: a glowing sea round the island that floods it. It starts where the map puts it, and
// once the round asks, rises to the height of `_target`, lifting and burning whatever stands in it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace LavaMode {

class Lava final : public Component {
public:
    /// Counts down `timeWait` seconds, then rises to the top over `timeRise`; three seconds after it is
    /// there, the round is won. A map whose lava does not rise ignores it.
    void Rise(int timeWait, int timeRise);
    /// Stops the rise and the end that follows it, where they are.
    void Stop();
    void Pause();
    void Resume();
    void ResetToStart();

    bool IsRising() const { return bool(_tweenRise); }

    /// Its world height is the lava's top.
    Ref<SceneObject> _target;
    bool _isRise = true;

    static constexpr float kEndSeconds = 3;

private:
    void OnStart() override { _pointStart = Position(); }
    void Flood(int timeRise);

    Vec3 _pointStart;
    Tween _tweenRise, _tweenDelayTime;
};

} // namespace LavaMode
