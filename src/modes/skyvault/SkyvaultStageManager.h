// The checkpoints and stages of the sky course, in course order. Progress is the index of the last
// checkpoint reached; it is saved as the mode's level and only grows through checkpoints, while the skips
// and the step back set it directly.
#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "framework/core/Singleton.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

class BoxCollider;
class SkyvaultCheckpoint;

/// The stretch of course after a checkpoint, with the points that an AI runner walks through.
class SkyvaultStage final : public Component {
public:
    std::vector<Ref<SceneObject>> waypoints;
    int Id = 0;
};

class SkyvaultStageManager final : public Singleton<SkyvaultStageManager> {
public:
    /// Places the player at the saved checkpoint one frame after it starts.
    void DoStartUp();
    void StartUp() { DoStartUp(); }
    /// Saves `stage` if it is further than the progress so far.
    void SetStage(int stage);
    void SetPositionPlayer();
    void SkipToNextCheckpoint();
    void SkipToCheckpoint(int id);
    void BackToBeforeCheckpoint();
    void UpdateProgressStage();
    SkyvaultCheckpoint* GetCheckpoint(int id) const;
    SkyvaultCheckpoint* GetCheckpointById(int id) const { return GetCheckpoint(id); }
    SkyvaultStage& GetStagebyIndex(int index) const { return *_listStage.at(std::size_t(index)); }
    std::vector<SkyvaultStage*> GetStagesWithWaypoints() const;
    /// Removes the navigation links of the scene.
    void SettingNavLinks();

    const std::vector<Ref<SkyvaultCheckpoint>>& Checkpoints() const { return checkpoints; }
    int StageCount() const { return int(_listStage.size()); }

    int CurrentStageIndex = 0;
    Ref<SceneObject> target;
    std::vector<Ref<SkyvaultCheckpoint>> checkpoints;
    std::vector<Ref<SkyvaultStage>> _listStage;
    Ref<Player> player;

private:
    void Init() override {}
    Sequence StartUpSteps();
    /// Moves progress to `index` without a reward, as the skips do.
    void JumpTo(int index);
};

/// A flag on the course. Reaching it saves the course up to here and, the first time, pays for it.
class SkyvaultCheckpoint final : public Component {
public:
    void SetInfo(int levelDone);
    void SetId(int id) { Id = id; }
    void SaveState();
    void ProcessSave();
    /// A spawn point for ally runners.
    SceneObject& GetPoint() const;

    int Id = 0;
    ::CheckPointState CheckPointState = CheckPointState::none;
    Ref<BoxCollider> _colliderTrigger;
    std::vector<Ref<SceneObject>> points;
    int GoldReward = 50;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void Complete();
};
