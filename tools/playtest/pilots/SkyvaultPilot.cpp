// Skyvault: follow the course's route from wherever the player stands, and after a fall wait for the
// checkpoint and go on from the step nearest to it. To lose, walk off the side of the way once and come back.
#include "engine/scene/Scenes.h"
#include "game/player/Player.h"
#include "game/scenery/Route.h"
#include "modes/skyvault/SkyvaultController.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

constexpr float kStartSeconds = 5;
/// From a kill to the player standing on the checkpoint again, with room to spare.
constexpr float kRespawnSeconds = SkyvaultController::kRestartSeconds + 3;

bool IsPlaying() { return SkyvaultController::Instance && SkyvaultController::Instance->IsPlaying(); }

class SkyvaultPilot final : public Pilot {
    void Win(Steering& steer) override {
        steer.WaitFor(IsPlaying, "the course to start", kStartSeconds);
        const PilotRoute& route = *Scenes::FindFirst<PilotRoute>();
        while (!steer.FollowRoute(route, Steering::NearestStep(route, steer.Character().Position()))) {
            if (steer.CanTap("WinPanel.NoThankButton")) return;
            steer.LetGo();
            steer.WaitFor([] { return IsPlaying(); }, "the player to come back", kRespawnSeconds);
            steer.Wait(0.2f);
        }
        steer.WaitForControlEnding("WinPanel.NoThankButton", 10);
    }

    void Lose(Steering& steer) override {
        steer.WaitFor(IsPlaying, "the course to start", kStartSeconds);
        const Player& player = steer.Character();
        const Vec3 aside = player.Object().Rotation() * Vec3{1, 0, 0};
        while (!player.isDie) {
            if (!steer.Push(aside)) break;
            steer.Frame();
        }
        steer.LetGo();
        steer.WaitFor([&player] { return player.isDie; }, "the fall to kill", kRespawnSeconds);
        steer.WaitFor(IsPlaying, "the player to come back", kRespawnSeconds);
    }
};

const bool registered = Pilots::Add<SkyvaultPilot>(GameType::Skyvault);

} // namespace
