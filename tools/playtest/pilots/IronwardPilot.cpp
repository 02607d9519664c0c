// Ironward: follow the escape plan that the prison lists, from the checkpoint where the life starts, closing
// the checkpoint panel as it comes. A catch or a fall is declined and played again from the last checkpoint.
// To lose, walk into the nearest trap ahead.
#include <limits>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/data/Tags.h"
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
/// Where a shot is aimed: the middle of the body, which a fruit meets from any side.
constexpr float kChestHeight = 1.0f;

const EscapePlan* Plan() { return Scenes::FindFirst<EscapePlan>(); }
int Saved() { return Game::Profile().IronwardProfile.checkPoint; }

class IronwardPilot final : public Pilot {
    void Win(Steering& steer) override {
        steer.WaitFor([] { return Plan() != nullptr; }, "the prison to load", kPanelSeconds);
        std::size_t next = Plan()->FirstStepOf(Saved());
        for (;;) {
            if (steer.CanTap("WinUi.Close")) return;
            if (ClosePanels(steer)) continue;
            if (steer.CanTap("CanNotSkipPanel.Win")) {
                // Sent back to the cell: the way is walked again from there.
                steer.LetGo();
                steer.Tap("CanNotSkipPanel.Win");
                steer.Wait(0.5f);
                next = Plan()->FirstStepOf(0);
                continue;
            }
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
            // A guard that has seen the player comes by itself.
            if (IsChased()) {
                steer.LetGo();
                steer.Frame();
                continue;
            }
            // Whatever cannot be done at once (the stick is covered, the escape is over) lets time run on, so
            // that the command's time runs out.
            const SceneObject* trap = NearestTrapAhead(player.Position());
            // Past the last trap, as on the helipad, a guard in sight catches whoever walks up to it.
            if (!trap || !IsInReach(player, *trap)) trap = NearestGuardInSight(player);
            if (trap) {
                if (!steer.WalkTo(trap->Position(), 0.2f)) steer.Frame();
                continue;
            }
            const EscapePlan& plan = *Plan();
            if (next < plan.steps.size() && Take(steer, plan.steps[next])) {
                ++next;
            } else {
                steer.Frame();
            }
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
        case EscapeStep::Kind::WaitLow: {
            std::vector<float> last(step.watched.size(), std::numeric_limits<float>::infinity());
            steer.WaitFor(
                [&step, &last] {
                    bool low = true;
                    for (std::size_t i = 0; i < step.watched.size(); ++i) {
                        if (!step.watched[i]) continue;
                        const float y = step.watched[i]->Position().y;
                        low = low && y < step.point.y && y < last[i];
                        last[i] = y;
                    }
                    return low;
                },
                "the beam to sink", 20);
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
            steer.Aim(target->Position() + kUp * kChestHeight);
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
                       steer.CanTap("LoseUi.PlayAgain") || steer.CanTap("CanNotSkipPanel.Win");
            },
            "a popup after a death", kPanelSeconds);
        if (steer.CanTap("CanNotSkipPanel.Win")) return true;
        if (steer.CanTap("ReviveUi.Nothanks")) steer.Tap("ReviveUi.Nothanks");
        if (steer.CanTap("CheckPointSkipUi.Nothank")) steer.Tap("CheckPointSkipUi.Nothank");
        steer.TapWhenReady("LoseUi.PlayAgain", kPanelSeconds);
        steer.Wait(0.5f);
        return true;
    }

    /// A bomb, a trap or a hole to the yard below, on the way on.
    static const SceneObject* NearestTrapAhead(Vec3 from) {
        const SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::infinity();
        const auto consider = [&](const SceneObject& trap) {
            const float distance = Distance(trap.Position(), from);
            if (trap.Position().z < from.z - 2 || distance >= best) return;
            nearest = &trap;
            best = distance;
        };
        for (const Boom* bomb : Scenes::FindAll<Boom>()) {
            if (!bomb->staus) consider(bomb->Object());
        }
        for (const std::string_view tag : {Tag::Trap, Tag::GroundDie}) {
            for (const SceneObject* trap : Scenes::FindTagged(tag)) consider(*trap);
        }
        return nearest;
    }

    static bool IsChased() {
        return std::ranges::any_of(Scenes::FindAll<Bot>(), [](const Bot* guard) {
            return guard->AiState == AiState::Follow || guard->AiState == AiState::Attack;
        });
    }

    static const SceneObject* NearestGuardInSight(const Player& player) {
        const SceneObject* nearest = nullptr;
        for (const Bot* guard : Scenes::FindAll<Bot>()) {
            const SceneObject& body = guard->Object();
            if (body.Position().z < player.Position().z - 2 || !IsInReach(player, body, kGuardBody)) continue;
            if (!nearest ||
                Distance(body.Position(), player.Position()) < Distance(nearest->Position(), player.Position()))
                nearest = &body;
        }
        return nearest;
    }

    /// With nothing solid between.
    /// A guard's own body, which the sight line ends short of.
    static constexpr float kGuardBody = 0.8f;

    /// With nothing solid between, up to `shortOf` from it.
    static bool IsInReach(const Player& player, const SceneObject& trap, float shortOf = 0) {
        const Vec3 eye = player.Position() + kUp * kEyeHeight;
        const Vec3 way = trap.Position() + kUp * kEyeHeight - eye;
        const float length = Length(way) - shortOf;
        return length <= 0 || !Physics::Raycast(eye, way, length, {kAllLayers, Triggers::Ignore, player.rb.Get()});
    }
};

const bool registered = Pilots::Add<IronwardPilot>(GameType::Ironward);

} // namespace
