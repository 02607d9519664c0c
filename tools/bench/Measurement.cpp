/*
 * Plays one bench entry in a fresh Playtest and times it. The first frame is drawn and timed from
 * launch, then the entry plays to its scene, and warm-up and measured frames follow. Load times
 * come from steps hooked into the engine, which run during all of these.
 */
#include "bench/Measurement.h"

#include <sys/resource.h>

#include <chrono>
#include <utility>

#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int kWarmUpFrames = 20;
constexpr int kMeasuredFrames = 200;

// Nearest rank: of 200 values, a share of 0.99 gives rank 198, index 197. Needs at least one value
// and a share above 0.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[std::size_t(std::ceil(share * double(values.size()))) - 1];
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

void Draw() {
    Renderer::DrawFrame();
    Renderer::Finish();
}

/// Finds the longest frame that loads a scene.
struct LoadWatch {
    void Attach(Engine& engine) {
        engine.AddStep(Phase::Input, [this] { frameBegan = NowMilliseconds(); });
        Scenes::OnLoaded().Connect(engine, [this](Scene&, SceneLoadMode) { loaded = true; });
        engine.AddStep(Phase::Commit, [this] {
            // The exchange clears the flag, so a later frame without a load is not counted.
            if (std::exchange(loaded, false)) longest = std::max(longest, NowMilliseconds() - frameBegan);
        });
    }

    double longest = 0;
    double frameBegan = 0;
    bool loaded = false;
};

} // namespace

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Measurement Measure(const BenchEntry& entry, double launchedAt, const std::string& shot) {
    Measurement result;
    // Declared before the game so that it outlives the engine steps that hold its address. It
    // attaches before the entry starts, so scenes loaded at the start count too.
    LoadWatch loads;
    Playtest game({.start = [&] {
        loads.Attach(Engine::Get());
        entry.start();
    }});
    Draw();
    result.firstFrame = NowMilliseconds() - launchedAt;
    if (entry.enter) entry.enter(game);

    std::vector<double> sims, frames;
    // Frames with a negative index run and draw in full but are not recorded.
    for (int i = -kWarmUpFrames; i < kMeasuredFrames; ++i) {
        if (entry.drive) entry.drive(game);
        const double began = NowMilliseconds();
        game.Frame();
        const double simulated = NowMilliseconds();
        Draw();
        if (i < 0) continue;
        frames.push_back(NowMilliseconds() - began);
        sims.push_back(simulated - began);
        result.drawCalls = std::max(result.drawCalls, double(Renderer::Stats().drawCalls));
    }
    if (!game.Passed()) throw std::runtime_error(entry.name + " cannot be played without a failed command or a fault");

    result.frame = Percentile(frames, 0.5);
    result.sim = Percentile(sims, 0.5);
    result.simP99 = Percentile(sims, 0.99);
    result.load = loads.longest;
    result.peakMegabytes = PeakMegabytes();
    if (!shot.empty()) Renderer::SaveScreenshot(shot);
    return result;
}
