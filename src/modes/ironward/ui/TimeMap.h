#pragma once

#include <string>

#include "engine/scene/Component.h"

class Text;

namespace Lockbreak_reskin {

/// How long the escape has taken, over every visit: it counts while the prison's zones are live, keeps
/// itself in "timeMinutes" and "timeSecond", and starts again when the map does.
class TimeMap final : public Component {
public:
    void LoadTime();
    void SaveTime() const;
    void ResetTime();
    /// Minutes, then two digits of seconds: 12:34.
    std::string GetFormattedTime() const;
    void UpdateTimeDisplay();
    /// Counts a frame of `seconds`; a long one counts one second at most.
    void Count(float seconds);

    Ref<Text> txtTotalTime;
    float timeMilisecond = 0;
    int timeSecond = 0;
    int timeMinutes = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace Lockbreak_reskin
