/*
 * Runs a round as a state machine over hideAndSeekState. Waking deals a map and fills the point
 * lists that belong to it; OnUpdate then spawns both sides, counts down the hiding and seeking
 * times and shows the result. The state is open to other code: OnUpdate never leaves SelectType by
 * itself, and a seeker bot may set SeekerWin. listHidder decides the winner, and both side lists
 * also record which pooled bots must go back before the scene is unloaded. The helpers at the end
 * prepare props and take no part in a round.
 */
#include "modes/hide_and_seek/HASMapSetUp.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "framework/core/WaitUtils.h"
#include "game/camera/FollowPlayer.h"
#include "game/data/AnimatorParameters.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/SceneIndex.h"
#include "game/hub/LoadingInGame.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/hide_and_seek/BotHidderState.h"
#include "modes/hide_and_seek/BotSeekerState.h"
#include "modes/hide_and_seek/HideAndSeekController.h"
#include "modes/hide_and_seek/ui/HASRandomTypeUi.h"
#include "modes/hide_and_seek/ui/HidderMoveUi.h"
#include "modes/hide_and_seek/ui/HudHints.h"
#include "modes/hide_and_seek/ui/SeekerMoveUi.h"

namespace {

Player& Hero() { return Game::Player(); }
PlayerChangeModel& Disguise() { return *Hero().playerChangeModel; }
bool PlayerIsSeeker() { return Disguise().playerType == HASPlayerType::seeker; }
bool PlayerIsHider() { return Disguise().playerType == HASPlayerType::hidder; }

/// The children of the map's parent, in order; nothing for a map beyond the list.
void FillPoints(std::vector<Ref<SceneObject>>& points, const std::vector<Ref<SceneObject>>& parents, MapType map) {
    // Cleared first, so a map without a parent gives an empty list and not the last map's points.
    // The order of the children matters for spawning: the first is the player's place, the others
    // are the bots'.
    points.clear();
    if (std::size_t(map) >= parents.size() || !parents[std::size_t(map)]) return;
    for (SceneObject* child : parents[std::size_t(map)]->Children()) points.emplace_back(*child);
}

} // namespace

// The round's set-up

void HASMapSetUp::SetInfo() {
    FollowPlayer& rig = *FollowPlayer::Instance;
    rig.ResetCam();
    rig.SetInfo();
    Game::Ui().hasRandomTypeUi->SetInfo();
    Player& hero = Hero();
    hero.SetInfo();
    Game::Config().playerConfigCollection.SetPlayerConfig(GameType::HideAndSeek, hero);
    // Must come before the point lists are filled, since they are chosen by the mapType that it
    // sets.
    RandomMap();
    GetAllPosMove();
    GetAllPosSpawnHidder();
    GetAllPosSpawnSeeker();
    Disguise().GetModelChildren(int(mapType));
    Disguise().ActiveHammer(false);
    rig.ResetCamType();
}

void HASMapSetUp::RandomMap() {
    // One index picks the map object, the MapType and, through it, the point parents, so all these
    // lists must keep the order of the enum. The upper bound is excluded: three maps give 0 to 2.
    // The list must not be empty, and the chosen entry must not be null.
    const int index = Random::Range(0, int(listMap.size()));
    ActiveFalseMap();
    listMap[std::size_t(index)]->SetActive(true);
    mapType = ::MapType(index);
    Disguise().GetModelChildren(index);
}

void HASMapSetUp::GetAllPosMove() { FillPoints(listBotMove, parrentMove, mapType); }
void HASMapSetUp::GetAllPosSpawnHidder() { FillPoints(listBotSpawnHidder, parrentSpawnHidder, mapType); }
void HASMapSetUp::GetAllPosSpawnSeeker() { FillPoints(listBotSpawnSeeker, parrentSpawnSeeker, mapType); }

void HASMapSetUp::ActiveFalseMap() {
    for (const Ref<SceneObject>& map : listMap) {
        if (map) map->SetActive(false);
    }
}

Sequence HASMapSetUp::SelectAfterAFrame() {
    co_await WaitUtils::WaitForFrame;
    // Overwrites whatever state was set during the first frame.
    hideAndSeekState = HideAndSeekState::SelectType;
}

// The state machine

