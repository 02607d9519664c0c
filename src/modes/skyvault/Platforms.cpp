/*
 * Turns contacts on the sky course into their effects: killing surfaces report to the round or
 * remove a runner, moving platforms carry the player by becoming its parent, and the finish tells
 * the round of an arrival. Kills and arrivals need a live round controller, while platforms move
 * and carry without one.
 */
#include "modes/skyvault/Platforms.h"

#include "engine/physics/Collider.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "game/player/Player.h"
#include "modes/skyvault/Runners.h"
#include "modes/skyvault/SkyvaultController.h"

void PlatfromKill::OnCollisionEnter(const Collision& collision) {
    // Bots come before the round is looked at, so runners are taken off whether or not it is being
    // played.
    if (collision.HasTag(Tag::Bot)) {
        if (auto* runner = collision.Object().Find<AllyParkourRunner>()) runner->DestroyAlly();
        return;
    }
    SkyvaultController* round = SkyvaultController::Instance.Get();
    if (!collision.HasTag(Tag::Player) || !round || !round->IsPlaying()) return;
    isCheckDie = true;
    round->ShowBreakAds(SkyvaultController::kBreakAdsGold);
    if (IsDoor) {
        SceneObject& blast = Game::Pool().InstantiateVfxExplosion();
        blast.SetPosition(Position());
        Game::PlaySfx(SoundName::SfxExplosion);
        // The blast outlives the door, which may go with its scene meanwhile.
        GameManager::Instance->DelayedCall(kEffectSeconds, [blast = Ref<SceneObject>(blast)] {
            if (blast) Game::Pool().DestroyVfxExplosion(*blast);
        });
    }
    round->KillPlayer();
}

void SV_PlatfromMove::OnStart() {
    if (moveType == MoveType::Move) {
        motion = Tweens().LocalMove(Object(), targetPosition, duration);
    } else {
        motion = Tweens().LocalRotate(Object(), targetPosition, duration, RotateMode::Beyond360);
    }
    // Linear easing keeps the speed even, without slowing at the ends of each loop.
    motion.SetEase(Ease::Linear).SetLoops(Tween::kForever, loopType);
}

void SV_PlatfromMove::OnCollisionStay(const Collision& collision) {
    if (!collision.HasTag(Tag::Player)) return;
    SceneObject& rider = collision.Object();
    // Only from above: the normal points away from the rider, so down for one standing on top.
    if (rider.Parent() != &Object() && collision.normal.y > -0.5f) return;
    // A rider already carried skips the test of the normal above, and is not attached again on
    // every contact.
    if (rider.Parent() != &Object()) rider.SetParent(&Object());
}

void SV_PlatfromMove::OnCollisionExit(const Collision& collision) {
    SceneObject& rider = collision.Object();
    // Lets go only of its own rider. If the player has stepped onto another platform that already
    // took it over, this late exit must not tear it off there.
    if (collision.HasTag(Tag::Player) && rider.Parent() == &Object()) rider.SetParent(nullptr);
}

void SV_PlatfromFinish::Win() { Game::Profile().AddGold(SkyvaultController::kWinGold); }

void SV_PlatfromFinish::OnCollisionEnter(const Collision& collision) {
    if (!collision.HasTag(Tag::Player)) return;
    if (SkyvaultController* round = SkyvaultController::Instance.Get()) round->ReachFinish();
}
