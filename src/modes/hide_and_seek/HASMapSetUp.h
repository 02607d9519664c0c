// One round of Hide and Seek on one of the scene's three maps: the role roulette, the spawn of both
// sides, the hiding time, the seeking time and the result. It lives with the mode's scene; every round is
// a fresh load of it. The seekers win when no hider is left, the hiders when the seeking time runs out,
// and a round has one result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/player/PlayerChangeModel.h"

enum class HideAndSeekState : std::uint8_t {
    SelectType,
    SpawnCharacter,
    Wait,
    StartGame,
    EndGame,
    SeekerWin,
    HidderWin
};

class HASMapSetUp final : public Component {
public:
    // The round's steps.
    /// Deals the map, fills its point lists and starts the roulette; runs when the scene wakes.
    void SetInfo();
    void RandomMap();
    void GetAllPosMove();
    void GetAllPosSpawnHidder();
    void GetAllPosSpawnSeeker();
    void SpawnCharacter();
    void SetPosPlayer();
    /// The same text on both HUDs' countdown.
    void SetText(const std::string& text);
    /// Gives every listed bot back to its pool and empties both sides; the player is skipped.
    void ReturnAllToPool();
    void ActiveFalseMap();
    /// Leaves this round for a new one, on a fresh load of the scene.
    void ReloadScene();
    void ChangeStateMap(HideAndSeekState state) { hideAndSeekState = state; }
    /// A hammer caught the player hider: the seekers' win is on its way, and nothing else ends the round.
    void OnPlayerCaught() { isPlayerCaught = true; }
    /// The round has shown its result.
    bool HasResult() const { return hasResult; }
    /// The number of bots that a side gets: as asked, but no more than its spawn points other than the player's.
    static int SpawnCount(int asked, std::size_t points);

    // Helpers that prepare a map's props.
    void RemoveAllMeshColliders();
    void RemoveAllNavmeshObstacles();
    void AddAllBoxColliders();
    void AddBoxColliderAndSetTrigger();
    void ChangeLayerForListUse(int targetLayer);
    void AddOutlineAndSetProperties();
    void AddItemMorphAndSetEnum(ObjMorph enumValue);
    void PerformAllFunctions(int targetLayer, ObjMorph enumValue);

    HideAndSeekState HideAndSeekStates() const { return hideAndSeekState; }
    void HideAndSeekStates(HideAndSeekState value) { hideAndSeekState = value; }
    ::MapType MapTypes() const { return mapType; }
    void MapTypes(::MapType value) { mapType = value; }
    std::vector<Ref<SceneObject>>& ListMap() { return listMap; }
    std::vector<Ref<SceneObject>>& ListBotMove() { return listBotMove; }

    HideAndSeekState hideAndSeekState = HideAndSeekState::SelectType;
    int numberHidderSpawn = 6, numberSeekerSpawn = 2;
    ::MapType mapType = ::MapType::map1;
    std::vector<Ref<SceneObject>> listMap, parrentMove, parrentSpawnHidder, parrentSpawnSeeker;
    std::vector<Ref<SceneObject>> listBotMove, listBotSpawnHidder, listBotSpawnSeeker;
    /// Each side, the player included.
    std::vector<Ref<SceneObject>> listHidder, listSeeker;
    float timeWait = 20, timeStart = 90;
    Ref<SceneObject> parentPool;
    std::vector<Ref<SceneObject>> listUse;

private:
    void OnCreate() override { SetInfo(); }
    void OnStart() override { StartSequence(SelectAfterAFrame()); }
    void OnUpdate() override;
    void OnAppQuit() override;
    Sequence SelectAfterAFrame();
    void ShowResult(HideAndSeekState winner);
    template <class Bot> void Spawn(int count, const std::vector<Ref<SceneObject>>& points, bool hiders);

    bool isPlayerCaught = false;
    bool hasResult = false;
};
