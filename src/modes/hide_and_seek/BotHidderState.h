// A hider bot: it walks the map's move points on the navigation mesh, turns into a random prop of the
// map at each, stands still a while and walks on, until a hammer catches it. It is pooled: each time it
// is taken it starts idle again, disguised with the props of the round's map, under the name it is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/player/PlayerChangeModel.h"

class Animator;
class BotHidderState;
class Collider;
class NavAgent;

/// A state of the hider bot.
class BotHidder {
public:
    explicit BotHidder(BotHidderState& host) : botHidderState(host) {}
    virtual ~BotHidder() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnContact(Collider&) {}

protected:
    BotHidderState& botHidderState;
};

/// Stands as a prop while the roulette turns.
class BotHidderIdle final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override {}
};

class BotHidderMove final : public BotHidder {
public:
    BotHidderMove(BotHidderState& host, float rangeCheck) : BotHidder(host), rangeCheck(rangeCheck) {}
    void OnEnter() override { SetCurrentTarget(); }
    void OnUpdate() override;
    void OnExit() override {}
    void SetCurrentTarget();

    /// How near the move point counts as arrived.
    float rangeCheck;
};

class BotHidderChangeModel final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
    void RandomModel();
};

class BotHidderWait final : public BotHidder {
public:
    BotHidderWait(BotHidderState& host, float maxTime) : BotHidder(host), maxTime(maxTime) {}
    void OnEnter() override { time = 0; }
    void OnUpdate() override;
    void OnExit() override {}

    float time = 0;
    /// Seconds of standing still.
    float maxTime;
};

class BotHidderDie final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override {}
};

/// Not a part of the bot's round.
class BotHidderJump final : public BotHidder {
public:
    using BotHidder::BotHidder;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class BotHidderState final : public Component {
public:
    void ChangeState(BotHidder& state);
    /// Picks the disguises of the round's map.
    void CheckObject();
    /// Stands there, idle, off the navigation mesh until the hiding starts.
    void PlaceAt(Vec3 position, float yaw);
    bool IsCaught() const { return botHidder == botHidderDie.get(); }
    /// This round's name; a hider wears none that shows.
    void SetName(std::string name) { botName = std::move(name); }

    BotHidder* botHidder = nullptr;
    std::unique_ptr<BotHidderIdle> botHidderIdle;
    std::unique_ptr<BotHidderMove> botHidderMove;
    std::unique_ptr<BotHidderWait> botHidderWait;
    std::unique_ptr<BotHidderChangeModel> botHidderChangeModel;
    std::unique_ptr<BotHidderDie> botHidderDie;

    Ref<NavAgent> navMeshAgent;
    Ref<Animator> anim;
    Ref<SceneObject> currentTarget;
    std::vector<Ref<SceneObject>> objParentRandom;
    std::vector<Ref<SceneObject>> objRandom;
    Ref<SceneObject> objPlayer, effect, objStun, smoker;
    int numberMap = 0;
    /// This round's name, for the capture board.
    std::string botName;

    static constexpr float kRangeCheck = 2.5f;
    static constexpr float kMaxTime = 12;

private:
    static constexpr float kSmokeSeconds = 0.25f;
    static constexpr float kEffectSeconds = 1;

    friend class BotHidderDie;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void ShowCapture(const Collider& hammerCollider);
};
