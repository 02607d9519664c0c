/*
 * Holds the recipes that turn bare scene objects into tiles and bots, and draws still pictures of
 * levels from the same tile shapes. FillColorBlockTemplates stores named recipes in the pool, and
 * BuildTile, BuildSplitTile and BuildBot run when a recipe is applied to an object. The picture
 * functions go through MockGrid instead, which adds coloured shapes without colliders, bodies or
 * Block components. TileShape serves both paths, so a change to a tile's form shows in play and in
 * the pictures alike.
 */
#include "modes/color_block_run/scenes/Templates.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "engine/render/ShapeSurface.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/data/Pool.h"
#include "game/data/SpriteCollection.h"
#include "game/data/Tags.h"
#include "game/manager/Game.h"
#include "game/player/CharacterModel.h"
#include "game/ui/Widgets.h"
#include "modes/color_block_run/Block.h"
#include "modes/color_block_run/BotColorBlock.h"

using ColorBlockRun::Block;
using ColorBlockRun::Doubleblock;

namespace {

/// A tile is a little narrower than the 4.5 m between tiles, so that the grid reads as tiles.
constexpr float kTileWidth = 4.2f;
constexpr float kTileDepth = 0.6f;
/// Low enough that its rim is steep for a few centimetres only, so that one walks from dome to dome.
constexpr float kDomeHeight = 0.45f;
// Must match the distance the real grid uses from tile to tile, since the End marker and the
// pictures are laid out from it.
constexpr float kSpacing = 4.5f;
constexpr float kBotHeight = 1.8f;
constexpr float kBotRadius = 0.35f;
/// The tags over each look's head, so that the five can be told apart at a glance.
constexpr Color kSkinColors[] = {Palette::Gold, Palette::Teal, Palette::Pink, Palette::Orange, Palette::Purple};
// Has to equal the number of entries in kSkinColors, because BuildBot indexes that array with the
// skin's number.
constexpr int kSkins = 5;

// Keeps the top of the tile at the height of `at`, whatever the form: a box or cylinder 0.6 high
// is centred at -0.3 and so spans -0.6 to 0. Types without a case of their own, Square and Double
// among them, become a bevelled box.
Shape TileShape(BlockType type, float width, Vec3 at = {}) {
    const Vec3 size{width, kTileDepth, width};
    const Vec3 centre = at + Vec3{0, -kTileDepth / 2, 0};
    switch (type) {
    case BlockType::Circle: return {.kind = ShapeKind::Cylinder, .position = centre, .size = size, .sides = 24};
    case BlockType::Hexagon: return {.kind = ShapeKind::Cylinder, .position = centre, .size = size, .sides = 6};
    case BlockType::Sphere:
        // Its top is the tile's top, where players and bots are placed.
        return {.kind = ShapeKind::Dome,
                .position = at + Vec3{0, -kDomeHeight / 2, 0},
                .size = {width, kDomeHeight, width}};
    default: return {.kind = ShapeKind::Bevel, .position = centre, .size = size};
    }
}

// End lies half a spacing ahead of the centre, at z = 2.25, which is the border with the next tile
// rather than the tile's own edge at 2.1.
void AddMarkers(SceneObject& object, Block& tile) {
    tile.center = object.AddChild("Center");
    tile.end = object.AddChild("End", {0, 0, kSpacing / 2});
}

/// Solid as drawn, a round tile as a round one, and kinematic, so that it can fall and come back.
void MakeSolid(SceneObject& object, const Shape& shape) {
    if (shape.kind == ShapeKind::Bevel || shape.kind == ShapeKind::Box) {
        object.Add<BoxCollider>(shape.size, shape.position);
    } else {
        // The collider is built from the full set of corners, not the coarse one, so that feet
        // meet the surface that is seen.
        object.Add<ConvexCollider>(ShapeCorners(shape, /*coarse=*/false));
    }
    object.Add<Rigidbody>().SetKinematic();
}

// The same Shape goes to the renderer and to MakeSolid, which keeps the drawn and the solid tile
// identical. White is the neutral start, and the renderer is linked so that the block can be
// recoloured later.
void BuildTile(SceneObject& object, BlockType type) {
    object.SetTag(Tag::Block).SetLayer(Layer::Ground);
    auto& tile = object.Add<Block>();
    tile.blockType = type;
    const Shape shape = TileShape(type, kTileWidth);
    tile.meshRenderer = AddShape(object, shape, Material::Plain(kWhite));
    MakeSolid(object, shape);
    AddMarkers(object, tile);
}

/// Two halves side by side, each a body of its own, so that one can fall without the other.
void BuildSplitTile(SceneObject& object) {
    object.SetTag(Tag::Block).SetLayer(Layer::Ground);
    auto& tile = object.Add<Doubleblock>();
    tile.blockType = BlockType::Double;
    // Each half is 2.05 wide and centred 1.075 from the middle, so the left one spans -2.1 to
    // -0.05 and the right one 0.05 to 2.1. That leaves a gap of 0.1 while the outer edges stay
    // those of a whole tile.
    const float half = kTileWidth / 2 - 0.05f;
    const auto addHalf = [&](std::string name, float x) -> MeshRenderer& {
        SceneObject& side = object.AddChild(std::move(name));
        // Each half carries the tag and layer itself, as the colliders sit on the halves and not
        // on the parent.
        side.SetTag(Tag::Block).SetLayer(Layer::Ground);
        const Shape shape{
            .kind = ShapeKind::Bevel, .position = {x, -kTileDepth / 2, 0}, .size = {half, kTileDepth, kTileWidth}};
        MeshRenderer& renderer = AddShape(side, shape, Material::Plain(kWhite));
        MakeSolid(side, shape);
        return renderer;
    };
    tile.leftBlockMesh = addHalf("Left", -kTileWidth / 4 - 0.025f);
    tile.rightBlockMesh = addHalf("Right", kTileWidth / 4 + 0.025f);
    // Code that knows only the base Block still finds a renderer here, but it reaches the left
    // half alone.
    tile.meshRenderer = tile.leftBlockMesh;
    AddMarkers(object, tile);
}

void BuildBot(SceneObject& object, PlayerType skin) {
    object.SetTag(Tag::Bot).SetLayer(Layer::Bot);
    auto& body = object.Add<Rigidbody>();
    // Without this, physics could tip the capsule over when the bot is pushed or stands on a rim.
    body.frozenRotation = kAllAxes;
    // Raised by half its height, so that the object's origin is at the bot's feet and it can be
    // placed straight on a tile's top.
    object.Add<CapsuleCollider>(kBotRadius, kBotHeight, Vec3{0, kBotHeight / 2, 0});
    auto& action = object.Add<BotColorBlockAction>();
    auto& bot = object.Add<BotColorBlock>();
    bot.playerType = skin;
    // Matches the layer that the tile recipes set; change one and the other has to follow.
    bot.groundLayer = MaskOf(Layer::Ground);
    // Each look wears an outfit of its own, so that the five can be told apart.
    CharacterModel& character = AddCharacter(object, CharacterRole::Extra);
    const int look = int(skin);
    // The ids are offsets from the skin's number: skin 0 wears hair 1, hat 1, face 0 and shirt 2,
    // skin 1 wears hair 2, hat 2, face 1 and shirt 3.
    for (const auto& [slot, id] : {std::pair{AccessoryType::Hair, look + 1},
                                   {AccessoryType::Hat, look + 1},
                                   {AccessoryType::Face, look},
                                   {AccessoryType::Shirt, look + 2},
                                   {AccessoryType::Trousers, look + 1},
                                   {AccessoryType::Skin, look}}) {
        character.outFit->Wear(slot, id);
    }
    action.animator = character.playerAnimator;
    bot.nameTxt = AddNameTag(object, 2.3f, "", kSkinColors[std::size_t(skin)]);
    bot.center = object.AddChild("Center", {0, 1, 0});
}

// Wraps round when the index passes the end of the palette, so a short palette repeats colours. It
// must hold at least one colour, since the modulo divides by its size.
const Color& PaletteColor(std::size_t index) {
    const std::vector<Color>& colors = Game::Config().colors;
    return colors[index % colors.size()];
}

} // namespace

