#include "modes/lava/scenes/Templates.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Pool.h"
#include "game/data/Tags.h"
#include "game/player/CharacterModel.h"
#include "game/ui/Widgets.h"
#include "modes/lava/FacingCamera.h"
#include "modes/lava/LMEnemy.h"
#include "modes/lava/scenes/MapKit.h"
#include "modes/lava/ui/LMInGamePanel.h"

namespace LavaMode {

namespace {

/// Narrow enough that two bots side by side on a path (WaypointLane::kSpacing apart) do not touch.
constexpr float kRadius = 0.3f;
/// The room that the crowd gives a bot, less than the space between two places side by side.
constexpr float kAgentRadius = 0.2f;
constexpr float kHeight = 1.8f;
constexpr float kNameHeight = 2.3f;

void BuildEnemy(SceneObject& object) {
    object.SetTag(Tag::Bot).SetLayer(Layer::Bot);
    CharacterModel& character = AddCharacter(object, CharacterRole::Bot);
    auto& anim = object.Add<EnemyAnim>();
    anim._anim = character.animator;
    object.Add<CapsuleCollider>(kRadius, kHeight, Vec3{0, kHeight / 2, 0});
    auto& body = object.Add<Rigidbody>();
    body.frozenRotation = kAllAxes;
    auto& agent = object.Add<NavAgent>();
    agent.radius = kAgentRadius;
    agent.angularSpeed = 720;
    agent.SetEnabled(false);
    Text& name = AddNameTag(object, kNameHeight, "");
    name.Object().Parent()->Add<FacingCamera>();

    auto& enemy = object.Add<LMEnemy>();
    enemy._anim = anim;
    enemy._agent = agent;
    enemy._rigi = body;
    enemy._txtName = name;
}

} // namespace

void FillLavaTemplates(Pool& pool) { pool.lavaModeEnemy = {"LMEnemy", BuildEnemy}; }

TexturePtr LavaCardPicture() { return MapPicture(1, 192, 166); }

} // namespace LavaMode
