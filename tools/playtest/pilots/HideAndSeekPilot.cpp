// Hide and Seek, on whichever side the roulette deals. A hider takes the form of the prop before it and
// keeps out of the seekers' reach, running along the navigation mesh to the move point farthest from
// them; a seeker, once the doors open, runs down the nearest hider and swings at it. To lose, a hider
// walks into the seekers, and a seeker lets the time run out.
#include <limits>

#include "engine/navigation/NavMesh.h"
#include "game/hub/LosePanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/HASMapSetUp.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/ui/HASMoveUi.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

/// A hider runs when a seeker comes this near, well before its 5 m of sight.
constexpr float kSafeDistance = 8.5f;
/// Close enough for the hammer, whose head reaches about a metre and a half ahead.
constexpr float kSwingDistance = 1.6f;
constexpr float kPanelSeconds = 6;
/// How often a fleeing hider looks for a better refuge.
constexpr int kRethinkFrames = 20;
/// A refuge is at least this far from where the hider stands.
constexpr float kShortestEscape = 5;
/// Moving less than this in that many frames while running is being stuck.
constexpr float kStuckDistance = 0.4f;
constexpr int kStuckFrames = 30;
constexpr int kSidestepFrames = 18;
/// How much the player's own way to a refuge counts against it, beside the seekers' way.
constexpr float kOwnWayWeight = 1.5f;
/// How much better another refuge must score to be run to in place of the one on the way.
constexpr float kKeepRefuge = 3;
constexpr float kRoundStartSeconds = 25;

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

HASMapSetUp* Round() {
    HideAndSeekController* controller = HideAndSeekController::Instance.Get();
    return controller ? controller->mapSetUp.Get() : nullptr;
}

HideAndSeekState StateOfRound() {
    const HASMapSetUp* round = Round();
    return round ? round->hideAndSeekState : HideAndSeekState::SelectType;
}

HASPlayerType Role() { return Game::Player().playerChangeModel->playerType; }

/// The nearest member of the list other than the player, or null.
SceneObject* NearestOther(const std::vector<Ref<SceneObject>>& side, Vec3 from) {
    SceneObject* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& member : side) {
        if (!member || member.Get() == &Game::Player().Object()) continue;
        const float distance = FlatDistance(member->Position(), from);
        if (distance < shortest) {
            shortest = distance;
            nearest = member.Get();
        }
    }
    return nearest;
}

class HideAndSeekPilot final : public Pilot {
    void Win(Steering& steer) override {
        for (;;) {
            if (steer.CanTap("WinPanel.NoThankButton")) return;
            if (Retry(steer)) continue;
            const HideAndSeekState state = StateOfRound();
            if (Game::Player().isDie || (state != HideAndSeekState::Wait && state != HideAndSeekState::StartGame)) {
                steer.LetGo();
                steer.Frame();
                continue;
            }
            if (Role() == HASPlayerType::seeker) {
                Seek(steer);
            } else {
                Hide(steer);
            }
            steer.Frame();
        }
    }

    void Lose(Steering& steer) override {
        for (;;) {
            if (steer.CanTap("LosePanel.RetryButton")) return;
            // A round that is won anyway is played on from the next one.
            if (steer.CanTap("WinPanel.NoThankButton")) {
                steer.Tap("WinPanel.NoThankButton");
                steer.Wait(1);
                continue;
            }
            const HASMapSetUp* round = Round();
            const Player& player = steer.Character();
            SceneObject* seeker = round && StateOfRound() == HideAndSeekState::StartGame && !player.isDie &&
                                          Role() == HASPlayerType::hidder
                                      ? NearestOther(round->listSeeker, player.Position())
                                      : nullptr;
            if (!seeker || !steer.PushAlongPath(seeker->Position())) steer.LetGo();
            steer.Frame();
        }
    }

    /// Retries a lost round and waits for the next. False if there was nothing to retry.
    static bool Retry(Steering& steer) {
        if (!Game::Ui().LosePanel->IsVisible()) return false;
        steer.LetGo();
        steer.TapWhenReady("LosePanel.RetryButton", kPanelSeconds);
        steer.WaitFor([] { return StateOfRound() == HideAndSeekState::Wait; }, "the next round", kRoundStartSeconds);
        return true;
    }