void FillColorBlockTemplates(Pool& pool) {
    // Emptied first, so that filling the pool again replaces the recipes and does not double them.
    pool.blocks.clear();
    for (const BlockType type : {BlockType::Circle, BlockType::Square, BlockType::Sphere, BlockType::Hexagon}) {
        pool.blocks.emplace_back(fmt::format("Tile{}", EnumName(type)),
                                 [type](SceneObject& object) { BuildTile(object, type); });
    }
    pool.blocks.emplace_back("TileDouble", BuildSplitTile);
    pool.botColorBlocks.clear();
    for (int i = 0; i < kSkins; ++i) {
        const auto skin = PlayerType(i);
        pool.botColorBlocks.emplace_back(fmt::format("BotColorBlock{}", i + 1),
                                         [skin](SceneObject& object) { BuildBot(object, skin); });
    }
}

void MockGrid(SceneObject& parent, const std::vector<ColumInfo>& columns, BlockType type, bool isRun) {
    // Centres the columns on x = 0: three columns give a width of 9 and stand at -4.5, 0 and 4.5.
    // Rows are not centred but start at z = 0.
    const float width = float(columns.size() - 1) * kSpacing;
    std::size_t colour = 0;
    for (std::size_t q = 0; q < columns.size(); ++q) {
        for (std::size_t p = 0; p < columns[q].colums.size(); ++p) {
            const int code = columns[q].colums[p];
            // A negative code is a hole in a drop grid, whereas a run track still gets a tile
            // there.
            if (!isRun && code < 0) continue;
            // Code 1 counts as safe on a run track but not in a drop grid; 0 is unsafe in both.
            const bool safe = isRun ? code >= 1 && code <= 4 : code >= 2 && code <= 4;
            // Safe tiles share colour 0, the others take indices 1 to 7. Stepping by 5 modulo 7
            // keeps neighbours apart: the first three unsafe tiles of column 0 get 1, 6 and 4.
            // Colour 0 stays reserved only while the palette has eight colours or more.
            const Color color = safe ? PaletteColor(0) : PaletteColor(1 + (colour++ * 5 + q) % 7);
            const Vec3 at{float(q) * kSpacing - width / 2, 0, float(p) * kSpacing};
            AddShape(parent, TileShape(type == BlockType::Double ? BlockType::Square : type, kTileWidth, at),
                     Material::Plain(color));
        }
    }
}

