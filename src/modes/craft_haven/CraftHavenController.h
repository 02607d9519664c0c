// The visit to Craft Haven, which lives while its town is loaded. It puts back the furniture that earlier
// visits placed, stores each piece as soon as it is placed, and its final pose when the visit ends.
#pragma once

#include <vector>

#include "game/manager/GameBase.h"
#include "game/profiles/CraftHavenProfiler.h"

class ItemBag;
class ItemShopController;
class MapSetUp;

class CraftHavenController final : public GameBase<CraftHavenController> {
public:
    CraftHavenController() : GameBase(GameType::CraftHaven) {}

    /// The visit sends no "play_level": this is never called.
    void LoadGame() override { GameBase::LoadGame(); }

    /// Gives every piece back to the pool, storing where this visit's pieces stand. Only the first call
    /// of a visit does anything.
    void ExitMode();
    /// A piece placed during this visit, listed and stored once.
    void AddItemInGame(ItemBag& item);
    void LoadItemsFromPool(const std::vector<CraftHavenInfoProfile>& profiles);
    void SetConfigPlayer();

    Ref<ItemShopController> itemShopController;
    Ref<MapSetUp> mapSetUp;
    std::vector<Ref<ItemBag>> itemProfiles, itemInGame;
    /// Balls thrown from the pool, which go back when the visit ends.
    std::vector<Ref<SceneObject>> thrownBalls;
    /// Seconds between two ad breaks.
    float time = 30;
    float realTime = 0;
    int adBreakGold = 50;

private:
    void Init() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppQuit() override;

    bool isExited = false;
};
