/*
 * Plays the Skyvault mode through a running game: the tests store a saved level, enter the mode,
 * move the player with script commands, and read the outcome from the controller, the stage
 * manager, the profile and the visible controls. Game time passes in the waits, so their lengths
 * are part of what is checked; shortening one can read a value before it has settled. The
 * fixture's accessors lead to the live round, so the mode has to be entered before they are used.
 * The later tests also drive single runners and enemies taken from the pool, and the last one
 * measures the scenery instead of playing.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/Pool.h"
#include "game/hub/AdsBreakPanel.h"
#include "game/hub/WinPanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/profiles/PlayerProfile.h"
#include "game/scenery/Route.h"
#include "modes/skyvault/Platforms.h"
#include "modes/skyvault/Runners.h"
#include "modes/skyvault/SkyvaultAiEnemy.h"
#include "modes/skyvault/SkyvaultController.h"
#include "modes/skyvault/SkyvaultStageManager.h"
#include "modes/skyvault/ui/SkyvaultPanel.h"
#include "support/EngineTest.h"
#include "support/PlayTest.h"

namespace {

using testing::Contains;
using testing::Not;

/// The course, entered from its card, with the player on the saved checkpoint.
class Skyvault : public PlayTest {
protected:
    // The level has to be in the profile before the enter command, since the visit starts from it.
    // The playing check is an EXPECT because a fatal gtest assertion returns nothing, which a
    // function returning a reference cannot do.
    SkyvaultController& Enter(int savedLevel = 0) {
        Running();
        Game::Profile().SkyvaultProfile.Level = savedLevel;
        Do("enter Skyvault\nwait 0.5");
        EXPECT_TRUE(Round().IsPlaying());
        return Round();
    }
    // Follows Instance without a check, so call this only once the mode has been entered. Stages()
    // and Checkpoint() have the same precondition.
    SkyvaultController& Round() { return *SkyvaultController::Instance; }
    SkyvaultStageManager& Stages() { return *SkyvaultStageManager::Instance; }
    // The lookup through at() is bounds-checked. A negative index becomes a huge unsigned value
    // and is refused too.
    SkyvaultCheckpoint& Checkpoint(int index) { return *Stages().Checkpoints().at(std::size_t(index)); }
    Player& Hero() { return Game::Player(); }

    void TeleportTo(Vec3 at) { Do(fmt::format("teleport {} {} {}", at.x, at.y, at.z)); }
    /// Puts the player on something of that kind, `index` in the scene's order, and lets a moment pass.
    template <class T> void StandOn(int index = 0, float seconds = 0.2f) {
        // A failed ASSERT leaves only this helper, and the calling test runs on. The player is set
        // 0.6 above the object's position, so the wait also covers the drop onto it.
        const std::vector<T*> found = Scenes::FindAll<T>();
        ASSERT_GT(int(found.size()), index);
        TeleportTo(found[std::size_t(index)]->Position() + kUp * 0.6f);
        Do(fmt::format("wait {}", seconds));
    }
    int Gold() { return State()["gold"].As<int>(); }
    int Cups() { return State()["cups"].As<int>(); }
    // The text begins with a blank, as in " 2/30(7%)", and comparisons must include it.
    std::string Progress() { return Game::Ui().SkyvaultPanel->txtProgress->text; }
};

TEST_F(Skyvault, TheCourseHasThirtyOneCheckpointsInOrderAndAStageAfterEach) {
    Enter();
    ASSERT_EQ(Stages().Checkpoints().size(), 31u);
    EXPECT_EQ(Stages().StageCount(), 31);
    for (int i = 0; i + 1 < 31; ++i) EXPECT_EQ(Checkpoint(i).Id, i);
    EXPECT_EQ(Scenes::FindAll<SV_PlatfromFinish>().size(), 1u);
    // There are 31 checkpoints but the total shown is 30, because checkpoint 0 is the start and
    // counts as no progress.
    EXPECT_EQ(Progress(), " 0/30(0%)");
    EXPECT_TRUE(Near(Hero().Position(), Checkpoint(0).Position(), 0.1f));
}

TEST_F(Skyvault, ANewCheckpointIsSavedAndPaidOnceAndAnEarlierOneChangesNothing) {
    Enter();
    TeleportTo(Checkpoint(2).Position());
    Do("wait 3");
    EXPECT_EQ(Stages().CurrentStageIndex, 2);
    EXPECT_EQ(Game::Profile().SkyvaultProfile.Level, 2);
    // Going straight from 0 to 2 pays for one checkpoint, not two. Checkpoint 1 stays unpaid,
    // which is why the visit to it below still earns something.
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Cups(), 5);
    // 2 of 30 is 6.67 percent, shown rounded as 7.
    EXPECT_EQ(Progress(), " 2/30(7%)");
    EXPECT_EQ(Hero().currentCheckpointID, 2);

    // Back to an earlier one, and onto this one again: no step back, and no second reward.
    TeleportTo(Checkpoint(1).Position());
    Do("wait 3");
    // The small offset lands the player on the same checkpoint at a different spot.
    TeleportTo(Checkpoint(2).Position() + kForward * 0.3f);
    Do("wait 3");
    // Payment and progress are separate: checkpoint 1 pays its 50 now, yet the stage index stays
    // at 2. The sum is 50 for 2, 50 for 1 and nothing for the second touch of 2.
    EXPECT_EQ(Stages().CurrentStageIndex, 2);
    EXPECT_EQ(Gold(), 100) << "checkpoint 1 was new; 2 pays only once";
    EXPECT_EQ(Cups(), 10);
}

TEST_F(Skyvault, ACheckpointOfAnEarlierVisitPaysNothingAndTheVisitStartsThere) {
    Enter(4);
    EXPECT_TRUE(Near(Hero().Position(), Checkpoint(4).Position(), 0.1f));
    // The saved checkpoint itself counts as completed, so the range includes 4. That state is set
    // on entry, without the player touching any of the five.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(Checkpoint(i).CheckPointState, CheckPointState::completed);
    TeleportTo(Checkpoint(3).Position());
    Do("wait 3");
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Stages().CurrentStageIndex, 4);
}

TEST_F(Skyvault, AStoredLevelOutsideTheCourseIsBroughtToTheNearestCheckpoint) {
    // The valid indices are 0 to 30, so 99 becomes 30 and -3 becomes 0. The corrected value must
    // also replace the stored one in the profile. Quitting ends each visit so that the next Enter
    // starts from its own level.
    for (const auto& [stored, expected] : {std::pair{99, 30}, std::pair{-3, 0}}) {
        Enter(stored);
        EXPECT_EQ(Stages().CurrentStageIndex, expected);
        EXPECT_EQ(Game::Profile().SkyvaultProfile.Level, expected);
        EXPECT_TRUE(Near(Hero().Position(), Checkpoint(expected).Position(), 0.1f));
        Quit();
    }
}

TEST_F(Skyvault, AKillIsOneDeathAndOneReturnToTheCheckpointHoweverOftenItIsTouched) {
    Enter(1);
    // The wait is kept short so that the player is still dead when the next line looks; the return
    // comes later, within the two seconds waited below.
    StandOn<PlatfromKill>(0, 0.3f);
    EXPECT_TRUE(PlayerState()["dead"].As<bool>());
    // A second kill surface while the first delay runs.
    StandOn<PlatfromKill>(1, 0.3f);
    EXPECT_FALSE(Round().KillPlayer());
    Do("wait 2");
    EXPECT_FALSE(PlayerState()["dead"].As<bool>());
    EXPECT_EQ(Round().CountDie, 1);
    EXPECT_TRUE(Round().IsPlaying());
    EXPECT_TRUE(Near(Hero().Position(), Checkpoint(1).Position(), 0.3f));
    // A restart set off by the second surface would run later than the first, so the count is read
    // once more after a longer wait.
    Do("wait 3");
    EXPECT_EQ(Round().CountDie, 1) << "no second restart follows";
}

TEST_F(Skyvault, AFallEndsOnAKillSurfaceWithinTwoSecondsAllAlongTheCourse) {
    Enter();
    int falls = 0;
    for (int i = 0; i < 31; ++i) {
        // The checkpoint's rotation turns this offset, so 8 units to either side is beside the way
        // even where the course bends.
        for (const float side : {-8.0f, 8.0f}) {
            // Off the side of the way, as far as a jump could take anyone.
            TeleportTo(Checkpoint(i).Position() + Checkpoint(i).Object().Rotation() * Vec3{side, 0, 0});
            Do("wait 0.1");
            if (Hero().isGrounded) continue; // on another part of the course
            ++falls;
            // WaitUntil ends as soon as the condition holds, so 2 seconds is the limit for the
            // fall. The wait after it lets the round resume before the next teleport, as a kill
            // outside play is ignored.
            EXPECT_TRUE(Running().WaitUntil([this] { return Hero().isDie; }, 2)) << "beside checkpoint " << i;
            // An ads break may come between.
            EXPECT_TRUE(Running().WaitUntil([this] { return Round().IsPlaying(); }, 10));
        }
    }
    // Keeps the test from passing on skipped spots alone: of 62 tries, two beside each checkpoint,
    // at least 51 must be real falls.
    EXPECT_GT(falls, 50);
}

TEST_F(Skyvault, AKillBeforeTheCourseIsUnderWayIsIgnored) {
    Running();
    // Uses the bare command instead of Enter(), which expects the round to be playing. The state
    // is then put back to None by hand, and KillPlayer must refuse by returning false.
    Do("enter Skyvault");
    Round().State = SVState::None;
    EXPECT_FALSE(Round().KillPlayer());
    EXPECT_FALSE(Hero().isDie);
}

TEST_F(Skyvault, OneArrivalAtTheFinishIsOneWinPaidOnce) {
    Enter(30);
    StandOn<SV_PlatfromFinish>(0, 1);
    // The first win of the mode asks for a rating first.
    WaitForControl("RatingPanel.btRate:false");
    Do("tap RatingPanel.btRate:false");
    WaitForControl("WinPanel.NoThankButton");
    EXPECT_FALSE(Round().ReachFinish()) << "standing on it wins nothing more";
    Do("wait 5");
    EXPECT_EQ(Cups(), 15) << "the win's cups fly in once";
    Do("tap WinPanel.NoThankButton\nwait 3");
    // The gold is read only after the panel has been dismissed. The round then has to resume at
    // the last checkpoint with the joystick in use again, or the player would be left without
    // control.
    EXPECT_EQ(Gold(), 1000);
    EXPECT_THAT(Controls(), Not(Contains("WinPanel.NoThankButton")));
    EXPECT_TRUE(Round().IsPlaying());
    EXPECT_TRUE(Near(Hero().Position(), Checkpoint(30).Position(), 0.3f));
    EXPECT_TRUE(Hero().playerMove->useJoystick);
}

TEST_F(Skyvault, TheSkipsMoveOneCheckpointAndStopAtTheEnds) {
    Enter(29);
    Do("tap SkyvaultPanel.NextCheckpoint");
    // The button shows an ad before it moves the player, hence the long limit. The direct calls
    // further down take effect at once, without one.
    EXPECT_TRUE(Running().WaitUntil([this] { return Stages().CurrentStageIndex == 30; }, 40));
    Do("wait 1");
    EXPECT_EQ(Progress(), " 30/30(100%)");
    Stages().SkipToNextCheckpoint();
    EXPECT_EQ(Stages().CurrentStageIndex, 30);
    // Steps back from 30 to 29 and saves that, so a skip backwards lowers the stored level, unlike
    // walking onto an earlier checkpoint.
    Do("debug ReloadCheckpointSV");
    EXPECT_EQ(Stages().CurrentStageIndex, 29);
    EXPECT_EQ(Game::Profile().SkyvaultProfile.Level, 29);
    Stages().SkipToCheckpoint(0);
    Stages().BackToBeforeCheckpoint();
    EXPECT_EQ(Stages().CurrentStageIndex, 0);
}

TEST_F(Skyvault, ASkipWhoseAdIsNotWatchedChangesNothing) {
    Enter(3);
    // The ad's outcome is set before the tap. The wait is as long as the limit for a watched ad in
    // the test above, so a skip granted by mistake would have shown by then.
    Do("ads skip\ntap SkyvaultPanel.NextCheckpoint\nwait 40");
    EXPECT_EQ(Stages().CurrentStageIndex, 3);
}

TEST_F(Skyvault, TwoCheckpointsWithinHalfAMinuteOpenOneAdsBreak) {
    Enter();
    TeleportTo(Checkpoint(1).Position());
    Do("wait 0.5");
    // The flag drops at the first checkpoint and has to stay down at the second, about half a
    // second later. It is up again after the 30 seconds waited below.
    EXPECT_FALSE(Round().isCanShowAds);
    TeleportTo(Checkpoint(2).Position());
    Do("wait 0.5");
    EXPECT_EQ(Stages().CurrentStageIndex, 2);
    EXPECT_FALSE(Round().isCanShowAds);
    Do("wait 30");
    EXPECT_TRUE(Round().isCanShowAds);
}

TEST_F(Skyvault, ARiderGoesWithAPlatformAndKeepsItsSizeAndGoingHomeLeavesItBehind) {
    Enter(15);
    // Taken before the ride, as the size that both later comparisons use.
    const Vec3 scale = Hero().Object().LocalScale();
    for (SV_PlatfromMove* platform : Scenes::FindAll<SV_PlatfromMove>()) {
        if (platform->moveType != MoveType::Rotate) continue;
        TeleportTo(platform->Position() + Vec3{1, 0.6f, 0});
        Do("wait 1.5");
        // A rider is carried by becoming a child of the platform, so it moves and turns with it. A
        // parent's scale would also pass to the child, which is why the world scale is compared
        // while riding and the local scale after leaving.
        EXPECT_EQ(Hero().Object().Parent(), &platform->Object());
        EXPECT_NE(Hero().Object().EulerAngles().y, 0) << "it turned the rider";
        break;
    }
    EXPECT_TRUE(Near(Hero().Object().WorldScale(), scale, 0.001f));
    Do("home\nwait 1");
    // The player outlives the course's scene, so it must be detached from the platform when the
    // mode is left.
    EXPECT_EQ(Hero().Object().Parent(), nullptr);
    EXPECT_TRUE(Hero().Object().IsActiveSelf());
    EXPECT_TRUE(Near(Hero().Object().LocalScale(), scale, 0.001f));
    EXPECT_THAT(State()["scenes"].AsList<std::string>(), Not(Contains("Skyvault")));
}

TEST_F(Skyvault, RunnersSpawnAtThePlayersCheckpointAndNoneWhereFiveMoreAreMissing) {
    Enter(2);
    Do("wait 1.5");
    const SkyvaultEnemyManager& runners = *Round().enemyManager;
    ASSERT_EQ(runners._allyParkourRunners.size(), 1u);
    const AllyParkourRunner& runner = *runners._allyParkourRunners.front();
    EXPECT_EQ(runner.target->Parent(), &Checkpoint(7).Object()) << "it heads five checkpoints on";
    // It runs and jumps the course: five checkpoints on, it is well on its way or there.
    Do("wait 6");
    // The runner may already be gone by now, so the distance is checked only for a live one.
    if (runner.IsLive()) {
        EXPECT_GT(Distance(runner.Position(), Checkpoint(2).Position()), 8);
    }
    Quit();

    // From 26, five checkpoints on would be 31, past the last index of 30, so no runner may set
    // off.
    Enter(26);
    Do("wait 10");
    EXPECT_TRUE(Round().enemyManager->_allyParkourRunners.empty());
}

TEST_F(Skyvault, RunnersStartBesideAStandingPlayerAndPassWithoutShovingIt) {
    // Every checkpoint from which runners set off: five more lie ahead of it.
    for (int level = 0; level + SkyvaultEnemyManager::kCheckpointsAhead < 31; ++level) {
        Enter(level);
        const Vec3 standing = Hero().Position();
        // Each start is on the flat floor that the player stands on, not on the slope of a ramp nearby.
        for (const Ref<SceneObject>& start : Checkpoint(level).points) {
            // The ray starts 1 above the point and reaches 1 below it. Triggers are ignored so
            // that only solid floor counts. A normal above 0.999 allows a tilt of about 2.5
            // degrees.
            const std::optional<RaycastHit> floor =
                Physics::Raycast(start->Position() + kUp, kDown, 2, {kAllLayers, Triggers::Ignore});
            ASSERT_TRUE(floor) << level;
            EXPECT_NEAR(floor->point.y, standing.y, 0.05f) << level;
            EXPECT_GT(floor->normal.y, 0.999f) << level;
        }
        const SkyvaultEnemyManager& runners = *Round().enemyManager;
        ASSERT_LE(level, runners.maxLevel);
        // The distance starts high so that the first start replaces it. With no starts it would
        // stay at 100 and pass, so the number of starts is checked as well.
        float closestStart = 100, furthestShove = 0;
        // A runner taken from the pool again is the same object: a start is one that was not there before.
        std::vector<const AllyParkourRunner*> before;
        int starts = 0;
        // Samples every 0.1 seconds over three spawn intervals. A runner absent from the previous
        // sample counts as a new start, so a pooled one that left and came back is counted again.
        for (float waited = 0; waited < 3 * runners.deltaTimeSpawnEnemy; waited += 0.1f) {
            Do("wait 0.1");
            furthestShove = std::max(furthestShove, Distance(Hero().Position(), standing));
            std::vector<const AllyParkourRunner*> now;
            for (const Ref<AllyParkourRunner>& runner : runners._allyParkourRunners) {
                if (!runner) continue;
                now.push_back(runner.Get());
                if (std::ranges::count(before, runner.Get()) > 0) continue;
                ++starts;
                closestStart = std::min(closestStart, Distance(Flat(runner->Position()), Flat(standing)));
            }
            before = now;
        }
        EXPECT_GE(starts, 2) << "level " << level;
        EXPECT_GT(closestStart, 1.0f) << level;
        EXPECT_LT(furthestShove, 0.05f) << level;
        EXPECT_FALSE(Hero().isDie) << level;
        Quit();
    }
}

TEST_F(Skyvault, AnAiEnemyWalksItsStagesAndStandsStillAfterTheLast) {
    Enter(0);
    SkyvaultAiEnemy& enemy = Game::Pool().InstantiateSkyvaultAiEnemy();
    enemy.Object().SetPosition(Checkpoint(0).Position() + kForward);
    enemy.Init(0);
    EXPECT_EQ(enemy.StateEnemy(), StateEnemy::Idle);
    // The hops of the first stage are links: it jumps them three times as fast, and lands at its pace.
    SkyvaultEnemyStateMachine& machine = *enemy.StateMachine();
    const auto isJumping = [&] { return machine.currentState == &machine.JumpState(); };
    ASSERT_TRUE(Running().WaitUntil(isJumping, 20));
    EXPECT_FLOAT_EQ(enemy.agent->speed, 3 * SkyvaultAiEnemy::kWalkSpeed);
    ASSERT_TRUE(Running().WaitUntil([&] { return !isJumping(); }, 5));
    EXPECT_FLOAT_EQ(enemy.agent->speed, SkyvaultAiEnemy::kWalkSpeed);
    EXPECT_TRUE(Running().WaitUntil([&] { return enemy._indexCurrentStage >= 1; }, 40))
        << "it reached waypoint " << enemy.waypointIndex << " of stage 0";

    // One past the last stage index: 31 stages are numbered 0 to 30, so this stands for having
    // finished them all. The resting place is noted after a short settling time.
    enemy.Init(Stages().StageCount());
    Do("wait 0.5");
    const Vec3 resting = enemy.Position();
    Do("wait 3");
    EXPECT_TRUE(Near(enemy.Position(), resting, 0.05f));
    EXPECT_EQ(enemy.StateEnemy(), StateEnemy::Idle);
    enemy.SetDie();
    EXPECT_EQ(enemy.StateEnemy(), StateEnemy::Death);
    EXPECT_TRUE(enemy.IsDie);
    Game::Pool().DestroySkyvaultAiEnemy(enemy.Object());
}

TEST_F(Skyvault, TheAuthorsAgentSendsARunnerTwoCheckpointsOnAndF1MovesItsTargetFurther) {
    Enter();
    SceneObject& tool = Round().Object().AddChild("MapEditorAgent");
    auto& agent = tool.Add<MapEditorAgent>();
    agent.target = tool.AddChild("Target");
    agent.allyParkourRunner = Game::Pool().InstantiateAllyParkourRunner();
    // Set before the waiting below, so that the stuck check leaves this runner alone.
    agent.allyParkourRunner->isDontDestroy = true;
    // Starts at checkpoint 3 and aims two further, at 5. The runner holds the tool's own target
    // object, so F1 only has to move that object on to 6.
    agent.RunAgentEditor(3);
    EXPECT_EQ(agent.indexCur, 5);
    EXPECT_TRUE(Near(agent.target->Position(), Checkpoint(5).Position()));
    EXPECT_EQ(agent.allyParkourRunner->target.Get(), agent.target.Get());
    Do("key F1");
    EXPECT_EQ(agent.indexCur, 6);
    EXPECT_TRUE(Near(agent.target->Position(), Checkpoint(6).Position()));
    // A runner that stays survives the stuck check.
    Do("wait 5");
    EXPECT_TRUE(agent.allyParkourRunner->Object().IsActiveSelf());
}

TEST_F(Skyvault, TheProgressBarFillsToTheLatestOfTwoQuickUpdates) {
    Enter();
    SkyvaultPanel& panel = *Game::Ui().SkyvaultPanel;
    // The two updates overlap. At 0.6 seconds the text shows the first result, 6 of 30 or 20
    // percent; at 0.9 the second has ended too and leaves 10 percent and a fill of 0.1.
    panel.SetProgress(6, 30);
    Do("wait 0.2");
    panel.SetProgress(3, 30);
    Do("wait 0.4");
    EXPECT_EQ(Progress(), " 6/30(20%)") << "the first has finished";
    Do("wait 0.3");
    EXPECT_EQ(Progress(), " 3/30(10%)");
    EXPECT_NEAR(panel.FillProgress->fillAmount, 0.1f, 1e-4f);
}

TEST_F(Skyvault, TheJetpackButtonsShowExactlyWhileItsBoosterRuns) {
    Enter();
    EXPECT_THAT(Controls(), Not(Contains("BtnJetpackUp.OnPointerDown")));
    Do("tap BtnBooster.OnUse:jetpack\nwait 4");
    EXPECT_THAT(Controls(), Contains("BtnJetpackUp.OnPointerDown"));
    const float low = Hero().Position().y;
    Do("press BtnJetpackUp.OnPointerDown\nwait 0.5\nrelease BtnJetpackUp.OnPointerDown");
    EXPECT_GT(Hero().Position().y, low + 1);
    Hero().playerBooster->RemoveAllBooster();
    Do("wait 0.1");
    EXPECT_THAT(Controls(), Not(Contains("BtnJetpackUp.OnPointerDown")));
    EXPECT_THAT(Controls(), Not(Contains("BtnJetpackDown.OnPointerDown")));
}

TEST_F(Skyvault, AKillSurfaceTakesARunnerOffTheCourse) {
    Enter();
    AllyParkourRunner& runner = Game::Pool().InstantiateAllyParkourRunner();
    // The runner comes straight from the pool, so it is entered in the manager's list by hand. The
    // surface must both deactivate it and take it off that list.
    Round().enemyManager->_allyParkourRunners.emplace_back(runner);
    const PlatfromKill& strip = *Scenes::FindAll<PlatfromKill>().front();
    runner.Object().SetPosition(strip.Position() + kUp * 0.3f);
    Do("wait 0.5");
    EXPECT_FALSE(runner.Object().IsActiveSelf());
    for (const Ref<AllyParkourRunner>& live : Round().enemyManager->_allyParkourRunners) {
        EXPECT_NE(live.Get(), &runner);
    }
}

/// Whatever dresses the course: a model placed by name, which nobody walks on.
void CollectDressing(const SceneObject& object, std::vector<const SceneObject*>& found) {
    // A child that matches is taken whole and not searched further; any other child is searched
    // for dressing deeper down. The object passed in is not tested itself.
    for (const SceneObject* child : object.Children()) {
        if (Models::Has(child->Name()) && !child->Find<Collider>()) {
            found.push_back(child);
        } else {
            CollectDressing(*child, found);
        }
    }
}

TEST_F(Skyvault, NoDressingStandsOnTheWayOrHidesARespawnFromTheCamera) {
    Enter();
    const PilotRoute& route = *Scenes::FindFirst<PilotRoute>();
    std::vector<const SceneObject*> dressing;
    CollectDressing(route.Object(), dressing);
    ASSERT_GT(dressing.size(), 30u);
    // Room for a runner and a jump along the way, and the line from a respawn up to the camera behind it.
    constexpr float kAside = 1.5f, kOverhead = 5;
    // Returns the name and place of the first model in the way, or an empty string for free space,
    // so a failed comparison with "" names the culprit.
    const auto blocks = [&](const Bounds& space) {
        for (const SceneObject* dress : dressing) {
            for (const MeshRenderer* part : dress->FindAllInChildren<MeshRenderer>()) {
                if (part->WorldBounds().Overlaps(space)) {
                    const Vec3 at = dress->Position();
                    return fmt::format("{} at {:.1f} {:.1f} {:.1f}", dress->Name(), at.x, at.y, at.z);
                }
            }
        }
        return std::string();
    };
    // The first thing that a box swept along the line meets, if anything.
    const auto sweep = [&](Vec3 from, Vec3 to, Vec3 below, Vec3 above) {
        // Tests eleven boxes from start to end. The limit is slightly above 1 because adding 0.1
        // repeatedly in floating point may overshoot, and the end point would be missed.
        for (float t = 0; t <= 1.01f; t += 0.1f) {
            const Vec3 at = Lerp(from, to, t);
            if (std::string hit = blocks({at - below, at + above}); !hit.empty()) return hit;
        }
        return std::string();
    };
    const Vec3 below{kAside, 0.2f, kAside}, above{kAside, kOverhead, kAside};
    // Starts at 1 because each pass first sweeps the gap from the previous step's end to this
    // step's point, then the step itself.
    for (std::size_t i = 1; i < route.steps.size(); ++i) {
        const RouteStep& step = route.steps[i];
        EXPECT_EQ(sweep(route.steps[i - 1].to, step.point, below, above), "") << "on the way to step " << i;
        EXPECT_EQ(sweep(step.point, step.to, below, above), "") << "along step " << i;
    }
    for (int i = 0; i < int(Stages().Checkpoints().size()); ++i) {
        const SceneObject& respawn = Checkpoint(i).Object();
        const Vec3 head = respawn.Position() + kUp * 1.6f;
        // The camera offset turns with the checkpoint, so it lies behind the way the respawn
        // faces. For an unturned checkpoint at the origin, the head is at height 1.6 and the
        // camera at 5.1, five units back.
        const Vec3 camera = head + respawn.Rotation() * Vec3{0, 0, -5} + kUp * 3.5f;
        EXPECT_EQ(sweep(head, camera, Vec3{0.6f}, Vec3{0.6f}), "") << "between checkpoint " << i << " and its camera";
    }
}

} // namespace