void FillLevelPictures(SpriteCollection& sprites, const ColorDropData& drops, const ColorBlockRunData& runs) {
    // Each list is filled only while empty, so a later change to the level data does not redraw
    // its pictures.
    if (sprites.colorDropImages.empty()) {
        for (const ColorDropInfo& level : drops.colorDropLevelInfos) {
            // Captures a copy of the level, so that the recipe does not depend on the table it
            // came from.
            const auto build = [level](SceneObject& stage) {
                MockGrid(stage, level.columList, level.blockType, false);
            };
            sprites.colorDropImages.push_back(
                {level.LevelID, PictureOf(build, {.width = 180, .height = 150, .angles = {55, 180}})});
        }
    }
    if (sprites.colorRunImages.empty()) {
        for (const ColorBlockLevelInfo& level : runs.ColorBlockLevelInfos) {
            const auto build = [level](SceneObject& stage) { MockGrid(stage, level.columList, level.blockType, true); };
            sprites.colorRunImages.push_back(
                {level.LevelID, PictureOf(build, {.width = 180, .height = 150, .angles = {35, 160}})});
        }
    }
}

TexturePtr ColorBlockCardPicture(const ColorDropData& drops) {
    const BlockType type =
        drops.colorDropLevelInfos.empty() ? BlockType::Square : drops.colorDropLevelInfos.front().blockType;
    const auto build = [type](SceneObject& stage) {
        // A corner of a grid, with the one safe tile under the hero and a racer running for another.
        MockGrid(stage, {{{0, 2, 0}}, {{0, 0, 0}}, {{2, 0, 0}}}, type, false);
        CharacterModel& hero = AddCharacter(stage, CharacterRole::Extra);
        hero.Object().SetLocalPosition({-4.5f, 0, 4.5f}).SetLocalScale(3.2f).SetLocalEuler({0, 150, 0});
        hero.animator->Pose("win", 0.3f);
        CharacterModel& racer = AddCharacter(stage, CharacterRole::Extra);
        racer.Object().SetLocalPosition({2.5f, 0, 2}).SetLocalScale(3.2f).SetLocalEuler({0, 120, 0});
        racer.animator->Pose("run", 0.3f);
    };
    return PictureOf(build, {.width = 192, .height = 166, .angles = {32, 200}});
}
