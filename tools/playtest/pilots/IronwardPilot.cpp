// Ironward: follow the escape plan that the prison lists, from the checkpoint where the life starts, closing
// the checkpoint panel as it comes. A catch or a fall is declined and played again from the last checkpoint.
// To lose, walk into the nearest trap ahead.
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/manager/Game.h"
#include "game/player/Player.h"
#include "modes/ironward/Bots.h"
#include "modes/ironward/PlayerWeapons.h"
#include "modes/ironward/Sensors.h"
#include "modes/ironward/scenes/PrisonKit.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

using namespace Lockbreak_reskin;

constexpr float kReach = 0.5f;
constexpr float kPanelSeconds = 6;
constexpr float kShotSeconds = 0.7f;
constexpr int kMostShots = 60;
/// How far from the middle of a hall a guard must be for the pilot to run past.
constexpr float kAside = 4;
constexpr float kEyeHeight = 0.6f;
constexpr float kHeadHeight = 1.6f;

const EscapePlan* Plan() { return Scenes::FindFirst<EscapePlan>(); }
int Saved() { return Game::Profile().IronwardProfile.checkPoint; }

class IronwardPilot final : public Pilot {
    void Win(Steering& steer) override {
        steer.WaitFor([] { return Plan() != nullptr; }, "the prison to load", kPanelSeconds);
        std::size_t next = Plan()->FirstStepOf(Saved());
        for (;;) {
            if (steer.CanTap("WinUi.Close")) return;
            if (ClosePanels(steer)) continue;
            if (StartOver(steer)) {
                next = Plan()->FirstStepOf(Saved());
                continue;
            }
            const EscapePlan& plan = *Plan();
            if (next >= plan.steps.size()) {
                steer.Frame();
                continue;
            }
            if (Take(steer, plan.steps[next])) {
                ++next;
            } else if (!steer.Character().isDie && !steer.Character().isCannotMove) {
                // Stopped by something in the way: the step is taken again.
                steer.Wait(0.3f);
            }
        }
    }

    void Lose(Steering& steer) override {
        steer.WaitFor([] { return Plan() != nullptr; }, "the prison to load", kPanelSeconds);
        std::size_t next = Plan()->FirstStepOf(Saved());
        const auto isLost = [&steer] { return steer.CanTap("ReviveUi.Nothanks") || steer.CanTap("LoseUi.PlayAgain"); };
        while (!isLost()) {
            if (ClosePanels(steer)) continue;
            Player& player = steer.Character();
            if (player.isDie) {
                steer.Frame();
                continue;
            }
            if (const SceneObject* trap = NearestTrapAhead(player.Position()); trap && IsInReach(player, *trap)) {
                steer.WalkTo(trap->Position(), 0.2f);
                continue;
            }
            const EscapePlan& plan = *Plan();
            if (next < plan.steps.size() && Take(steer, plan.steps[next])) ++next;
        }
    }

    static bool Take(Steering& steer, const EscapeStep& step) {
        switch (step.kind) {
        case EscapeStep::Kind::Walk: return steer.WalkTo(step.point, kReach);
        case EscapeStep::Kind::Climb: return steer.Climb(step.point, step.to);
        case EscapeStep::Kind::Wait: steer.Wait(step.seconds); return true;
        case EscapeStep::Kind::Tap:
            if (!steer.WalkTo(step.point, kReach)) return false;
            steer.TapWhenReady(step.control, kPanelSeconds);
            return true;
        case EscapeStep::Kind::Shoot: return Shoot(steer, step);
        case EscapeStep::Kind::LetPass:
            steer.WaitFor(
                [&step] {
                    return std::ranges::all_of(step.watched, [&step](const Ref<SceneObject>& guard) {
                        return !guard || (guard->Position().z < step.point.z && std::abs(guard->Position().x) > kAside);
                    });
                },
                "the guards to pass", 60);
            return true;
        case EscapeStep::Kind::Board: {
            const Player& player = steer.Character();
            while (player.Object().IsActive()) {
                if (!steer.Push(step.point - player.Position())) return false;
                steer.Frame();
            }
            steer.LetGo();
            steer.WaitFor([&player] { return player.Object().IsActive(); }, "the ride to end", 30);
            return true;
        }
        case EscapeStep::Kind::WaitClear:
            steer.WaitFor(
                [&step] {
                    return std::ranges::all_of(step.watched, [&step](const Ref<SceneObject>& thing) {
                        return !thing || std::abs(thing->Position().x) >= step.point.x;
                    });
                },
                "the way to clear", 20);
            return true;
        }
        return true;
    }

