// The recipes of Craft Haven's furniture, traffic and balls, and the pictures made from them.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Forward.h"
#include "game/data/Interior.h"

/// Fills in the mode's templates of the pool: a piece for every Interior, the traffic car and the ball.
void FillCraftHavenTemplates(Pool& pool);
/// The furniture's model.
std::string FurnitureModel(Interior type);
/// As the shop shows it: "Bedroom cabinet 3".
std::string FurnitureName(Interior type);
/// The shop's picture of a piece, drawn from its model.
TexturePtr FurniturePicture(Interior type);
/// The mode's card: a corner of the town, with its furniture and its car.
TexturePtr CraftHavenCardPicture();
/// A ball on the court, to pick up.
void BuildBall(SceneObject& object);
/// Adds the builder and the other parts of Craft Haven to the player.
void EquipCraftHavenPlayer(Player& player);
/// The name of the player's mark in the top view, which the HUD shows while the view is on.
inline constexpr std::string_view kTopViewMark = "TopViewMark";
