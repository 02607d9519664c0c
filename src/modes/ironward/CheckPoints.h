// The prison is a line of checkpoints. Reaching one saves it, pays 50 gold and 5 cups, opens the checkpoint
// panel and switches the map's zones; a new life starts at the one saved last.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"
#include "game/events/GameEvents.h"

class Collider;
class MeshRenderer;

namespace Lockbreak_reskin {

/// One checkpoint; its ID is its place in the list, and the number stored as the player's progress.
class CheckPoint final : public Component {
public:
    static constexpr int kGold = 50;
    static constexpr int kCups = 5;

    void SetID(int id) { ID = id; }
    /// Completed when `saved` has reached it.
    void SetInfo(int saved);
    /// Saves, pays and opens the checkpoint panel.
    void ProcessSave();
    void SaveState();

    int ID = 0;
    ::CheckPointState checkPointState = CheckPointState::none;
    /// Reached within this distance, even without touching the trigger.
    float activationDistance = 1.5f;
    Ref<MeshRenderer> meshRenderer;
    const ObjectTemplate* vfxCheckPoint = nullptr;
    /// Shown once it is completed.
    Ref<SceneObject> vfxComplete;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void ShowCompleted();
};

class CheckPointController final : public Component {
public:
    /// Puts the player on the saved checkpoint.
    void SetPositionPlayer();
    void NextCheckPoint();
    void BackCheckPoint();
    void lastIdCheckPoint();
    /// How much of the map is behind the player, in whole percent.
    int CheckPointPercent() const;
    /// Numbers the checkpoints by their places, and names them so.
    void Validate();
    void SaveScene() {}

    std::vector<Ref<CheckPoint>> listCheckPoint;

private:
    void OnStart() override;
    int& Saved() const;
};

struct MapInfo {
    int start_point = 0;
    int end_point = 0;
    Ref<SceneObject> zone;
};

/// Shows the zones that cover the checkpoint reached: each from its start point up to before its end point.
class MapController final : public Component {
public:
    void LoadMap(int checkPoint);

    std::vector<MapInfo> zones;
    bool isActive = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCheckPoint(const CheckPointCompleteEvent& e) { LoadMap(e.checkpoint); }
};

/// Walking in shows the zones of that number, without saving anything.
class BoxMap final : public Component {
public:
    int MapID = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// The end of the map on foot: the win popup.
class CheckPointWin final : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// The helicopter: the player climbs in, it flies off, and the win popup opens when it is away.
class Hellicorp final : public Component {
public:
    static constexpr float kFlightSeconds = 5;

    Vec3 euler1, localPos1;
    Ref<SceneObject> camfollow;

private:
    void OnTriggerEnter(Collider& other) override;
    bool isFlying = false;
};

/// Starts the map afresh, and counts as a second play.
class ReloadScene final : public Component {
    void OnStart() override;
    Sequence Reload();
};

} // namespace Lockbreak_reskin
