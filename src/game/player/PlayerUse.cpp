/*
 * Finds what the player can use by casting a thick ray from the camera on every update, and throws
 * the basketball that the player holds. A hit on something with an outline lights it, unlocks the
 * use button and records the object in the player; a miss undoes all of that. A throw starts from
 * the touch field, is let through by the booster's flag, and ends with a pooled ball in flight and
 * a signal for whoever follows it.
 */
#include "game/player/PlayerUse.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "game/camera/TouchField.h"
#include "game/data/Pool.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/craft_haven/Usables.h"
#include "modes/craft_haven/ui/CraftHavenPanel.h"

namespace {

void ShowUse(bool canUse) {
    // The panel, and either of its two parts, may be absent; lock and button are always set to
    // opposite states.
    IGCraftHavenPanel* hud = Game::Ui().igCraftHavenPanel.Get();
    if (!hud) return;
    if (hud->img_LockUse) hud->img_LockUse->SetActive(!canUse);
    if (hud->btnUse) hud->btnUse->SetActive(canUse);
}

} // namespace

SceneObject* PlayerOutLine::CurrentHit() const { return currenthit ? &currenthit->Object() : nullptr; }

void PlayerOutLine::Forget() {
    if (currenthit) currenthit->SetEnabled(false);
    currenthit = {};
}

void PlayerOutLine::OnUpdate() {
    const Camera* camera = Camera::Main();
    // Without a main camera nothing is cast, and the last target stands.
    if (!camera) return;
    Player& player = Object().Get<Player>();
    // A little wide, so that a thumb can aim at a ball.
    hit = Physics::SphereCast(camera->Object().Position(), kAimRadius, Normalized(camera->Object().Forward()),
                              distanceRay, layerMask);
    if (!hit) {
        Forget();
        ShowUse(false);
        player.objectCanUse = {};
        if (player.playerCar) player.playerCar->currentCar = {};
        return;
    }
    SceneObject& target = hit->collider->Object();
    // The collider that was hit may sit on a child of the usable object, so the search goes up
    // through the parents.
    ObjectCanUse* usable = target.FindInParents<ObjectCanUse>();
    Outline* outline = usable ? usable->OutLine() : nullptr;
    // The old outline goes off before the new one comes on; a steady aim at one object leaves its
    // outline alone.
    if (currenthit && currenthit.Get() != outline) Forget();
    if (!outline) return;
    outline->SetEnabled(true);
    currenthit = *outline;
    ShowUse(true);
    player.objectCanUse = *usable;
    if (usable->ObjectType() == ObjectType::Car && player.playerCar) {
        if (CarController* car = usable->Object().Find<CarController>()) player.playerCar->currentCar = *car;
    }
}

void PlayerBasketball::OnStart() {
    // Connects only if the touch field exists by the time this part starts.
    if (TouchField* field = Game::Ui().touchField.Get()) field->onShoot.Connect(*this, [this] { ShootBasketball(); });
}

// ShootBasketball relies on the null test here before it uses _player.
bool PlayerBasketball::IsHasBasketball1() const { return _player && _player->playerBooster->holdsBasketball; }

void PlayerBasketball::ShootBasketball() {
    if (!IsHasBasketball1()) return;
    // Let go at once, so that a second press cannot throw the same ball again.
    _player->playerBooster->holdsBasketball = false;
    // Lowered again by the FinishShootBasketball animation event, which BuildPlayer connects.
    _player->playerAnimator->Basketball(true);
    // With no spawn point set, the ball starts 1.6 above the player's origin, about head height.
    const Vec3 from = currentSpawn ? currentSpawn->Position() : Object().Position() + Vec3{0, 1.6f, 0};
    SceneObject& ball = Game::Pool().InstantiateBasketball().Object();
    ball.SetPosition(from);
    const Camera* camera = Camera::Main();
    const Vec3 ahead = camera ? camera->Object().Forward() : Object().Forward();
    // The upward part is added to the view direction without normalizing. With speed 10 and a
    // level view the ball gets 10 forward and 10 up, about 14.1 in all.
    if (auto* body = ball.Find<Rigidbody>()) body->velocity = speed * (kUp + ahead);
    onThrown(ball);
}
