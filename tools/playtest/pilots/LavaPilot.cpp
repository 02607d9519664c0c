// The lava mode: vote for the first map offered, then take the map's first safe route to high ground
// before the lava comes, and wait there. To lose, stay in the middle and let the lava come.
#include "engine/scene/Scenes.h"
#include "game/hub/LosePanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/scenery/Route.h"
#include "modes/lava/LMGameController.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

constexpr float kVoteSeconds = 10;
constexpr float kRoundStartSeconds = 20;
constexpr float kPanelSeconds = 5;

using LavaMode::LMGameController;

bool IsRacing() {
    const LMGameController* round = LMGameController::Instance.Get();
    return round && !round->IsEnded() && !Game::Player().isCannotMove;
}

const PilotRoute* SafeRoute() {
    for (PilotRoute* route : Scenes::FindAll<PilotRoute>()) {
        if (route->Object().Name() == "PilotWay") return route;
    }
    return nullptr;
}

class LavaPilot final : public Pilot {
    void Enter(Steering& steer) override { steer.TapWhenReady("MapSelector.Vote:1", kVoteSeconds); }

    void Win(Steering& steer) override {
        for (;;) {
            if (steer.CanTap("WinPanel.NoThankButton")) return;
            if (Game::Ui().LosePanel->IsVisible()) {
                steer.TapWhenReady("LosePanel.RetryButton", kPanelSeconds);
                steer.Wait(1);
                continue;
            }
            if (!IsRacing()) {
                steer.Frame();
                continue;
            }
            const PilotRoute* route = SafeRoute();
            if (!route) throw std::runtime_error("the map lists no safe route");
            const std::size_t from = Steering::NearestStep(*route, steer.Character().Position());
            if (!steer.FollowRoute(*route, from)) continue;
            // On top: wait for the lava to do its worst.
            while (IsRacing()) steer.Frame();
        }
    }

    void Lose(Steering& steer) override {
        steer.WaitFor(IsRacing, "the round to start", kRoundStartSeconds);
        steer.WaitFor([&steer] { return steer.CanTap("LosePanel.RetryButton"); }, "the lava to burn the player",
                      steer.TimeLeft());
    }
};

const bool registered = Pilots::Add<LavaPilot>(GameType::LavaMode);

} // namespace
