#include "modes/skyvault/scenes/Templates.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Picture.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/player/CharacterModel.h"
#include "game/player/PlayerAnimator.h"
#include "game/ui/Widgets.h"
#include "modes/skyvault/Runners.h"
#include "modes/skyvault/SkyvaultAiEnemy.h"
#include "modes/skyvault/scenes/SkyCourse.h"

namespace {

constexpr float kRadius = 0.35f;
constexpr float kHeight = 1.8f;

/// A blocky runner in a random outfit, with a shadow, who is pushed by nobody and passes through the player,
/// so that nobody is shoved off a beam by those who liven the course.
CharacterModel& AddRunnerBody(SceneObject& object) {
    object.SetTag(Tag::Bot).SetLayer(Layer::Bot);
    CharacterModel& character = AddCharacter(object, CharacterRole::Bot);
    object.Add<BlobShadow>().radius = 0.45f;
    object.Add<CapsuleCollider>(kRadius, kHeight, Vec3{0, kHeight / 2, 0}).SetExcludedLayers(MaskOf(Layer::Player));
    object.Add<Rigidbody>().SetKinematic();
    return character;
}

void BuildAllyRunner(SceneObject& object) {
    CharacterModel& character = AddRunnerBody(object);
    auto& runner = object.Add<AllyParkourRunner>();
    runner._animator = character.playerAnimator;
}

void BuildAiEnemy(SceneObject& object) {
    CharacterModel& character = AddRunnerBody(object);
    auto& enemy = object.Add<SkyvaultAiEnemy>();
    enemy.Animator = character.playerAnimator;
    enemy.rb = object.Get<Rigidbody>();
    auto& agent = object.Add<NavAgent>();
    agent.radius = kRadius;
    agent.speed = SkyvaultAiEnemy::kWalkSpeed;
    enemy.agent = agent;
    enemy.txtName = AddNameTag(object, 2.3f, "");
}

} // namespace

void FillSkyvaultTemplates(Pool& pool) {
    pool.allyParkourRunner = {"AllyParkourRunner", BuildAllyRunner};
    pool.skyvaultAiEnemy = {"SkyvaultAiEnemy", BuildAiEnemy};
}

TexturePtr SkyvaultCardPicture() {
    const auto build = [](SceneObject& stage) {
        BuildCardCourse(stage);
        CharacterModel& hero = AddCharacter(stage, CharacterRole::Extra);
        hero.Object().SetLocalPosition({0, 1.3f, 2.3f}).SetLocalEuler({0, 45, 0});
        hero.animator->Pose("jump", 0.3f);
    };
    // Close on the runner, with the blocks running off behind.
    return PictureOf(build, {.width = 192, .height = 166, .from = Vec3{7.5f, 3.8f, -2.5f}, .lookAt = Vec3{0, 0.7f, 3}});
}