void HASMapSetUp::OnUpdate() {
    UIManager& ui = Game::Ui();
    switch (hideAndSeekState) {
    // The round rests here before the roles are settled and again after its result, until other
    // code sets a new state.
    case HideAndSeekState::SelectType: break;
    case HideAndSeekState::SpawnCharacter:
        SpawnCharacter();
        SetPosPlayer();
        ui.seekerMoveUi->UpdateText();
        ui.hidderMoveUi->UpdateText();
        // Set here as well as in SpawnCharacter, whose early returns skip it; otherwise a failed
        // spawn would be tried again every frame.
        hideAndSeekState = HideAndSeekState::Wait;
        break;
    case HideAndSeekState::Wait:
        // Repeated each frame of the wait, so a seeker stays held even if something turns the
        // joystick back on.
        if (PlayerIsSeeker()) HideAndSeekController::SetJoystick(false);
        timeWait -= Time::Delta();
        // The fraction is cut off, not rounded: 19.98 shows as 19, and the whole last second shows
        // as 0.
        SetText(std::to_string(int(timeWait)));
        ui.hidderMoveUi->tutorial->Object().SetActive(true);
        ui.seekerMoveUi->tutorial->Object().SetActive(true);
        if (timeWait <= 0) {
            hideAndSeekState = HideAndSeekState::StartGame;
            HideAndSeekController::SetJoystick(true);
        }
        break;
    case HideAndSeekState::StartGame:
        ui.hidderMoveUi->tutorial->Close();
        ui.seekerMoveUi->tutorial->Close();
        timeStart -= Time::Delta();
        // Held at 0, as the time goes on falling while a caught player's result is awaited.
        SetText(std::to_string(std::max(int(timeStart), 0)));
        if (timeStart <= 0 && !isPlayerCaught) hideAndSeekState = HideAndSeekState::EndGame;
        // Tested after the clock so that it wins: if the last hider goes in the frame in which the
        // time runs out, the seekers take the round.
        if (listHidder.empty()) hideAndSeekState = HideAndSeekState::SeekerWin;
        break;
    case HideAndSeekState::EndGame:
        // A caught player hider's seekers' win is already on its way.
        if (!isPlayerCaught) hideAndSeekState = HideAndSeekState::HidderWin;
        // The same precedence as in StartGame: an empty list overrides the hiders' win set just
        // above.
        if (listHidder.empty()) hideAndSeekState = HideAndSeekState::SeekerWin;
        break;
    case HideAndSeekState::SeekerWin:
    case HideAndSeekState::HidderWin:
        ShowResult(hideAndSeekState);
        // Back to rest at once, so that the result is not shown again next frame.
        hideAndSeekState = HideAndSeekState::SelectType;
        break;
    }
}

void HASMapSetUp::ShowResult(HideAndSeekState winner) {
    // Reads the old flag and sets it in one step; the first winner stands, and a later call, even
    // for the other side, does nothing.
    if (std::exchange(hasResult, true)) return;
    const bool seekersWon = winner == HideAndSeekState::SeekerWin;
    if (seekersWon) {
        Game::Ui().seekerWinUi->SetInfo();
    } else {
        Game::Ui().hidderWinUi->SetInfo();
    }
    // Called only when the player's own side has won; after a loss just the winner's screen is
    // shown.
    if (seekersWon ? PlayerIsSeeker() : PlayerIsHider()) HideAndSeekController::Instance->EndGame(true);
}

void HASMapSetUp::SetText(const std::string& text) {
    Game::Ui().hidderMoveUi->txtStateGame->text = text;
    Game::Ui().seekerMoveUi->txtStateGame->text = text;
}

// Spawning

int HASMapSetUp::SpawnCount(int asked, std::size_t points) {
    // The first point is kept for the player. Six bots asked for with five points give four; one
    // point or none gives no bots, and a negative request gives 0.
    const int usable = points > 1 ? int(points) - 1 : 0;
    return std::clamp(asked, 0, usable);
}

