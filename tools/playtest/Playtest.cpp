/*
 * Runs the game in fixed frames of a sixtieth of a second. Wait and WaitUntil turn seconds into a
 * count of frames and go through Frame, so the recorder and the watcher get each of them. Run
 * turns a script line into a JSON answer and remembers failures for Passed.
 */
#include "playtest/Playtest.h"

#include "engine/base/Faults.h"
#include "engine/storage/Prefs.h"
#include "playtest/Command.h"
#include "services/local/LocalServices.h"

// The screen, the preferences, the ads and the recorder are set up before start, so that the first
// scene already finds them. The dice take the inverted seed so as not to repeat the game's draws.
Playtest::Playtest(const PlaytestSettings& settings)
    : engine({.seed = settings.seed, .dataDir = settings.dataDir, .unixTime = settings.unixTime, .debug = true}),
      dice(~settings.seed) {
    Screen::SetSize(settings.size);
    Prefs::Open();
    LocalServices::Get().ads = AdOutcome::Watch;
    if (!settings.recording.empty()) recorder = std::make_unique<Recorder>(settings.recording);
    engine.AddStep(Phase::Commit, [this] { fallWatch.Check(); });
    settings.start();
    Frame();
}

Playtest::Answer Playtest::Run(std::string_view line) {
    try {
        Json answer = Json::Object().Set("ok", true);
        RunCommand(*this, line, answer);
        return {true, answer.Text()};
    } catch (const FatalError&) {
        // Handlers are tried in order, so this one has to stand before the general one, which
        // would turn the error into a mere answer.
        throw;
    } catch (const std::exception& error) {
        anyFailed = true;
        return {false, Json::Object().Set("ok", false).Set("error", error.what()).Text()};
    }
}

bool Playtest::Passed() const { return !anyFailed && Faults::Count() == 0; }

void Playtest::Frame() {
    engine.Frame(kFrame);
    if (recorder) recorder->Take(kFrame);
    if (watcher) watcher();
}

void Playtest::Wait(float seconds) {
    // Rounded to the nearest frame: 0.5 seconds is 30 frames, and less than half a frame is none.
    for (auto frames = std::llround(seconds * kFrameRate); frames > 0; --frames) Frame();
}

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested once more after the last frame: 0.5 seconds allows 30 frames and 31
    // tests.
    for (auto frames = std::llround(seconds * kFrameRate); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}
