// The blocks that levels are built of. Each adds one child to `parent`, with its look, its colliders on the
// layer that the player's feelers expect, and its tag, and gives that child back to be named or moved on.
// Lengths are metres and angles degrees; a piece's `yaw` turns it about its own `at`.
#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/ui/UiStyle.h"

class SceneObject;

/// The world's colours. Meaning first: green is progress, gold a reward, blue something to use, red kills.
namespace Paint {
inline constexpr Color Progress = Palette::Green;
inline constexpr Color Reward = Palette::Gold;
inline constexpr Color Usable = Palette::Blue;
inline constexpr Color Danger = Palette::Red;
inline constexpr Color Grass = Color::Hex(0x7CD65A);
inline constexpr Color Stone = Color::Hex(0xE9EDF7);
inline constexpr Color Sand = Color::Hex(0xF6DFA4);
inline constexpr Color Wood = Color::Hex(0xC98A4B);
inline constexpr Color Brick = Color::Hex(0xF08A5D);
inline constexpr Color Toy = Color::Hex(0xA76BFF);
} // namespace Paint

/// A box-shaped piece. Where `at` lies on it, each builder says.
struct Block {
    Vec3 at{};
    Vec3 size{4, 1, 4};
    Color color = Paint::Stone;
    float yaw = 0;
    /// Of the floors, walls, ramps and pools. On the default layer the follow camera keeps out of them.
    int layer = 0;
};

/// A large floor with a faint grid, its top at `at`. It is tagged "Ground", and casts no shadow.
SceneObject& Ground(SceneObject& parent, const Block& block);
/// Something to stand on, its top's middle at `at`.
SceneObject& Platform(SceneObject& parent, const Block& block);
/// Stands on `at`. The camera keeps in front of it, and the player slides along it.
SceneObject& Wall(SceneObject& parent, const Block& block);
/// Rises by `size.y` over `size.z`, along its yaw, from the middle of its low edge at `at`.
SceneObject& Ramp(SceneObject& parent, const Block& block);
/// `steps` steps from the middle of the first one's front edge at `at`, together as high as `size.y` and as
/// deep as `size.z`, on the stair layer: the player walks up any that is lower than its step height.
SceneObject& Stairs(SceneObject& parent, const Block& block, int steps);
/// One step up: a kerb, or a low edge.
SceneObject& Kerb(SceneObject& parent, const Block& block);

struct LadderSpot {
    /// The middle of its foot.
    Vec3 at{};
    float height = 4;
    /// Where a climber faces. The ladder stands on the far side of `at`, and a climber comes from the near one.
    float yaw = 0;
    float width = 0.9f;
    Color color = Paint::Usable;
};
/// Tagged "Ladder", on the ladder layer. It reaches a little above `height`, so that a climber's feet clear
/// the top before it leaves the ladder.
SceneObject& Ladder(SceneObject& parent, const LadderSpot& spot);

/// How a trigger volume shows itself.
enum class ZoneLook : std::uint8_t {
    Hidden,
    /// A glowing slab on its floor, in the block's colour.
    Pad,
    /// A see-through glowing box.
    Glow,
};
/// A trigger with a tag, its floor's middle at `at`: "Trap", "TrapTele", "GroundDie", "Destination",
/// "Checkpoint", or a mode's own. Bots' paths keep out of those that kill.
SceneObject& Zone(SceneObject& parent, std::string_view tag, const Block& block, ZoneLook look = ZoneLook::Pad);
/// A solid, glowing pool tagged "Lava", its top at `at`: it burns whoever stands in it.
SceneObject& Lava(SceneObject& parent, const Block& block);
/// The end of a course: a green pad tagged "Destination" under a gold arch.
SceneObject& Goal(SceneObject& parent, Vec3 at, float yaw = 0, float width = 4);
/// A green flag on a pad tagged "Checkpoint".
SceneObject& CheckpointFlag(SceneObject& parent, Vec3 at, float yaw = 0, float width = 4);

/// Where the player starts, tagged "Respawn".
SceneObject& SpawnPoint(SceneObject& parent, Vec3 at, float yaw = 0);
/// Invisible walls round the box of that size whose floor's middle is `centre`: nobody walks out.
SceneObject& Border(SceneObject& parent, Vec3 centre, Vec3 size);
/// A wide trigger below the level that catches whoever falls (see FallCatcher), its top at `at`.
SceneObject& KillFloor(SceneObject& parent, Vec3 at, Vec2 size);

/// A model of content/models that nothing collides with: for what nobody reaches (the sky, the distance, a
/// ceiling) and what moves by itself. Whatever stands where someone walks is a Prop.
SceneObject& Dress(SceneObject& parent, std::string_view model, Vec3 at, float yaw = 0, float scale = 1);
/// A model that stands on the floor at `at` and collides by its solid parts only (see SolidParts.h): walkers
/// and the camera stop at its trunk, its post, its body, never at a crown or a canopy.
SceneObject& Prop(SceneObject& parent, std::string_view model, Vec3 at, float yaw = 0, float scale = 1);
/// A navigation mesh over the level's solid, unmoving pieces, for bots to walk on. Choose a coarser cell for
/// a level much larger than 100 m by 100 m.
void BakeNavigation(SceneObject& root, const NavBakeSettings& settings = {});
