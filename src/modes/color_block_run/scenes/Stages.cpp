// The two places of Color Block Run. Color Drop: a grid of tiles floating over a toy sea, ringed by
// islands and balloons, with a rainbow arch behind it. Color Run: a track in the sky from a start deck with
// its wall to a finish deck under the gold arch.
#include "modes/color_block_run/scenes/Stages.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/data/SceneIndex.h"
#include "game/data/Tags.h"
#include "game/scenery/Pieces.h"
#include "modes/color_block_run/ColorBlockRunMapControllerRefactor.h"
#include "modes/color_block_run/MapColorController.h"

namespace {

constexpr Color kSea = Color::Hex(0x49B8F0);
constexpr Color kDeck = Color::Hex(0xF3E2C0);
constexpr Color kRail = Color::Hex(0xFF74BC);
constexpr float kPlaneDepth = -6;
/// Where the racers wait on the Run deck, whose far edge and wall are at z 2.9 and 2.2.
constexpr float kPlayerStartZ = -3.5f;
constexpr float kBotBackRowZ = -1.5f, kBotFrontRowZ = 0.5f;
constexpr float kBotRowHalfWidth = 6.3f;
/// The finish deck, whose near edge the round puts half a row beyond the middle of the last row.
constexpr float kDeckWidth = 22, kDeckDepth = 13;
constexpr float kLastRowMiddle = -2.25f;
/// Where the finish begins, past the last row's middle, and how far beyond the line the end points stand,
/// so that a bot's body is well over the line when it stands on one.
constexpr float kFinishLinePastMiddle = 0.6f, kEndPointPastLine = 0.1f;
/// Across every lane of the widest track, at most 1 m apart.
constexpr float kFinishWidth = 20, kEndPointSpacing = 1;
constexpr float kArchHeight = 3.6f, kArchDepth = 0.3f;
constexpr float kFinishPadHeight = 0.06f, kFinishPadGlow = 0.45f;
/// The first tile of the largest grid, six by six.
constexpr Vec3 kDropGridStart{-11.25f, 0, -11.25f};

constexpr Color kRainbow[] = {Color::Hex(0xF0362F), Color::Hex(0xFF8A14), Color::Hex(0xFFE12B),
                              Color::Hex(0x2DC44D), Color::Hex(0x2468F2), Color::Hex(0x8A3BE0)};

/// A rainbow of six bands of pillars and beams, `width` across, standing on `at`.
void RainbowArch(SceneObject& root, Vec3 at, float width) {
    for (int band = 0; band < 6; ++band) {
        const float inset = float(band) * 1.1f;
        const float height = 14 - float(band) * 1.1f;
        const Color color = kRainbow[band];
        for (const float side : {-1.0f, 1.0f}) {
            Wall(root,
                 {.at = at + Vec3{side * (width / 2 - inset), 0, 0}, .size = {1.1f, height, 1.1f}, .color = color});
        }
        Wall(root,
             {.at = at + Vec3{0, height - 1.1f, 0}, .size = {width - 2 * inset + 1.1f, 1.1f, 1.1f}, .color = color});
    }
}

void Sea(SceneObject& root, float depth) {
    Ground(root, {.at = {0, depth - 30, 20}, .size = {400, 1, 400}, .color = kSea});
}

/// The finish: the "Destination" from a line across the last row to the far end of the deck, under a gold
/// arch at the deck's edge, and the end points that the bots head for. A bot's last hop ends 1 to 2 m from
/// the middle of a last-row tile, at any angle, and from there it walks on only to an end point within 1 m.
/// So the line lies a little past the last row's middle and the end points stand in a row just beyond it,
/// a metre apart across the widest track: wherever a bot rests past the middle of its tile, an end point
/// is in reach, and the step to it crosses the line; a bot short of the middle still has its tile ahead.
void FinishLine(SceneObject& end, ColorBlockRunMapControllerRefactor& round) {
    const float line = kLastRowMiddle + kFinishLinePastMiddle;
    Zone(end, Tag::Destination, {.at = {0, 0, (line + kDeckDepth) / 2}, .size = {kFinishWidth, 2, kDeckDepth - line}},
         ZoneLook::Hidden);
    // The green shows on the deck only: over the last row it would hang in the air beside a narrow track.
    AddShape(end, {.position = {0, kFinishPadHeight / 2, kDeckDepth / 2},
                   .size = {kFinishWidth, kFinishPadHeight, kDeckDepth},
                   .color = Paint::Progress,
                   .glow = kFinishPadGlow})
        .castsShadow = false;
    const float post = kFinishWidth / 2 + 0.2f;
    for (const float side : {-post, post}) {
        AddShape(end, {.kind = ShapeKind::Bevel,
                       .position = {side, kArchHeight / 2, kArchDepth},
                       .size = {0.4f, kArchHeight, 0.4f},
                       .color = Paint::Reward});
    }
    AddShape(end, {.kind = ShapeKind::Bevel,
                   .position = {0, kArchHeight + 0.2f, kArchDepth},
                   .size = {2 * post + 0.4f, 0.4f, 0.5f},
                   .color = Paint::Reward});
    const int count = int(kFinishWidth / kEndPointSpacing);
    for (int i = 0; i < count; ++i) {
        const float x = (float(i) + 0.5f) * kEndPointSpacing - kFinishWidth / 2;
        round.pointPathEnd.emplace_back(end.AddChild("PointPathEnd", {x, 0, line + kEndPointPastLine}));
    }
}

void ColorDrop(SceneObject& root) {
    auto& round = root.AddChild("MapColorController").Add<MapColorController>();
    Sea(root, 0);
    round.blockParent = root.AddChild("Blocks");
    round.posStartBlock = root.AddChild("PosStartBlock", kDropGridStart);
    round.posPlayer = root.AddChild("PosPlayer", {0, 1, 0});
    round.planeDie = Zone(root, Tag::GroundDie, {.at = {0, kPlaneDepth, 0}, .size = {200, 1, 200}}, ZoneLook::Hidden);
    Border(root, {0, -20, 0}, {32, 60, 32});
    RainbowArch(root, {0, -8, 22}, 30);
    Dress(root, "home_island", {-48, -26, 20}, 30, 2);
    Dress(root, "home_island", {50, -28, 6}, -50, 1.8f);
    Dress(root, "home_islet", {-30, -24, -40}, 0, 1.6f);
    Dress(root, "home_islet", {34, -22, 42}, 90, 1.6f);
    for (const Vec3& spot : {Vec3{-22, 4, 14}, Vec3{20, 6, 12}, Vec3{-24, 2, -14}, Vec3{25, 3, -18}, Vec3{0, 9, 30}}) {
        Dress(root, "home_balloon", spot, spot.x * 7, 1.5f);
    }
    for (const Vec3& spot : {Vec3{-40, 12, 40}, Vec3{45, 16, 30}, Vec3{-10, 20, 60}, Vec3{30, 8, -50}}) {
        Dress(root, "cloud", spot, spot.x, 3);
    }
}

void ColorRun(SceneObject& root) {
    auto& round = root.AddChild("ColorBlockRunMapControllerRefactor").Add<ColorBlockRunMapControllerRefactor>();
    const float top = ColorBlockRunMapControllerRefactor::kStartHeight;
    Sea(root, 0);
    round.blockParent = root.AddChild("Blocks");
    round.posStartBlock = root.AddChild("PosStartBlock", {0, top, ColorBlockRunMapControllerRefactor::kStartDepth});

    // The start deck, from z -10 to the first row's near edge.
    SceneObject& start = Ground(root, {.at = {0, top, -3.6f}, .size = {22, 1, 13}, .color = kDeck});
    round.groundStart = start;
    for (const float side : {-1.0f, 1.0f}) {
        Wall(root, {.at = {side * 11.3f, top, -3.6f}, .size = {0.6f, 1.2f, 13}, .color = kRail});
    }
    Wall(root, {.at = {0, top, -10.3f}, .size = {23, 1.2f, 0.6f}, .color = kRail});
    round.wallStart =
        Wall(root, {.at = {0, top, 2.2f}, .size = {22, 1.6f, 0.5f}, .color = Palette::Red.WithAlpha(0.7f)});
    round.posPlayer = root.AddChild("PosPlayer", {0, top, kPlayerStartZ});
    // Two staggered rows at the wall, no wider than the widest track, so that a bot on any of them has
    // a safe tile of the first two rows within its reach.
    for (int i = 0; i < 8; ++i) {
        const float x = -kBotRowHalfWidth + 2 * kBotRowHalfWidth * float(i) / 7;
        const float z = i % 2 == 0 ? kBotBackRowZ : kBotFrontRowZ;
        round.pointSpawnBots.emplace_back(root.AddChild("PointSpawnBot", {x, top + 0.2f, z}));
    }

    // The finish deck; the round moves it to the far end of the track.
    SceneObject& end = root.AddChild("GroundEnd", {0, top, 60});
    round.groundEnd = end;
    Ground(end, {.at = {0, 0, kDeckDepth / 2}, .size = {kDeckWidth, 1, kDeckDepth}, .color = kDeck});
    FinishLine(end, round);
    RainbowArch(end, {0, -30, 16}, 34);

    round.planeDie =
        Zone(root, Tag::GroundDie, {.at = {0, top + kPlaneDepth, 60}, .size = {200, 1, 300}}, ZoneLook::Hidden);
    Border(root, {0, top - 20, 60}, {40, 60, 160});
    Dress(root, "home_island", {-26, -10, 20}, 20, 2.5f);
    Dress(root, "home_island", {28, -12, 70}, -70, 2.5f);
    Dress(root, "home_islet", {-24, -6, 90}, 10, 2);
    Dress(root, "home_islet", {25, -8, 30}, 60, 2);
    for (const Vec3& spot : {Vec3{-18, 10, 10}, Vec3{18, 12, 40}, Vec3{-17, 9, 70}, Vec3{19, 11, 95}}) {
        Dress(root, "home_balloon", spot, spot.z, 1.6f);
    }
    for (const Vec3& spot : {Vec3{-40, 18, 60}, Vec3{45, 20, 30}, Vec3{0, 26, 140}})
        Dress(root, "cloud", spot, spot.x, 3);
}

} // namespace

void RegisterColorBlockStages() {
    Scenes::Register({SceneIndex::ColorDrop, "Color_Drop", ColorDrop});
    Scenes::Register({SceneIndex::ColorRun, "Color_Run", ColorRun});
}