    /// Aims along the way to the target, and fires until it is down.
    static bool Shoot(Steering& steer, const EscapeStep& step) {
        if (!steer.WalkTo(step.point, kReach)) return false;
        for (int shot = 0; shot < kMostShots; ++shot) {
            const auto* target = step.target ? step.target->Find<Bot_Cheif>() : nullptr;
            if (!target || target->IsDie()) return true;
            Player& player = steer.Character();
            if (player.isDie) return false;
            if (player.bulletCount == 0) {
                if (!TakeAmmo(steer) || !steer.WalkTo(step.point, kReach)) return false;
                continue;
            }
            steer.Aim(target->Position() + kUp * kHeadHeight);
            if (!IsOnTarget(*target)) {
                steer.Frame();
                continue;
            }
            steer.Tap("BtnShoot.ShootFruit");
            steer.Wait(kShotSeconds);
        }
        return false;
    }

    /// Walks to the nearest crate of fruit that is there.
    static bool TakeAmmo(Steering& steer) {
        const Ammobox* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const Ammobox* box : Scenes::FindAll<Ammobox>()) {
            const float distance = Distance(box->Position(), steer.Character().Position());
            if (!box->_collider->IsEnabled() || distance >= best) continue;
            nearest = box;
            best = distance;
        }
        if (!nearest) {
            steer.Wait(1);
            return true;
        }
        return steer.WalkTo(nearest->Position(), 0.3f);
    }

    /// Whether the middle of the screen is on the target.
    static bool IsOnTarget(const Bot_Cheif& target) {
        const Camera* camera = Camera::Main();
        if (!camera) return false;
        const SceneObject& eye = camera->Object();
        const auto hit =
            Physics::Raycast(eye.Position(), eye.Forward(), PlayerWeapons::kAimReach,
                             {Game::Player().playerWeapons->layerMask, Triggers::Ignore, Game::Player().rb.Get()});
        return hit && hit->collider && hit->collider->Object().IsBelow(target.Object());
    }

    /// Goes on past the checkpoint panel. True if it closed one.
    static bool ClosePanels(Steering& steer) {
        if (!steer.CanTap("CheckPointUi.Close")) return false;
        steer.LetGo();
        steer.Tap("CheckPointUi.Close");
        steer.Wait(0.3f);
        return true;
    }

    /// Declines the offers of a caught player and plays again. True if it did.
    static bool StartOver(Steering& steer) {
        const Player& player = steer.Character();
        if (!player.isDie) return false;
        steer.LetGo();
        steer.WaitFor(
            [&steer] {
                return steer.CanTap("ReviveUi.Nothanks") || steer.CanTap("CheckPointSkipUi.Nothank") ||
                       steer.CanTap("LoseUi.PlayAgain");
            },
            "a popup after a death", kPanelSeconds);
        if (steer.CanTap("ReviveUi.Nothanks")) steer.Tap("ReviveUi.Nothanks");
        if (steer.CanTap("CheckPointSkipUi.Nothank")) steer.Tap("CheckPointSkipUi.Nothank");
        steer.TapWhenReady("LoseUi.PlayAgain", kPanelSeconds);
        steer.Wait(0.5f);
        return true;
    }

    static const SceneObject* NearestTrapAhead(Vec3 from) {
        const SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        for (const Boom* bomb : Scenes::FindAll<Boom>()) {
            const float distance = Distance(bomb->Position(), from);
            if (bomb->staus || bomb->Position().z < from.z - 2 || distance >= best) continue;
            nearest = &bomb->Object();
            best = distance;
        }
        return nearest;
    }

    /// With nothing solid between.
    static bool IsInReach(const Player& player, const SceneObject& trap) {
        const Vec3 eye = player.Position() + kUp * kEyeHeight;
        const Vec3 way = trap.Position() + kUp * kEyeHeight - eye;
        return !Physics::Raycast(eye, way, Length(way), {kAllLayers, Triggers::Ignore, player.rb.Get()});
    }
};

const bool registered = Pilots::Add<IronwardPilot>(GameType::Ironward);

} // namespace