// Puts bots of one side on distinct random points and lists them. The flag must agree with the bot
// type, as it chooses the names and the list while the type chooses the pool. SpawnCharacter
// checks GameManager and its pool beforehand.
template <class Bot> void HASMapSetUp::Spawn(int count, const std::vector<Ref<SceneObject>>& points, bool hiders) {
    Pool& pool = *GameManager::Instance->Pool;
    const HideAndSeekController& controller = *HideAndSeekController::Instance;
    const std::vector<std::string>& names = hiders ? controller.hiderNames : controller.seekerNames;
    std::vector<int> taken;
    for (int i = 0; i < SpawnCount(count, points.size()); ++i) {
        int index = 0;
        // Draws again until the index is new. It must end, because SpawnCount never asks for more
        // bots than there are indices from 1 up: with four points, three bots share out 1, 2 and
        // 3.
        do {
            index = Random::Range(1, int(points.size()));
        } while (std::ranges::find(taken, index) != taken.end());
        taken.push_back(index);
        Bot* bot = nullptr;
        if constexpr (std::is_same_v<Bot, BotHidderState>) {
            bot = &pool.InstantiateBotHidderState();
        } else {
            bot = &pool.InstantiateBotSeekerState();
        }
        const Vec3 point = points[std::size_t(index)]->Position();
        bot->Object().SetParent(parentPool.Get());
        bot->PlaceAt({point.x, point.y, point.z}, points[std::size_t(index)]->EulerAngles().y);
        // Names go out in order; with four names for six bots, the last two get an empty one.
        bot->SetName(std::size_t(i) < names.size() ? names[std::size_t(i)] : "");
        (hiders ? listHidder : listSeeker).emplace_back(bot->Object());
    }
}

void HASMapSetUp::SpawnCharacter() {
    Log::Info("SpawnCharacter");
    // All checks come before the first spawn, so a missing list or pool leaves both sides without
    // new bots, not just one.
    if (listBotSpawnHidder.empty()) return Log::Error("listBotSpawnHidder is null or empty");
    if (listBotSpawnSeeker.empty()) return Log::Error("listBotSpawnSeeker is null or empty");
    if (!GameManager::Instance) return Log::Error("GameManager.Instance is null");
    if (!GameManager::Instance->Pool) return Log::Error("GameManager.Instance.Pool is null");
    Spawn<BotHidderState>(numberHidderSpawn, listBotSpawnHidder, true);
    Spawn<BotSeekerState>(numberSeekerSpawn, listBotSpawnSeeker, false);
    hideAndSeekState = HideAndSeekState::Wait;
}

void HASMapSetUp::SetPosPlayer() {
    Player& hero = Hero();
    // The player takes the first point of its side, the one that Spawn leaves free. Any role other
    // than hider uses the seekers' points.
    const std::vector<Ref<SceneObject>>& points = PlayerIsHider() ? listBotSpawnHidder : listBotSpawnSeeker;
    if (points.empty()) return;
    // Kinematic during the move, so that the physics does not act on the body while it is being
    // placed.
    hero.rb->SetKinematic(true);
    hero.PlaceAt({}, 0);
    hero.PlaceAt(points.front()->Position(), points.front()->EulerAngles().y);
    hero.rb->SetKinematic(false);
    FollowPlayer::Instance->ResetCam(points.front()->EulerAngles());
}

// The end of a round

void HASMapSetUp::ReturnAllToPool() {
    Pool& pool = *GameManager::Instance->Pool;
    const SceneObject& player = Hero().Object();
    for (const Ref<SceneObject>& bot : listHidder) {
        // The player is listed with its side but does not come from the pool, so it must not be
        // handed over.
        if (!bot || bot.Get() == &player) continue;
        // Detached from parentPool first, so that the bot does not hang under this round's objects
        // when the scene is unloaded.
        bot->SetParent(nullptr);
        bot->SetPosition({});
        pool.DestroyBotHidderState(*bot);
    }
    for (const Ref<SceneObject>& bot : listSeeker) {
        if (!bot || bot.Get() == &player) continue;
        bot->SetParent(nullptr);
        bot->SetPosition({});
        pool.DestroyBotSeekerState(*bot);
    }
    // Emptied so that a second call, such as quitting after a reload has begun, returns no bot
    // twice.
    listHidder.clear();
    listSeeker.clear();
}

void HASMapSetUp::ReloadScene() {
    HideAndSeekController::LeaveRole();
    // Has to come before the unload, while the lists and the bots in them still exist.
    ReturnAllToPool();
    LoadingInGame& loader = *Game::Ui().LoadingInGame;
    loader.UnloadScene(SceneIndex::HideAndSeek);
    Disguise().ActiveHammer(false);
    loader.LoadScene(SceneIndex::HideAndSeek);
}

void HASMapSetUp::OnAppQuit() {
    // Nothing is loaded while the game closes: the bots go back, and the scene goes with the rest.
    ReturnAllToPool();
}

// Helpers that prepare a map's props

void HASMapSetUp::RemoveAllMeshColliders() {
    // The whole list is gathered before anything is removed, so removal does not disturb the
    // search. It is not limited to listUse.
    const std::vector<ConvexCollider*> found = Scenes::FindAll<ConvexCollider>(Search::All);
    for (ConvexCollider* collider : found) collider->RemoveComponent();
    Log::Info("Removed {0} mesh colliders.", found.size());
}

