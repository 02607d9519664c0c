// Bike Master: ride the course stretch by stretch along the way that it lists, hopping its gaps and waiting
// out its sweeping bars and ferries, from the saved checkpoint to the last one. To lose, ride off the side.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "game/manager/Game.h"
#include "game/profiles/PlayerProfile.h"
#include "modes/bike_master/BicycleController.h"
#include "modes/bike_master/BikeMasterController.h"
#include "modes/bike_master/CheckPointBike.h"
#include "modes/bike_master/scenes/TrackKit.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

using PedalkitScripts::BicycleController;

constexpr float kSpawnSeconds = 10;
/// How far ahead of itself, along the way, the rider aims.
constexpr float kLookAhead = 2.2f;
/// The hop is taken this far short of the edge.
constexpr float kHopLead = 0.7f;
/// What a standing start needs to pass a sweeping bar, or to roll onto a ferry.
constexpr float kDodgeSeconds = 1.7f;
constexpr float kBoardSeconds = 1.8f;
constexpr float kStepSeconds = 25;
constexpr float kRunUpReach = 4;

BikeMasterController* Course() { return BikeMasterController::Instance.Get(); }
BicycleController* Bike() { return Course() ? Course()->Bike() : nullptr; }
int Saved() { return Game::Profile().BikeMasterProfile.checkPoint; }

/// One bike's ride; every move gives false once that bike is gone.
class Ride {
public:
    Ride(Steering& steer, BicycleController& bike) : steer(steer), bike(bike), stretch(Saved()) {}

    /// Until the bike is gone, or the last checkpoint has sent it back to the start.
    bool Alive() const { return Bike() == &bike && Saved() >= stretch; }
    Vec3 At() const { return bike.Object().Position(); }

    /// Along the line from `from` to `to` until past `to`; with `brake`, so as to coast to a stop there.
    bool Along(Vec3 from, Vec3 to, float stopShort = 0, bool brake = false) {
        const Vec3 line = Flat(to - from);
        const float length = std::max(Length(line), 0.01f);
        const Vec3 ahead = line / length;
        for (const double start = Now(); Alive(); steer.Frame()) {
            const float done = glm::dot(Flat(At() - from), ahead);
            // Let go, the bike loses half its speed in a second's worth of metres.
            const float coasting = brake ? Length(Flat(bike.rb->velocity)) / 2 : 0;
            if (done >= length - stopShort - coasting) return true;
            if (Now() - start > kStepSeconds) return false;
            const Vec3 aim = from + ahead * std::min(length + kLookAhead, std::max(done, 0.0f) + kLookAhead);
            steer.Push(Flat(aim - At()));
        }
        return false;
    }
    bool Coast(float seconds) {
        steer.LetGo();
        for (const double start = Now(); Now() - start < seconds; steer.Frame()) {
            if (!Alive()) return false;
        }
        return true;
    }
    bool Hop(Vec3 from, Vec3 edge, Vec3 landing) {
        if (!Along(from, edge, kHopLead)) return false;
        steer.Push(Flat(landing - At()));
        steer.Jump();
        return Along(edge, landing);
    }
    bool Dodge(Vec3 from, const RideStep& step) {
        if (!Along(from, step.point, 0, true) || !Coast(1.5f)) return false;
        const Shuttle& bar = *step.shuttle;
        while (!(bar.RestingAt() >= 0 && bar.RestLeft() > kDodgeSeconds)) {
            if (!Alive()) return false;
            steer.Frame();
        }
        return Along(At(), step.to);
    }
    bool Ferry(Vec3 from, const RideStep& step) {
        if (!Along(from, step.point, 0, true)) return false;
        if (!Coast(1.5f)) return false;
        const Shuttle& ferry = *step.shuttle;
        while (!(ferry.RestingAt() == 0 && ferry.RestLeft() > kBoardSeconds)) {
            if (!Alive()) return false;
            steer.Frame();
        }
        // Onto its near half, then let it carry the bike.
        if (!Along(At(), step.point + Vec3{0, 0, 2.4f}) || !Coast(0.1f)) return false;
        while (ferry.RestingAt() != 1) {
            if (!Alive()) return false;
            steer.Frame();
        }
        return Along(At(), step.to);
    }

    bool Take(const std::vector<RideStep>& steps) {
        Vec3 from = At();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const RideStep& step = steps[i];
            // The way on to a hop, a bar or a ferry is taken by that move, which knows where to slow down.
            const bool runUp = i + 1 < steps.size() && steps[i + 1].move != RideMove::Ride &&
                               Length(Flat(steps[i + 1].point - step.point)) < kRunUpReach;
            if (step.move == RideMove::Ride && runUp) continue;
            bool ok = false;
            switch (step.move) {
            case RideMove::Ride: ok = Along(from, step.point); break;
            case RideMove::Hop: ok = Hop(from, step.point, step.to); break;
            case RideMove::Dodge: ok = Dodge(from, step); break;
            case RideMove::Ferry: ok = Ferry(from, step); break;
            }
            if (!ok) return false;
            from = step.move == RideMove::Ride ? step.point : step.to;
        }
        return true;
    }

private:
    static double Now() { return Time::Now(); }

    Steering& steer;
    BicycleController& bike;
    const int stretch;
};

BicycleController& WaitForBike(Steering& steer) {
    steer.WaitFor([] { return Bike() && Course()->Bike()->rb; }, "a bike", kSpawnSeconds);
    steer.Wait(0.3f);
    steer.WaitFor([] { return Bike() != nullptr; }, "a bike", kSpawnSeconds);
    return *Bike();
}

class BikeMasterPilot final : public Pilot {
    void Win(Steering& steer) override {
        const BikeRoute& route = *Scenes::FindFirst<BikeRoute>();
        const int last = Course()->checkPointControllerBike->LastIndex();
        for (;;) {
            BicycleController& bike = WaitForBike(steer);
            const int stretch = Saved();
            Ride ride(steer, bike);
            const bool done = ride.Take(route.stretches.at(std::size_t(stretch)));
            steer.LetGo();
            if (stretch == last - 1 && Saved() == 0) break;
            if (!done) continue;
            steer.WaitFor([&] { return Saved() > stretch || !ride.Alive(); }, "the next checkpoint", 3);
        }
        // The last checkpoint pays once its coins have flown in.
        const int goldBefore = Game::Profile().Gold;
        steer.WaitFor([&] { return Game::Profile().Gold >= goldBefore + CheckPointBike::kFinalReward; },
                      "the course's reward", 10);
    }

    void Lose(Steering& steer) override {
        BicycleController& bike = WaitForBike(steer);
        Ride ride(steer, bike);
        const Vec3 side = bike.Object().Position() + Vec3{12, 0, 2};
        while (ride.Alive()) {
            steer.Push(Flat(side - ride.At()));
            steer.Frame();
        }
        steer.LetGo();
        WaitForBike(steer);
        steer.WaitFor([&steer] { return steer.CanTap("BikeMasterPanel.Jump"); }, "the bike to be back", 5);
    }
};

const bool registered = Pilots::Add<BikeMasterPilot>(GameType::BikeMaster);

} // namespace
