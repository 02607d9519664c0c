// Color Block Run. Drop: once a round's colour is called, walk to the nearest tile that shows it and stay.
// Run: each turn, run to the furthest safe tile ahead, or to the finish, that can be reached before the
// drop, and stand still while the others are down. To lose, stand on a tile of another colour.
#include <optional>

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "game/data/Tags.h"
#include "game/hub/LosePanel.h"
#include "game/manager/Game.h"
#include "game/manager/UIManager.h"
#include "game/player/Player.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/ColorBlockRunMapControllerRefactor.h"
#include "modes/color_block_run/MapColorController.h"
#include "modes/color_block_run/ui/ColorBlockRunPanel.h"
#include "playtest/Pilot.h"
#include "playtest/Steering.h"

namespace {

using ColorBlockRun::Block;

/// Seconds kept in hand at each drop, for stopping and for the tick that is already under way.
constexpr float kSpare = 1.3f;
/// Below this much time in hand for the way left, the pilot settles for the nearest safe tile.
constexpr float kLeastSpare = 0.6f;
/// Close enough to a tile's middle to be safe on it.
constexpr float kOnTile = 0.7f;
constexpr float kPanelSeconds = 6;
/// How far ahead of its feet the pilot looks for a gap to hop over, and how far down for the floor.
constexpr float kGapLookAhead = 0.7f;
constexpr float kSeamWidth = 0.4f;
constexpr float kLookDown = 1;
/// How far ahead the pilot looks for a tile to make for when its way is open.
constexpr float kDetourReach = 2;
/// From a split tile's middle to the middle of either half.
constexpr float kHalfWidth = 1.05f;

ColorBlockRunPanel& Hud() { return *Game::Ui().colorBlockRunPanel; }

float FlatDistance(Vec3 a, Vec3 b) { return Length(Vec2{a.x - b.x, a.z - b.z}); }

/// Where to stand on a safe tile: its middle, or on a split tile the middle of the half that stays.
Vec3 SafeSpot(const Block& tile) {
    const auto* split = dynamic_cast<const ColorBlockRun::Doubleblock*>(&tile);
    if (!split || tile.IsDrop) return tile.GetCenter();
    const float side = split->canDropLeftPart ? 1.0f : -1.0f;
    return tile.GetCenter() + tile.Object().Right() * (side * kHalfWidth);
}

const std::vector<Ref<Block>>* Tiles() {
    if (MapColorController::Instance) return &MapColorController::Instance->blockList;
    if (ColorBlockRunMapControllerRefactor::Instance) return &ColorBlockRunMapControllerRefactor::Instance->blockList;
    return nullptr;
}

/// The nearest shown tile that is safe, or that falls, or either.
Block* NearestTile(Vec3 from, std::optional<bool> safe = std::nullopt) {
    Block* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    if (const auto* tiles = Tiles()) {
        for (const Ref<Block>& tile : *tiles) {
            if (!tile || !tile->Object().IsActive() || (safe && tile->IsDrop == *safe)) continue;
            const float distance = FlatDistance(tile->GetCenter(), from);
            if (distance < shortest) {
                shortest = distance;
                nearest = tile.Get();
            }
        }
    }
    return nearest;
}

/// Whether there is a tile under the point, or any floor.
bool FloorAt(Vec3 point) {
    return Physics::Raycast(point + kUp * kLookDown, kDown, 2 * kLookDown,
                            {~MaskOf(Layer::Player, Layer::Bot), Triggers::Ignore})
        .has_value();
}

/// Whether the way ahead opens on a gap too wide to walk over, as between the flat sides of hexagons. The
/// seams between tiles in a row are narrower than the two looks ahead are apart.
bool OpenAhead(Vec3 feet, Vec3 heading) {
    return !FloorAt(feet + heading * kGapLookAhead) && !FloorAt(feet + heading * (kGapLookAhead + kSeamWidth));
}

/// Runs at the point this frame, or stands once there. True when there. Round tiles leave gaps between them
/// where a square's corners would be: where the way ahead is open, the pilot makes for the middle of the
/// tile nearest to it, and hops what is still open.
bool Approach(Steering& steer, Vec3 point, float within) {
    const Vec3 feet = steer.Character().Position();
    if (FlatDistance(feet, point) <= within) {
        steer.LetGo();
        steer.Frame();
        return true;
    }
    Vec3 aim = point;
    Vec3 heading = Normalized(Flat(point - feet));
    if (OpenAhead(feet, heading)) {
        const Vec3 ahead = feet + heading * std::min(kDetourReach, FlatDistance(feet, point));
        if (const Block* tile = NearestTile(ahead); tile && FlatDistance(tile->GetCenter(), feet) > within) {
            aim = tile->GetCenter();
            heading = Normalized(Flat(aim - feet));
        }
        if (steer.Character().isGrounded && OpenAhead(feet, heading)) steer.Jump();
    }
    steer.Push(aim - feet);
    steer.Frame();
    return false;
}

/// Where to be at the next drop of a Run turn: the finish, or the furthest safe tile ahead within reach.
std::optional<Vec3> NextStop(const ColorBlockRunMapControllerRefactor& round, const Player& player) {
    const float reach = std::max(Hud().currentTime - kSpare, 0.0f) * player.playerConfig.speed;
    const Vec3 feet = player.Position();
    // The finish begins on the last row, across every lane: make for it straight along the lane.
    const Block* lane = NearestTile(feet);
    const float laneX = lane ? lane->GetCenter().x : feet.x;
    std::optional<Vec3> finish;
    for (const Ref<SceneObject>& end : round.pointPathEnd) {
        if (!end || FlatDistance(end->Position(), feet) > reach) continue;
        const Vec3 at = end->Position();
        if (!finish || std::abs(at.x - laneX) < std::abs(finish->x - laneX)) finish = at;
    }
    if (finish) return finish;
    std::optional<Vec3> best;
    for (const Ref<Block>& tile : round.blockList) {
        if (!tile || tile->IsDrop || !tile->Object().IsActive()) continue;
        const Vec3 centre = SafeSpot(*tile);
        if (centre.z <= feet.z + kOnTile || FlatDistance(centre, feet) > reach) continue;
        if (!best || centre.z > best->z) best = centre;
    }
    return best;
}

class ColorBlockRunPilot final : public Pilot {
    void Win(Steering& steer) override {
        std::optional<Vec3> stop;
        double dropAt = 0;
        for (;;) {
            if (steer.CanTap("WinPanel.NoThankButton")) return;
            if (!StartOver(steer)) {
                stop.reset();
                continue;
            }
            Player& player = steer.Character();
            if (player.isDie || !Hud().isCountdownRunning) {
                stop.reset();
                steer.LetGo();
                steer.Frame();
                continue;
            }
            if (MapColorController::Instance) {
                Block* tile = NearestTile(player.Position(), true);
                if (tile) {
                    Approach(steer, tile->GetCenter(), kOnTile);
                } else {
                    steer.Frame();
                }
                continue;
            }
            if (const ColorBlockRunMapControllerRefactor* round = ColorBlockRunMapControllerRefactor::Instance.Get()) {
                // Chosen once a turn, so that the choice does not shrink as the clock runs.
                if (!stop) {
                    stop = NextStop(*round, player);
                    dropAt = Time::Now() + Hud().currentTime;
                }
                // Held up on the way, as by a bot: the nearest safe tile will do.
                const float timeLeft = float(dropAt - Time::Now());
                const float need = stop ? FlatDistance(*stop, player.Position()) / player.playerConfig.speed : 0;
                if (stop && need > timeLeft - kLeastSpare) {
                    if (Block* near = NearestTile(player.Position(), true)) stop = SafeSpot(*near);
                }
                if (stop) {
                    Approach(steer, *stop, kOnTile * 0.6f);
                } else {
                    steer.LetGo();
                    steer.Frame();
                }
                continue;
            }
            steer.Frame();
        }
    }

    void Lose(Steering& steer) override {
        steer.WaitFor([] { return Hud().isCountdownRunning; }, "the first countdown", 15);
        while (!steer.CanTap("LosePanel.RetryButton")) {
            const Player& player = steer.Character();
            Block* tile = player.isDie ? nullptr : NearestTile(player.Position(), false);
            if (tile && Hud().isCountdownRunning) {
                Approach(steer, tile->GetCenter(), kOnTile);
            } else {
                steer.LetGo();
                steer.Frame();
            }
        }
    }

    /// Retries a lost game, and waits for its countdown. False while that goes on.
    static bool StartOver(Steering& steer) {
        if (!Game::Ui().LosePanel->IsVisible()) return true;
        steer.LetGo();
        steer.TapWhenReady("LosePanel.RetryButton", kPanelSeconds);
        steer.WaitFor([] { return Hud().isCountdownRunning; }, "the game to start again", 15);
        return false;
    }
};

const bool registered = Pilots::Add<ColorBlockRunPilot>(GameType::ColorRun);

} // namespace
