// The effects of content/tables/effects.json, by name. Each is made for a character of the usual size
// standing at its origin, and grows with its object's scale. It plays whenever its object becomes
// active, unless the table marks it as "manual": then it waits for Play.
#pragma once

#include <string_view>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/Trail.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/Forward.h"

/// Builds the effect on a new child of `parent`. An unknown name throws std::out_of_range.
ParticleSystem& AddEffect(SceneObject& parent, std::string_view name, Vec3 localPosition = {});
/// The same, but switched off; gives the object that switches it on.
SceneObject& AddHiddenEffect(SceneObject& parent, std::string_view name, Vec3 localPosition = {});
/// A template with the effect's first system on its root.
ObjectTemplate EffectTemplate(std::string_view name);
/// Every name of the table, sorted.
std::vector<std::string> EffectNames();

/// Puts a trail on a new child of `parent`.
Trail& AddTrail(SceneObject& parent, Color color, float width, float seconds, Vec3 localPosition = {});

/// Reads the table and gives the pool the template of each of its effects.
void FillEffectTemplates(Pool& pool);
