// Which of a model's shapes a walker bumps into. A thing collides where it is solid and seen, and only there:
// a tree by its trunk, a lamp by its post, a bench by its legs, seat and back. The rule reads the model as it
// stands on its floor, in metres at the scale it is placed:
//
//  - A shape that rises from the floor is solid: trunks, posts, walls, bodies, plinths. One that lies flat on
//    the floor (a towel, a rug, a painted arrow) is walked over, and one that is small (a knob, a fruit) is
//    passed through.
//  - A shape higher up is solid when it rests on or grows out of solid shapes and keeps within their reach:
//    a table's top on its legs, a mattress on its frame, a lamp's head on its post.
//  - It is a crown, and passed under, when it spreads well beyond what holds it up and reaches above the
//    waist: a tree's leaves, a pine's boughs, an umbrella's canopy. Whatever stands on a crown is a crown too.
//  - A shape that nothing solid holds up is a crown too where it touches one (leaves among leaves). Alone, it
//    is solid below head height (a basin, a shelf on a wall) and passed under above it (a sign, a flag).
//
// Solid shapes collide as they are drawn: a box as a box, a round shape as its hull. Walkable tops are
// walkable where they are drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class MeshRenderer;
class SceneObject;
struct ModelData;

namespace SolidRule {
/// Higher than this, a shape that nothing holds up is passed under.
inline constexpr float kHeadHeight = 2.0f;
/// A shape whose underside is this low rises from the floor.
inline constexpr float kFloorReach = 0.3f;
/// A shape on the floor that is no taller is flat.
inline constexpr float kFlatHeight = 0.15f;
/// A shape no larger than this every way is small.
inline constexpr float kSmallSize = 0.2f;
/// Nobody passes under a shape lower than this, so it is solid however far it spreads: a bus on its wheels.
inline constexpr float kKneeHeight = 0.6f;
/// Nor through one that reaches no higher than this: the top of a table on one foot, a birdbath's bowl.
inline constexpr float kWaistHeight = 1.1f;
/// How far a shape may spread beyond what holds it up and still be solid: this, or half the width of what
/// holds it up, whichever is more.
inline constexpr float kOverhang = 0.25f;
} // namespace SolidRule

/// The solid shapes of a model placed at that scale, as hulls in the space of its own object with its bones at
/// rest, before the scale.
std::vector<std::vector<Vec3>> SolidShapes(const ModelData& model, float scale = 1);

/// Colliders on `holder` for the solid shapes of a model that stands at `holder`'s origin and in its space,
/// at the scale the model is placed (the holder's own scale counts for the colliders, not for the rule). Its
/// crowns go on a child of the layer `Layer::Crown`, which nothing but the camera heeds.
void AddSolidParts(SceneObject& holder, std::string_view model, float scale = 1);

/// On the object that holds a model's crowns: the leaves that the camera looks through when it comes among
/// them, rather than show their inside.
class Leaves final : public Component {
public:
    /// The model's slots that its crowns wear: where a trunk shares one, it fades with them.
    std::vector<std::string> slots;

    /// How much of the leaves is seen, from 0 to 1. Every copy of a model has materials of its own, so
    /// that one tree fades alone.
    void SetSeen(float seen);
    float Seen() const { return seen; }

private:
    std::vector<MeshRenderer*> renderers;
    float seen = 1;
};