void HASMapSetUp::RemoveAllNavmeshObstacles() {
    const std::vector<NavObstacle*> found = Scenes::FindAll<NavObstacle>(Search::All);
    for (NavObstacle* obstacle : found) obstacle->RemoveComponent();
    Log::Info("Removed {0} navigation obstacles.", found.size());
}

void HASMapSetUp::AddAllBoxColliders() {
    const std::vector<MeshRenderer*> found = Scenes::FindAll<MeshRenderer>(Search::All);
    for (MeshRenderer* renderer : found) {
        SceneObject& object = renderer->Object();
        // An object that has a box already keeps it, so running this again adds nothing.
        if (!renderer->mesh || object.Find<BoxCollider>()) continue;
        // Mesh bounds are in the object's own space, so unlike in AddTriggerBox no scale has to be
        // taken out.
        const Bounds& box = renderer->mesh->bounds;
        object.Add<BoxCollider>(box.Size(), box.Center());
    }
    // Counts every renderer found, including those that were skipped.
    Log::Info("Found {0} meshes.", found.size());
}

namespace {

/// A trigger box round the prop's meshes, unless it has one.
void AddTriggerBox(SceneObject& prop) {
    BoxCollider* box = prop.Find<BoxCollider>();
    // A solid box is not replaced: it keeps its size and only becomes a trigger below.
    if (box && box->IsTrigger()) return;
    if (!box) {
        const Bounds bounds = WorldBoundsOf(prop);
        const Vec3 scale = prop.WorldScale();
        // The bounds are in world units but the collider's size is scaled with the prop, so the
        // scale is divided out: 2 units wide at scale 0.5 gives a size of 4, which shows as 2
        // again. A prop without bounds gets a unit box at its origin.
        const Vec3 size = bounds.IsEmpty() ? Vec3{1} : bounds.Size() / scale;
        const Vec3 centre = bounds.IsEmpty() ? Vec3{} : prop.ToLocalPoint(bounds.Center());
        box = &prop.Add<BoxCollider>(size, centre);
    }
    box->SetTrigger();
    Log::Info("Made a trigger box on {0}.", prop.Name());
}

void AddOutline(SceneObject& prop) {
    auto& outline = prop.GetOrAdd<Outline>();
    outline.SetEnabled(true);
    // Enabled but with no width, so no line shows until the width is raised; an outline that was
    // there already is reset too.
    outline.width = 0;
    Log::Info("Outlined {0}.", prop.Name());
}

void AddItemMorph(SceneObject& prop, ObjMorph kind) {
    // Reuses the component if there is one, so a second run changes the kind and adds no
    // duplicate.
    prop.GetOrAdd<ItemMorph>().objMorph = kind;
    Log::Info("{0} is {1}.", prop.Name(), EnumName(kind));
}

} // namespace

void HASMapSetUp::AddBoxColliderAndSetTrigger() {
    for (const Ref<SceneObject>& prop : listUse) {
        if (prop) AddTriggerBox(*prop);
    }
    Log::Info("Processed all items in listUse.");
}

void HASMapSetUp::ChangeLayerForListUse(int targetLayer) {
    for (const Ref<SceneObject>& prop : listUse) {
        if (!prop) continue;
        prop->SetLayer(targetLayer);
        Log::Info("{0} is on layer {1}.", prop->Name(), targetLayer);
    }
    Log::Info("Processed all items in listUse.");
}

void HASMapSetUp::AddOutlineAndSetProperties() {
    for (const Ref<SceneObject>& prop : listUse) {
        if (prop) AddOutline(*prop);
    }
    Log::Info("Processed all items in listUse.");
}

void HASMapSetUp::AddItemMorphAndSetEnum(ObjMorph enumValue) {
    for (const Ref<SceneObject>& prop : listUse) {
        if (prop) AddItemMorph(*prop, enumValue);
    }
    Log::Info("Processed all items in listUse.");
}

// Does the work of the four helpers above in one pass, with the same steps for each prop. Empty
// entries are skipped, and a repeated run reuses the components already there.
void HASMapSetUp::PerformAllFunctions(int targetLayer, ObjMorph enumValue) {
    for (const Ref<SceneObject>& prop : listUse) {
        if (!prop) continue;
        AddTriggerBox(*prop);
        prop->SetLayer(targetLayer);
        AddOutline(*prop);
        AddItemMorph(*prop, enumValue);
    }
    Log::Info("Processed all items in listUse.");
}
