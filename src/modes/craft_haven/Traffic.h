// The town's traffic: each car drives from way point to way point, and at every stop turns into another
// of the ten models, at that model's speed.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class ContentNode;
class NavAgent;

enum class CarTypeEnum : std::uint8_t { car1, car2, car3, car4, car5, car6, car7, car8, car9, car10 };
enum class CarStateEnum : std::uint8_t { None, Idle, Move, Stop };

struct RawDataCar {
    int Id = 0;
    ::CarTypeEnum CarTypeEnum = CarTypeEnum::car1;
    /// Metres a second along the road.
    float Speed = 6;
};

/// The traffic's models, by CarTypeEnum.
class RawDataCarData {
public:
    explicit RawDataCarData(const ContentNode& rows);
    std::vector<RawDataCar> rawDataCars;
};

class CarBotState;

class CarState {
public:
    explicit CarState(CarBotState& host) : carBotState(host) {}
    virtual ~CarState() = default;
    virtual void Enter() {}
    virtual void OnExcute() {}
    virtual void Exit() {}

protected:
    CarBotState& carBotState;
};

/// A new model, speed and target.
class CarIdleState final : public CarState {
public:
    using CarState::CarState;
    void Enter() override;
    void OnExcute() override;
    void RandomActiveObject();
    void SetSpeed(const RawDataCar& row);
    void RandomPosTarget();

    int randomIndex = 0;
};

class CarMoveState final : public CarState {
public:
    using CarState::CarState;
    void Enter() override;
    void OnExcute() override;
};

class CarStopState final : public CarState {
public:
    using CarState::CarState;
    void Enter() override;
    void ResetCarState();
};

class CarBotState final : public Component {
public:
    void ChangeState(CarState& state);
    /// Stops, and hides every model.
    void ResetState();
    /// The town's way points.
    const std::vector<Ref<SceneObject>>& WayPoints() const;

    CarState* carState = nullptr;
    std::unique_ptr<CarIdleState> idleState;
    std::unique_ptr<CarMoveState> moveState;
    std::unique_ptr<CarStopState> stopState;
    Ref<NavAgent> navAgent;
    Ref<SceneObject> currentTarget;
    std::vector<Ref<SceneObject>> listCarRandom;
    ::CarStateEnum carStateEnum = CarStateEnum::None;

    static constexpr float kArrivedFlat = 0.5f;
    static constexpr float kArrived = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};
