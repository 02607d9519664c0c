// Toilet War: rescue the free camera-man, take the free heal box when hurt, and fight the nearest boss
// until none is left. To lose, stand back while the allies fight, then walk in among the bosses and never
// strike: a player who draws the bosses while the allies strike them may well win.
#include "engine/navigation/NavMesh.h"
#include "game/hub/LosePanel.h"
#include "game/hub/RevivePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/toilet_war/TWBotOnlineController.h"
#include "modes/toilet_war/TWHealBox.h"
#include "modes/toilet_war/ToiletWarController.h"
#include "modes/toilet_war/TwBossToiletController.h"
#include "modes/toilet_war/TwCameraManController.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "playtest/Steering.h"

namespace {

/// Close enough for the player's blow, which reaches about 2 m.
constexpr float kStrikeDistance = 1.3f;
/// At or below this health the pilot goes for a free heal box.
constexpr float kLowHealth = 5;
constexpr float kRoundStartSeconds = 15;
/// A corner of the path nearer than this counts as passed.
constexpr float kCornerReached = 0.5f;
/// Well inside a camera-man's zone, and on a heal box.
constexpr float kInZone = 0.8f;
constexpr float kOnBox = 0.4f;
/// For a panel to finish springing up.
constexpr float kPanelSeconds = 5;

/// One frame, within the pilot's time.
void Step(Steering& steer) { steer.Wait(Playtest::kFrame); }

bool IsPlaying() { return ToiletWarController::Instance && ToiletWarController::Instance->IsPlaying(); }

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

/// Which way to run from `from` to reach `to` round the cover, along the arena's navigation mesh.
Vec3 WayTo(Vec3 from, Vec3 to) {
    const NavPath path = NavMesh::CalculatePath(from, to);
    for (const NavCorner& corner : path.corners) {
        if (FlatDistance(corner.position, from) > kCornerReached) return corner.position - from;
    }
    return to - from;
}

template <class T, class Test> T* Nearest(const std::vector<T*>& candidates, Vec3 from, Test test) {
    T* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (T* candidate : candidates) {
        const float distance = FlatDistance(candidate->Position(), from);
        if (!test(*candidate) || distance >= shortest) continue;
        nearest = candidate;
        shortest = distance;
    }
    return nearest;
}

TwBossToiletController* NearestBoss(Vec3 from) {
    std::vector<TwBossToiletController*> bosses;
    for (const Ref<SceneObject>& boss : ToiletWarController::Instance->listBoss) {
        if (boss) bosses.push_back(&boss->Get<TwBossToiletController>());
    }
    return Nearest(bosses, from, [](const TwBossToiletController& boss) { return !boss.IsDie(); });
}

bool AnyAllyFights() {
    return std::ranges::any_of(ToiletWarController::Instance->listBot, [](const Ref<SceneObject>& bot) {
        return bot && !bot->Get<TWBotOnlineController>().IsDie();
    });
}

class ToiletWarPilot final : public Pilot {
    void Win(Steering& steer) override {
        for (;;) {
            // Open once its buttons can be tapped.
            if (steer.CanTap("WinPanel.NoThankButton")) return;
            if (!StartOver(steer)) continue;
            Player& player = steer.Character();
            if (player.isDie || !IsPlaying()) {
                Step(steer);
                continue;
            }
            if (TakeHelp(steer)) continue;
            TwBossToiletController* boss = NearestBoss(player.Position());
            if (!boss) {
                Step(steer);
                continue;
            }
            if (FlatDistance(boss->Position(), player.Position()) > kStrikeDistance) {
                steer.Push(WayTo(player.Position(), boss->Position()));
                Step(steer);
                continue;
            }
            steer.LetGo();
            if (!player.isAttack) steer.Tap("ToiletWarPanel.Attack");
            Step(steer);
        }
    }

    void Lose(Steering& steer) override {
        steer.WaitFor(IsPlaying, "the round to start", kRoundStartSeconds);
        const auto isLost = [&steer] {
            return steer.CanTap("RevivePanel.ReviveButton") || steer.CanTap("LosePanel.RetryButton");
        };
        while (!isLost()) {
            // The allies may win without the player: then the next round is tried.
            if (steer.CanTap("WinPanel.NoThankButton")) {
                steer.Tap("WinPanel.NoThankButton");
                steer.Wait(1);
                steer.WaitFor(IsPlaying, "the next round to start", kRoundStartSeconds);
            }
            const Player& player = steer.Character();
            TwBossToiletController* boss =
                player.isDie || !IsPlaying() || AnyAllyFights() ? nullptr : NearestBoss(player.Position());
            if (boss && FlatDistance(boss->Position(), player.Position()) > kStrikeDistance) {
                steer.Push(WayTo(player.Position(), boss->Position()));
            } else {
                steer.LetGo();
            }
            Step(steer);
        }
    }

    /// Declines a revive or retries a lost round, and waits for the new round. False while that goes on.
    static bool StartOver(Steering& steer) {
        const UIManager& ui = Game::Ui();
        const char* button = ui.RevivePanel->IsVisible() ? "RevivePanel.NoThankButton"
                             : ui.LosePanel->IsVisible() ? "LosePanel.RetryButton"
                                                         : nullptr;
        if (!button) return true;
        steer.LetGo();
        steer.TapWhenReady(button, kPanelSeconds);
        steer.Wait(1);
        steer.WaitFor(IsPlaying, "the round to start again", kRoundStartSeconds);
        return false;
    }

    /// Walks into the zone of a free camera-man, or onto a free heal box when hurt. True if it did.
    static bool TakeHelp(Steering& steer) {
        const Player& player = steer.Character();
        ToiletWarController& round = *ToiletWarController::Instance;
        std::vector<TwCameraManController*> waiting;
        for (const Ref<TwCameraManController>& cameraMan : round.listCameraManController) {
            if (cameraMan && cameraMan->IsWaiting() && cameraMan->IsFree) waiting.push_back(cameraMan.Get());
        }
        if (TwCameraManController* cameraMan = Nearest(waiting, player.Position(), [](auto&) { return true; })) {
            Approach(steer, cameraMan->Position(), kInZone);
            return true;
        }
        if (player.playerConfig.hp > kLowHealth) return false;
        std::vector<TWHealBox*> boxes;
        for (const Ref<TWHealBox>& box : round.listHealBox) {
            if (box && box->Object().IsActiveSelf() && box->IsFree) boxes.push_back(box.Get());
        }
        TWHealBox* box = Nearest(boxes, player.Position(), [](auto&) { return true; });
        if (!box) return false;
        Approach(steer, box->Position(), kOnBox);
        return true;
    }

    /// One frame's run along the mesh's way round the cover to the point, or a stop once within `within`.
    static void Approach(Steering& steer, Vec3 point, float within) {
        const Vec3 feet = steer.Character().Position();
        if (FlatDistance(point, feet) > within) {
            steer.Push(WayTo(feet, point));
        } else {
            steer.LetGo();
        }
        Step(steer);
    }
};

const bool registered = Pilots::Add<ToiletWarPilot>(GameType::ToiletWar);

} // namespace
