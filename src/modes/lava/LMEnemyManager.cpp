/*
 * Sends a map's bots out one by one and commands them as a group. SpawnEnemy places a pooled bot,
 * resets it, picks its path and lane and adds it to _listEnemy; the later calls to run, cheer or
 * go back to the pool all walk that list.
 */
#include "modes/lava/LMEnemyManager.h"

#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "modes/lava/LMEnemy.h"

namespace LavaMode {

void LMEnemyManager::OnCreate() { _totalEnemy = Game::Config().LMConfig->TotalEnemy(); }

// Paths are told apart by their first waypoint, so two that begin at the same object count as one.
// An empty path has no takers.
int LMEnemyManager::TakersOf(const WaypointPath& path) const {
    return int(std::ranges::count_if(_listEnemy, [&path](const Ref<LMEnemy>& enemy) {
        return enemy && !enemy->Waypoints().empty() && !path.empty() && enemy->Waypoints().front() == path.front();
    }));
}

// Correct paths go out once each, on a draw of 0, and wrong ones go round. With two correct and
// three wrong, at most two bots get a correct path and the others take wrong 0, 1, 2, 0 and so on.
const WaypointPath& LMEnemyManager::ChoosePath(int& indexCorrect, int& indexWrong) const {
    // Static because the caller receives a reference, which must outlive this call.
    static const WaypointPath kNoPath;
    const int corrects = int(_listPathCorrect.size());
    const int wrongs = int(_listPathWrong.size());
    if (indexCorrect < corrects && Random::Range(0, 2) == 0) return _listPathCorrect[std::size_t(indexCorrect++)];
    if (wrongs > 0) return _listPathWrong[std::size_t(indexWrong++ % wrongs)];
    // A map without wrong paths sends the rest along the correct ones again.
    if (corrects > 0) return _listPathCorrect[std::size_t(indexCorrect++ % corrects)];
    return kNoPath;
}

Sequence LMEnemyManager::SpawnEnemy() {
    int indexCorrect = 0;
    int indexWrong = 0;
    const int points = int(_listSpawnEnemyPoint.size());
    // Ten bots on four points put bots 0, 4 and 8 on point 0. Without points the loop never runs,
    // which also keeps the remainder below from dividing by zero.
    for (int i = 0; i < _totalEnemy && points > 0; ++i) {
        LMEnemy& enemy = Game::Pool().InstantiateEnemy();
        const SceneObject& point = *_listSpawnEnemyPoint[std::size_t(i % points)];
        // The agent stays off while the bot is moved; IdleState turns it on at the first touch of
        // the ground.
        enemy.Agent().SetEnabled(false);
        enemy.Object().SetPose(point.Position(), point.Rotation());
        enemy.ResetForRound();
        // DeathState leaves a returned bot kinematic, and it could not fall to the ground that
        // way.
        enemy.Rigi().SetKinematic(false);
        enemy.Rigi().velocity = {};
        const WaypointPath& path = ChoosePath(indexCorrect, indexWrong);
        // Counted before the bot joins the list: a reused bot still carries its last path and
        // could count itself. The first taker gets lane 0, the third lane 2.
        enemy.Lane = TakersOf(path);
        _listEnemy.emplace_back(enemy);
        enemy.SetPath(path);
        co_await Wait{kSpawnSeconds};
    }
}

void LMEnemyManager::EnemiesFindPath() {
    for (const Ref<LMEnemy>& enemy : _listEnemy) {
        if (enemy && !enemy->IsDead()) enemy->FindPath();
    }
}

void LMEnemyManager::EnemyWin() {
    for (const Ref<LMEnemy>& enemy : _listEnemy) {
        if (enemy) enemy->Win();
    }
}

void LMEnemyManager::DestroyAllEnemy() {
    for (const Ref<LMEnemy>& enemy : _listEnemy) {
        if (enemy) enemy->Death();
    }
    // The pool may hand these bots out again; left here, they would still be counted as takers of
    // their old paths.
    _listEnemy.clear();
}

// Appends to paths that already exist: parents beyond their number are ignored, and a second call
// would add the same children again.
void LMEnemyManager::FillFromParents(std::vector<WaypointPath>& paths) const {
    for (std::size_t i = 0; i < _listParentPoint.size() && i < paths.size(); ++i) {
        for (SceneObject* child : _listParentPoint[i]->Children()) paths[i].emplace_back(*child);
    }
}

void LMEnemyManager::AddPointCorrect() { FillFromParents(_listPathCorrect); }
void LMEnemyManager::AddPointWrong() { FillFromParents(_listPathWrong); }

} // namespace LavaMode
