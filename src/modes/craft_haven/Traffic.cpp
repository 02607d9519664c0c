/*
 * Drives each traffic car through a small state machine that CarBotState owns and updates once a
 * frame. Idle picks a model, its speed and a first target, Move steers the agent to a way point,
 * and Stop clears up and goes straight back to Idle. The states share currentTarget, navAgent and
 * listCarRandom on the car, and the way points come from the town's MapSetUp through the
 * controller.
 */
#include "modes/craft_haven/Traffic.h"

#include "engine/base/Content.h"
#include "engine/base/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/MapSetUp.h"

namespace {
constexpr float kSamePlace = 0.00001f;
// WayPoints returns a reference, so the empty answer needs a list that outlives the call.
const std::vector<Ref<SceneObject>> kNoPoints;
} // namespace

RawDataCarData::RawDataCarData(const ContentNode& rows) {
    for (const ContentNode& row : rows.Items()) {
        rawDataCars.push_back({.Id = row["Id"].Within(0, 100),
                               .CarTypeEnum = row["CarTypeEnum"].As<::CarTypeEnum>(),
                               .Speed = row["Speed"].Within(0.5f, 40.0f)});
    }
}

const std::vector<Ref<SceneObject>>& CarBotState::WayPoints() const {
    const CraftHavenController* visit = CraftHavenController::Instance.Get();
    return visit && visit->mapSetUp ? visit->mapSetUp->listPosCarMove : kNoPoints;
}

void CarBotState::OnEnable() {
    idleState = std::make_unique<CarIdleState>(*this);
    moveState = std::make_unique<CarMoveState>(*this);
    stopState = std::make_unique<CarStopState>(*this);
    // OnDisable leaves carState pointing at a state that the lines above have just destroyed.
    // Clearing it keeps ChangeState from calling Exit on freed memory.
    carState = nullptr;
    ChangeState(*idleState);
}

void CarBotState::OnDisable() {
    if (carState) carState->Exit();
}

void CarBotState::OnUpdate() {
    if (carState) carState->OnExcute();
}

void CarBotState::ChangeState(CarState& state) {
    if (carState) carState->Exit();
    // Set before Enter, because Enter may itself change the state, as CarStopState does.
    carState = &state;
    carState->Enter();
}

void CarBotState::ResetState() {
    // A path is reset only on an agent that is enabled and on the mesh; an idle car has its agent
    // switched off.
    if (navAgent && navAgent->IsEnabled() && navAgent->IsOnMesh()) navAgent->ResetPath();
    for (const Ref<SceneObject>& model : listCarRandom) {
        if (model) model->SetActive(false);
    }
}

void CarIdleState::Enter() {
    RandomActiveObject();
    carBotState.navAgent->SetEnabled(false);
    const auto& rows = GameManager::Instance->rawDataCarData->rawDataCars;
    // Rows are matched to models by position, not by Id: index 3 shows the fourth model and takes
    // the fourth row's speed. With fewer rows than models the agent keeps the speed it had.
    if (randomIndex < int(rows.size())) SetSpeed(rows[std::size_t(randomIndex)]);
    carBotState.carStateEnum = CarStateEnum::Idle;
    RandomPosTarget();
}

void CarIdleState::OnExcute() {
    if (carBotState.currentTarget) carBotState.ChangeState(*carBotState.moveState);
}

void CarIdleState::RandomActiveObject() {
    const auto& models = carBotState.listCarRandom;
    randomIndex = Random::Range(0, int(models.size()));
    for (std::size_t i = 0; i < models.size(); ++i) models[i]->SetActive(int(i) == randomIndex);
}

void CarIdleState::SetSpeed(const RawDataCar& row) { carBotState.navAgent->speed = row.Speed; }

// With too few points the town's spawner never starts, so a draw always finds one.
void CarIdleState::RandomPosTarget() {
    const auto& points = carBotState.WayPoints();
    if (points.empty()) return;
    const Vec3 here = carBotState.Object().Position();
    Ref<SceneObject> target;
    do {
        target = Random::Pick(points);
    } while (Distance(target->Position(), here) < kSamePlace);
    carBotState.currentTarget = target;
}

void CarMoveState::Enter() {
    CarBotState& car = carBotState;
    car.navAgent->SetEnabled(true);
    car.carStateEnum = CarStateEnum::Move;
    const auto& points = car.WayPoints();
    // The draw below rules out up to two points, the last target and the one underfoot, so with
    // fewer than three it might never end. The target from Idle then stays.
    if (points.size() < 3) return;
    const Vec3 here = car.Object().Position();
    // This is the target that Idle has just drawn. It is excluded here, so the car drives to a
    // different one.
    const Ref<SceneObject> last = car.currentTarget;
    Ref<SceneObject> target;
    do {
        target = Random::Pick(points);
    } while (target == last || Distance(target->Position(), here) < kSamePlace);
    car.currentTarget = target;
}

void CarMoveState::OnExcute() {
    CarBotState& car = carBotState;
    if (!car.currentTarget) return Game::Pool().DestroyCarBotState(car.Object());
    const Vec3 here = car.Object().Position();
    const Vec3 target = car.currentTarget->Position();
    // The flat test ignores height and needs no working agent. The distance test at the end also
    // catches diagonal offsets: 0.6 on both axes fails here, but at equal height is about 0.85
    // away, which is below kArrived.
    if (std::abs(here.x - target.x) < CarBotState::kArrivedFlat &&
        std::abs(here.z - target.z) < CarBotState::kArrivedFlat) {
        return car.ChangeState(*car.stopState);
    }
    NavAgent& agent = *car.navAgent;
    if (!agent.IsEnabled() || !agent.IsOnMesh()) return;
    // Keeps the car's own height, so only the flat position of the way point steers it.
    agent.SetDestination({target.x, here.y, target.z});
    if (Distance(here, target) < CarBotState::kArrived) car.ChangeState(*car.stopState);
}

void CarStopState::Enter() {
    CarBotState& car = carBotState;
    for (const Ref<SceneObject>& model : car.listCarRandom) model->SetActive(false);
    car.currentTarget = {};
    // Has to run before the change to Idle, which disables the agent and would leave its path in
    // place.
    ResetCarState();
    car.carStateEnum = CarStateEnum::Stop;
    car.ChangeState(*car.idleState);
}

void CarStopState::ResetCarState() { carBotState.ResetState(); }
