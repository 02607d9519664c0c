// Names the template of everything that the modes take and give back. A mode fills in its own
// templates (ModeFlow::Load) and defines its own pairs, in its folder. Whatever is taken belongs to
// the hub's scene and so outlives the mode: give it back. Giving it back twice does no harm.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/ObjectTemplate.h"
#include "game/Forward.h"

enum class BlockType : std::uint8_t;
enum class EffectType : std::uint8_t;
enum class PlayerType : std::uint8_t;

namespace Lockbreak_reskin {

class Pool {
public:
    /// An active copy of the template, from its pool.
    static SceneObject& Take(const ObjectTemplate& source, Vec3 position = {});
    /// The same for the plain objects, whose pools clone a few ahead when they are made.
    static SceneObject& TakeObject(const ObjectTemplate& source);
    static void GiveBack(const ObjectTemplate& source, SceneObject& object);

    // Made once, and not pooled.
    ObjectTemplate player, followPlayer;

    // Effects
    ObjectTemplate fxPaperFireworks, Smoke, vfxExplosion, twEffctPow, twEffctHit, twEffctHit2, twEffctHit3;
    /// Indexed by EffectType.
    std::vector<ObjectTemplate> effects;
    SceneObject& InstantiateFxPaperFireworks() { return TakeObject(fxPaperFireworks); }
    void DestroyFxPaperFireworks(SceneObject& object) { GiveBack(fxPaperFireworks, object); }
    SceneObject& InstantiateFxSMoke() { return TakeObject(Smoke); }
    void DestroyFxSmoke(SceneObject& object) { GiveBack(Smoke, object); }
    SceneObject& InstantiateVfxExplosion() { return TakeObject(vfxExplosion); }
    void DestroyVfxExplosion(SceneObject& object) { GiveBack(vfxExplosion, object); }
    SceneObject& InstantiateTwEffctPow() { return Take(twEffctPow); }
    void DestroyTwEffctPow(SceneObject& object) { GiveBack(twEffctPow, object); }
    SceneObject& InstantiateTwEffctHit() { return Take(twEffctHit); }
    void DestroyTwEffctHit(SceneObject& object) { GiveBack(twEffctHit, object); }
    SceneObject& InstantiateTwEffctHit2() { return Take(twEffctHit2); }
    void DestroyTwEffectHit2(SceneObject& object) { GiveBack(twEffctHit2, object); }
    SceneObject& InstantiateTwEffctHit3() { return Take(twEffctHit3); }
    void DestroyTwEffectHit3(SceneObject& object) { GiveBack(twEffctHit3, object); }
    SceneObject& InstantiateEffect(EffectType type, Vec3 position) {
        return Take(effects.at(std::size_t(type)), position);
    }
    void DestroyEffect(EffectType type, SceneObject& object) { GiveBack(effects.at(std::size_t(type)), object); }

    // Skyvault
    ObjectTemplate skyvaultAiEnemy, allyParkourRunner;
    SkyvaultAiEnemy& InstantiateSkyvaultAiEnemy();
    void DestroySkyvaultAiEnemy(SceneObject& object) { GiveBack(skyvaultAiEnemy, object); }
    AllyParkourRunner& InstantiateAllyParkourRunner();
    void DestroyAllyParkourRunner(SceneObject& object) { GiveBack(allyParkourRunner, object); }

    // Lava
    ObjectTemplate lavaModeEnemy;
    LavaMode::LMEnemy& InstantiateEnemy();
    void DestroyEnemy(SceneObject& object) { GiveBack(lavaModeEnemy, object); }

    // Ironward
    ObjectTemplate _bullet, fireBall;
    Bullet& InstantiateBullet();
    void DestroyBullet(SceneObject& object) { GiveBack(_bullet, object); }
    FireBall& InstantiateFireBall();
    void DestroyFireBall(SceneObject& object) { GiveBack(fireBall, object); }

    // Craft Haven
    ObjectTemplate carBotState, objectCanUse;
    /// Indexed by Interior.
    std::vector<ObjectTemplate> listItem;
    CarBotState& InstantiateCarBotState();
    void DestroyCarBotState(SceneObject& object) { GiveBack(carBotState, object); }
    ObjectCanUse& InstantiateBasketball();
    void DestroyBasketball(SceneObject& object) { GiveBack(objectCanUse, object); }
    /// Null, with an error, for an id outside the list.
    SceneObject* InstantiateItemById(int id);
    void ReturnItem(Ref<SceneObject> item);

    // Toilet War
    ObjectTemplate twBotOnlineController, twHealBox, missleTemplate, twFireBall;
    std::vector<ObjectTemplate> twBossToiletController;
    TWBotOnlineController& InstantiateTwBotOnlineController();
    void DestroyTwBotOnlineController(SceneObject& object) { GiveBack(twBotOnlineController, object); }
    void DestroyTwBossToiletController(SceneObject& object, int id) { GiveBack(twBossToiletController.at(id), object); }
    TWHealBox& InstantiateTwHealBox();
    void DestroyTwHealBox(SceneObject& object) { GiveBack(twHealBox, object); }
    TWMissile& InstantiateMissile(Vec3 position);
    void DestroyMissile(SceneObject& object) { GiveBack(missleTemplate, object); }
    TWFireBall& InstantiateTwFireBall(Vec3 position);
    void DestroyTwFireBall(SceneObject& object) { GiveBack(twFireBall, object); }

    // Color Block Run; indexed by BlockType and by PlayerType.
    std::vector<ObjectTemplate> blocks, botColorBlocks;
    ColorBlockRun::Block& InstantiateBlock(BlockType type, Vec3 position);
    void DestroyBlock(BlockType type, SceneObject& object) { GiveBack(blocks.at(std::size_t(type)), object); }
    BotColorBlock& InstantiateBotColorBlock(PlayerType type, Vec3 position);
    void DestroyBotColorBlock(PlayerType type, SceneObject& object) {
        GiveBack(botColorBlocks.at(std::size_t(type)), object);
    }

    // Hide and Seek
    ObjectTemplate botSeekerState, botHidderState;
    BotSeekerState& InstantiateBotSeekerState();
    void DestroyBotSeekerState(SceneObject& object) { GiveBack(botSeekerState, object); }
    BotHidderState& InstantiateBotHidderState();
    void DestroyBotHidderState(SceneObject& object) { GiveBack(botHidderState, object); }

    // Bike Master
    ObjectTemplate Bike;
    SceneObject& InstantiateBike() { return TakeObject(Bike); }
    void DestroyBike(SceneObject& object) { GiveBack(Bike, object); }

private:
    /// The id that each piece of furniture was handed out under, by the piece's identity.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> itemToPoolMap;
};

} // namespace Lockbreak_reskin
