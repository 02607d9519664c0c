// The racing bots of one map: where they spawn, the paths that reach high ground (correct) and those
// that do not (wrong), and the bots that are out.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace LavaMode {

class LMEnemy;

using WaypointPath = std::vector<Ref<SceneObject>>;

class LMEnemyManager final : public Component {
public:
    static constexpr float kSpawnSeconds = 0.3f;

    /// Takes `_totalEnemy` bots from the pool, one each 0.3 s, and gives each a path. Spawn points and
    /// paths that run out are used again in order.
    Sequence SpawnEnemy();
    void EnemiesFindPath();
    /// Every bot still racing cheers.
    void EnemyWin();
    /// Every bot out goes back to the pool.
    void DestroyAllEnemy();
    /// Fills path i with the children of `_listParentPoint[i]`, in order.
    void AddPointCorrect();
    void AddPointWrong();

    std::vector<Ref<SceneObject>> _listSpawnEnemyPoint;
    std::vector<WaypointPath> _listPathCorrect, _listPathWrong;
    std::vector<Ref<SceneObject>> _listParentPoint;
    int _totalEnemy = 0;
    std::vector<Ref<LMEnemy>> _listEnemy;

private:
    void OnCreate() override;
    void FillFromParents(std::vector<WaypointPath>& paths) const;
    const WaypointPath& ChoosePath(int& indexCorrect, int& indexWrong) const;
    /// How many of the bots out already walk `path`.
    int TakersOf(const WaypointPath& path) const;
};

} // namespace LavaMode
