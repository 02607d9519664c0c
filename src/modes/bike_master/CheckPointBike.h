// The course's checkpoints, 0 to the last, in order: the saved one is where a new bike stands. Reaching
// one saves it and pays; the last pays most and sends the rider back to the start.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/data/GameEnums.h"

class CheckPointBike;

/// The course's list of checkpoints. It registers itself with the controller when it starts.
class CheckPointControllerBike final : public Component {
public:
    /// The saved checkpoint's place, for the bike; the errors are logged and nothing moves.
    void SetPositionPlayer();
    /// The rewarded skip: on to the next checkpoint, saved when the profile is next saved.
    void NextCheckPoint();
    void BackCheckPoint();
    /// Every checkpoint open again but the first.
    void ResetAllCheckpoints();
    void UpdateProgressStage();
    int CheckPointPercent() const;
    /// The last checkpoint becomes the saved one, and the bike goes there.
    void lastIdCheckPoint();
    /// Numbers the checkpoints by their place in the list, and names them after it.
    void Validate();
    int LastIndex() const { return int(listCheckPoint.size()) - 1; }

    std::vector<Ref<CheckPointBike>> listCheckPoint;
    int CurrentStageIndex = 0;

private:
    void OnStart() override;
};

class CheckPointBike final : public Component {
public:
    static constexpr int kFinalReward = 1000;
    static constexpr int kReward = 50;
    static constexpr int kCupsPerCheckpoint = 5;
    static constexpr int kAdsBreakGold = 10;
    static constexpr float kFireworksSeconds = 2;

    /// Green when `ID` is at most the checkpoint given, red otherwise.
    void SetInfo(int check_point_completed);
    void ProcessSave();
    void SaveState();
    void SetID(int id) { ID = id; }

    int ID = 0;
    CheckPointState checkPointState = CheckPointState::none;
    float activationDistance = 1.5f;
    Ref<SceneObject> vfxComplete, redFlag, greenFlag;
    Ref<CheckPointControllerBike> list;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Whoever rides into it dies.
class DiePointBike final : public Component {
    void OnTriggerEnter(Collider& other) override;
};
