// The recipes of Toilet War's fighters and props, built from its models, clips and tuning.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Forward.h"

class TwCameraManController;

/// Fills in the mode's templates of the pool, and the attack type of each boss.
void FillToiletWarTemplates(Pool& pool, TWConfig& config);
/// The mode's card: a hero squaring up to two bosses.
TexturePtr ToiletWarCardPicture();
/// Gives the player the slots that rescued camera-men follow.
void AddCameramanPoints(Player& player);
/// A camera-man waiting to be rescued, in the arena.
TwCameraManController& AddCameraMan(SceneObject& arena, Vec3 position, float yaw);
