// Craft Haven: buy a piece if the gold allows, put one into the bag and place it on a plot, score three
// baskets at the hoop, then drive the car a little way and get out. It aims as a thumb would: by turning
// the camera until the aim rests on what it wants.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuildItem.h"
#include "game/player/PlayerUse.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/MapSetUp.h"
#include "modes/craft_haven/Usables.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "playtest/Pilot.h"
#include "playtest/Playtest.h"
#include "playtest/Steering.h"

namespace {

constexpr int kBaskets = 3;
constexpr float kSetUpSeconds = 5;
/// Where the pilot builds: the first plot, looked at from its southern edge.
const Vec3 kBuildFrom{-12, 0, -10.5f};
constexpr float kDriveSeconds = 2.5f;
/// A ball slower than this, in metres a second, can be walked up to.
constexpr float kAtRest = 0.5f;
constexpr float kTooClose = 1.8f;
constexpr float kCourtHalfWidth = 7;
constexpr float kClearOfHoop = 3;
constexpr float kCourtLength = 11;
constexpr float kStepBack = 2.3f;
/// From the throw until the ball has come down, in or beside the hoop.
constexpr float kBallSeconds = 2.5f;

CraftHavenController& Visit() { return *CraftHavenController::Instance; }

/// Degrees: the yaw, and the pitch with down positive, of a direction.
Vec2 AnglesOf(Vec3 direction) {
    const float flat = Length(Vec2{direction.x, direction.z});
    return {YawOf(direction), glm::degrees(std::atan2(-direction.y, flat))};
}

/// Turns the camera until its middle points at `target`, which moves with the camera's orbit.
void Aim(Steering& steer, const SceneObject& object) {
    for (int i = 0; i < 8; ++i) {
        const Camera* camera = Camera::Main();
        if (!camera) return steer.Frame();
        // An ad break or a prompt is closed first; the camera area lies under it.
        if (Steering::IsInterrupted()) {
            steer.Frame();
            continue;
        }
        const Vec2 want = AnglesOf(object.Position() - camera->Object().Position());
        const Vec2 have = AnglesOf(camera->Object().Forward());
        const Vec2 turn{SignedAngle(want.x - have.x), want.y - have.y};
        if (std::abs(turn.x) < 0.3f && std::abs(turn.y) < 0.3f) return;
        steer.TurnCamera(turn.x, turn.y);
        steer.Frame();
    }
}

/// Turns the camera to look along the flat direction, at that pitch.
void LookAt(Steering& steer, float yaw, float pitch) {
    for (int i = 0; i < 8; ++i) {
        const Camera* camera = Camera::Main();
        if (!camera) return steer.Frame();
        // An ad break or a prompt is closed first; the camera area lies under it.
        if (Steering::IsInterrupted()) {
            steer.Frame();
            continue;
        }
        const Vec2 have = AnglesOf(camera->Object().Forward());
        const Vec2 turn{SignedAngle(yaw - have.x), pitch - have.y};
        if (std::abs(turn.x) < 0.2f && std::abs(turn.y) < 0.2f) return;
        steer.TurnCamera(turn.x, turn.y);
        steer.Frame();
    }
}

bool AimsAt(const SceneObject& object) {
    const Player& player = Game::Player();
    return player.objectCanUse && &player.objectCanUse->Object() == &object;
}

/// Walks near the usable object, aims at it and uses it.
bool Use(Steering& steer, SceneObject& object, float within) {
    if (!steer.WalkTo(object.Position(), within)) return false;
    // The aim cannot reach down to the player's own feet: step back from what lies there.
    const Vec3 feet = Game::Player().Object().Position();
    const Vec3 away{feet.x - object.Position().x, 0, feet.z - object.Position().z};
    if (Length(away) < kTooClose) {
        const Vec3 back = Length(away) > 0.01f ? Normalized(away) : Vec3{0, 0, 1};
        steer.WalkTo(object.Position() + back * kStepBack, 0.3f);
    }
    Aim(steer, object);
    steer.Wait(0.1f);
    if (!AimsAt(object) || !steer.CanTap("IGCraftHavenPanel.ClickItem")) return false;
    steer.Tap("IGCraftHavenPanel.ClickItem");
    return true;
}

void Furnish(Steering& steer) {
    steer.TapWhenReady("ItemSelectController.OpenShopItem", 5);
    steer.Wait(0.5f);
    ItemSelectController& bag = *Game::Ui().itemSelectController;
    const auto inBag = [&bag](Interior type) {
        const std::vector<Item*> slots = bag.GetAllSelectItems();
        return std::ranges::any_of(slots, [type](const Item* slot) { return slot->interior == type; });
    };
    // The cheapest piece that is not in the bag yet.
    Item* chosen = nullptr;
    for (const Ref<Item>& cell : Game::Ui().itemShopController->itemShop) {
        if (!inBag(cell->interior) && (!chosen || cell->gold < chosen->gold)) chosen = cell.Get();
    }
    if (!chosen) throw std::runtime_error("the bag holds every kind of furniture");
    const std::string name(EnumName(chosen->interior));
    steer.Tap("Item.SetItemToBuy:" + name);
    steer.Wait(0.3f);
    if (Game::Profile().Gold >= chosen->gold) steer.Tap("ShopItemCraftHavenPanel.BuyItem");
    if (chosen->quantity <= 0) throw std::runtime_error("no " + name + " is owned, and the gold does not buy one");
    steer.Tap("Item.SetItemToBuy:" + name);
    steer.Tap("Item.SetItemIndex");
    steer.Tap("ShopItemCraftHavenPanel.BackShop");
    steer.Wait(0.5f);

    const std::size_t placed = Visit().itemInGame.size();
    if (!steer.WalkTo(kBuildFrom, 0.6f)) throw std::runtime_error("could not reach the plot");
    for (float pitch = 30; pitch <= 60 && Visit().itemInGame.size() == placed; pitch += 5) {
        LookAt(steer, 0, pitch);
        steer.Wait(0.2f);
        if (Game::Player().playerBuildItem->isBuild && steer.CanTap("IGCraftHavenPanel.BuildItem")) {
            steer.Tap("IGCraftHavenPanel.BuildItem");
            steer.Wait(1);
        }
    }
    if (Visit().itemInGame.size() == placed) throw std::runtime_error("the piece never stood green on the plot");
}

/// How far ahead a ball thrown along `forward` falls through the height `ringY`, from `fromY`: the flight
/// stepped as the physics steps it, gravity first and then the body's drag.
float ThrowReach(Vec3 forward, float speed, float drag, float fromY, float ringY) {
    constexpr float dt = Time::kPhysicsStep;
    const float g = Physics::Gravity().y;
    Vec2 velocity{speed * Length(Vec2{forward.x, forward.z}), speed * (1 + forward.y)};
    Vec2 at{0, fromY};
    while (velocity.y > 0 || at.y > ringY) {
        velocity.y += g * dt;
        velocity *= std::clamp(1 - drag * dt, 0.0f, 1.0f);
        at += velocity * dt;
    }
    return at.x;
}

/// The balls at rest in the open part of the court, nearest first: one under the board or against the
/// fence is left where it is.
std::vector<SceneObject*> BallsAtRest(Vec3 from) {
    const Vec3 hoop = Scenes::FindFirst<ScoreBasketball>()->Object().Position();
    const auto isOpen = [hoop](Vec3 at) {
        return std::abs(at.x - hoop.x) < kCourtHalfWidth && at.z > hoop.z + kClearOfHoop &&
               at.z < hoop.z + kCourtLength;
    };
    std::vector<SceneObject*> balls;
    for (ObjectCanUse* usable : Scenes::FindAll<ObjectCanUse>()) {
        if (usable->ObjectType() != ObjectType::Basketball || !isOpen(usable->Object().Position())) continue;
        const Rigidbody* body = usable->Object().Find<Rigidbody>();
        if (body && Length(Vec2{body->velocity.x, body->velocity.z}) > kAtRest) continue;
        balls.push_back(&usable->Object());
    }
    std::ranges::sort(balls, {}, [from](const SceneObject* ball) { return Distance(ball->Position(), from); });
    return balls;
}

/// The drag of the town's basketballs, which the thrown ones share.
float BallDrag() {
    for (ObjectCanUse* usable : Scenes::FindAll<ObjectCanUse>()) {
        if (usable->ObjectType() != ObjectType::Basketball) continue;
        if (const Rigidbody* body = usable->Object().Find<Rigidbody>()) return body->drag;
    }
    return 0;
}

bool PickUpABall(Steering& steer) {
    for (SceneObject* ball : BallsAtRest(Game::Player().Object().Position())) {
        if (Use(steer, *ball, 2.5f)) return true;
    }
    return false;
}

void ShootBaskets(Steering& steer) {
    const SceneObject& ring = Scenes::FindFirst<ScoreBasketball>()->Object();
    const Vec3 hoop = ring.Position();
    Scoreboard& board = *Scenes::FindFirst<Scoreboard>();
    int scored = 0;
    const int paidBefore = Game::Profile().Gold;
    // The air slows the ball, which the reckoning leaves out: each throw moves the spot by how far it fell short.
    float shortBy = 0;
    for (int attempt = 0; scored < kBaskets; ++attempt) {
        if (attempt > 20) throw std::runtime_error("twenty throws scored too few baskets");
        if (!PickUpABall(steer)) {
            steer.Wait(0.5f);
            continue;
        }
        // Stand on the court's axis facing the hoop, as far away as a level throw reaches.
        PlayerBasketball& thrower = *Game::Player().playerBasketball;
        const float pitch = 10;
        const Vec3 forward{0, -std::sin(glm::radians(pitch)), -std::cos(glm::radians(pitch))};
        const float spawnY = thrower.currentSpawn->Position().y;
        const float drag = BallDrag();
        const float reach = ThrowReach(forward, thrower.speed, drag, spawnY, hoop.y);
        const float ahead = thrower.currentSpawn->LocalPosition().z;
        const Vec3 stand{hoop.x, 0, hoop.z + reach + ahead - shortBy};
        steer.WalkTo(stand + Vec3{0, 0, 1.2f}, 0.3f);
        steer.WalkTo(stand, 0.15f);
        LookAt(steer, 180, pitch);
        steer.Wait(0.3f);
        // Only the board counts: the visit's ad breaks pay gold too.
        const int before = board.score;
        const std::size_t thrown = Visit().thrownBalls.size();
        steer.TapWhenReady("IGCraftHavenPanel.Shoot", 2);
        std::optional<float> cameDownAt;
        for (double start = Time::Now(Clock::Device); Time::Now(Clock::Device) - start < kBallSeconds;) {
            const Vec3 was = Visit().thrownBalls.size() > thrown && Visit().thrownBalls.back()
                                 ? Visit().thrownBalls.back()->Position()
                                 : Vec3{};
            steer.Frame();
            if (cameDownAt || Visit().thrownBalls.size() <= thrown || !Visit().thrownBalls.back()) continue;
            if (was.y >= hoop.y && Visit().thrownBalls.back()->Position().y < hoop.y) cameDownAt = was.z;
        }
        // Every basket moves the board on, the third back to nought.
        if (board.score != before) {
            ++scored;
        } else if (cameDownAt) {
            shortBy += *cameDownAt - hoop.z;
        }
    }
    steer.WaitFor([&] { return Game::Profile().Gold > paidBefore; }, "the third basket's gold", 5);
}

void Drive(Steering& steer) {
    SceneObject& car = Scenes::FindFirst<Car>()->Object();
    for (int tries = 0; !Game::Player().playerCar->currentCar || !car.Get<Car>().isJoin; ++tries) {
        if (tries > 5) throw std::runtime_error("could not get into the car");
        Use(steer, car, 3.5f);
        steer.Wait(0.3f);
    }
    const Vec3 start = car.Position();
    steer.Game().Run("press ButtonCarMove.OnClickDown:Up");
    steer.Wait(kDriveSeconds);
    steer.Game().Run("release ButtonCarMove.OnClickDown:Up");
    steer.Wait(1.5f);
    if (Distance(car.Position(), start) < 3) throw std::runtime_error("the car did not move");
    steer.TapWhenReady("UiCarMove.OutCar", 2);
    steer.Wait(1);
}

class CraftHavenPilot final : public Pilot {
    void Win(Steering& steer) override {
        steer.WaitFor([] { return CraftHavenController::Instance && CraftHavenController::Instance->mapSetUp; },
                      "the town to set itself up", kSetUpSeconds);
        Furnish(steer);
        ShootBaskets(steer);
        Drive(steer);
    }
    // Craft Haven cannot be lost.
    void Lose(Steering& steer) override { steer.Wait(1); }
};

const bool registered = Pilots::Add<CraftHavenPilot>(GameType::CraftHaven);

} // namespace
