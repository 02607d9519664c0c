/*
 * Runs the escape clock: frames in which the prison's zones are live add up to whole seconds,
 * which roll into minutes and go to storage and the label. The stored pair is read back at start,
 * while the fraction of a second lives in memory only.
 */
#include "modes/ironward/ui/TimeMap.h"

#include <fmt/format.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/profiles/StoredValues.h"
#include "modes/ironward/CheckPoints.h"
#include "modes/ironward/IronwardController.h"

namespace Lockbreak_reskin {

namespace {
constexpr StoredInt kMinutes{"timeMinutes"};
constexpr StoredInt kSeconds{"timeSecond"};
constexpr int kSecondsAMinute = 60;

bool IsMapLive() {
    const IronwardController* mode = IronwardController::Instance.Get();
    return mode && mode->mapController && mode->mapController->isActive;
}
} // namespace

void TimeMap::OnStart() {
    LoadTime();
    UpdateTimeDisplay();
}

void TimeMap::LoadTime() {
    // Half a pair counts as no record: if either key is missing, the clock starts from 0:00.
    const bool stored = Prefs::HasKey(kMinutes.key) && Prefs::HasKey(kSeconds.key);
    timeMinutes = stored ? kMinutes.Read() : 0;
    timeSecond = stored ? kSeconds.Read() : 0;
}

void TimeMap::SaveTime() const {
    kMinutes.Write(timeMinutes);
    kSeconds.Write(timeSecond);
    Prefs::Flush();
}

void TimeMap::ResetTime() {
    timeMilisecond = 0;
    timeSecond = timeMinutes = 0;
    SaveTime();
    UpdateTimeDisplay();
}

void TimeMap::OnUpdate() {
    if (IsMapLive()) Count(Time::Delta());
}

void TimeMap::Count(float seconds) {
    timeMilisecond += seconds;
    if (timeMilisecond >= 1) {
        // The rest is dropped, not carried: three frames of 0.4 s make 1.2 and count as one
        // second.
        timeMilisecond = 0;
        if (++timeSecond >= kSecondsAMinute) {
            timeSecond = 0;
            ++timeMinutes;
        }
        // Written once a counted second, not once a frame, because SaveTime also flushes the
        // store.
        SaveTime();
    }
    UpdateTimeDisplay();
}

std::string TimeMap::GetFormattedTime() const { return fmt::format("{0}:{1:02}", timeMinutes, timeSecond); }

void TimeMap::UpdateTimeDisplay() {
    if (txtTotalTime) txtTotalTime->text = GetFormattedTime();
}

} // namespace Lockbreak_reskin