    /// Becomes the prop in sight, and runs from the seekers to the far side of the map.
    void Hide(Steering& steer) {
        HASMapSetUp& round = *Round();
        const Player& player = steer.Character();
        PlayerChangeModel& disguise = *player.playerChangeModel;
        if (disguise.CurrentHit() && disguise.indexModel != shownKind && steer.CanTap("HidderMoveUi.ActiveItem")) {
            steer.Tap("HidderMoveUi.ActiveItem");
            shownKind = disguise.indexModel;
        }
        SceneObject* seeker = NearestOther(round.listSeeker, player.Position());
        const bool threatened = StateOfRound() == HideAndSeekState::StartGame && seeker &&
                                FlatDistance(seeker->Position(), player.Position()) < kSafeDistance;
        if (threatened && (!refuge || --rethink <= 0)) {
            refuge = Refuge(round, player.Position(), refuge);
            rethink = kRethinkFrames;
        }
        if (!refuge || FlatDistance(refuge->Position(), player.Position()) < 1) {
            refuge = {};
            steer.LetGo();
            return;
        }
        if (Unstick(steer, refuge->Position())) return;
        if (!steer.PushAlongPath(refuge->Position())) {
            refuge = {};
            steer.LetGo();
        }
    }

    /// A runner caught on a corner of the furniture sidesteps for a moment. True while it does.
    bool Unstick(Steering& steer, Vec3 goal) {
        const Vec3 feet = steer.Character().Position();
        if (sidestep > 0) {
            --sidestep;
            const Vec3 way = goal - feet;
            steer.Push(Vec3{-way.z, 0, way.x} * sideSign + way * 0.3f);
            return true;
        }
        if (++framesSinceCheck < kStuckFrames) return false;
        framesSinceCheck = 0;
        const bool stuck = FlatDistance(feet, lastCheck) < kStuckDistance;
        lastCheck = feet;
        if (!stuck) return false;
        sidestep = kSidestepFrames;
        sideSign = -sideSign;
        return true;
    }

    /// The move point that the seekers are farthest from by the mesh's way, counting the player's own way
    /// there against it, so that it never runs past them; one that a seeker would reach first is no refuge
    /// while there is another. The refuge it runs to is kept unless another is clearly better, so that it
    /// does not turn back and forth on the way.
    static Ref<SceneObject> Refuge(const HASMapSetUp& round, Vec3 from, const Ref<SceneObject>& current) {
        Ref<SceneObject> best;
        bool bestFirst = false;
        float bestScore = -std::numeric_limits<float>::infinity();
        for (const Ref<SceneObject>& point : round.listBotMove) {
            const bool kept = current && point.Get() == current.Get();
            // Staying put is no escape, though the refuge on the way may be near by now.
            if (!kept && FlatDistance(point->Position(), from) < kShortestEscape) continue;
            float nearestSeeker = std::numeric_limits<float>::infinity();
            for (const Ref<SceneObject>& seeker : round.listSeeker) {
                if (!seeker || seeker.Get() == &Game::Player().Object()) continue;
                nearestSeeker =
                    std::min(nearestSeeker, NavMesh::CalculatePath(seeker->Position(), point->Position()).Length());
            }
            const float mine = NavMesh::CalculatePath(from, point->Position()).Length();
            const float score = nearestSeeker - kOwnWayWeight * mine + (kept ? kKeepRefuge : 0);
            const bool first = mine < nearestSeeker;
            if ((first && !bestFirst) || (first == bestFirst && score > bestScore)) {
                bestScore = score;
                bestFirst = first;
                best = point;
            }
        }
        return best;
    }

    /// Runs down the nearest hider and swings when it is within reach, facing it.
    static void Seek(Steering& steer) {
        if (StateOfRound() != HideAndSeekState::StartGame) return steer.LetGo();
        const Player& player = steer.Character();
        SceneObject* hider = NearestOther(Round()->listHidder, player.Position());
        if (!hider) return steer.LetGo();
        const Vec3 way = hider->Position() - player.Position();
        if (FlatDistance(hider->Position(), player.Position()) > kSwingDistance) {
            if (!steer.PushAlongPath(hider->Position())) steer.Push(way);
            return;
        }
        // Turn to it for a frame, then swing.
        steer.Push(way);
        steer.Frame();
        steer.LetGo();
        if (steer.CanTap("SeekerMoveUi.Attack") && !Game::Ui().seekerMoveUi->btnAttackFill->IsActiveSelf()) {
            steer.Tap("SeekerMoveUi.Attack");
        }
    }

    Ref<SceneObject> refuge;
    int rethink = 0;
    Vec3 lastCheck{};
    int framesSinceCheck = 0, sidestep = 0;
    float sideSign = 1;
    int shownKind = 0;
};

const bool registered = Pilots::Add<HideAndSeekPilot>(GameType::HideAndSeek);

} // namespace
