/*
 * Draws small scenes and compares single pixels, and at times the draw statistics, with what the
 * fixed light should give. A test places things above white ground, asks SeenAt for the colour at
 * a world point, changes the scene and asks again. Each SeenAt takes a new picture, so the
 * statistics read after it belong to that one. A shadow falls as far towards +x as its caster is
 * high, which is where the sampled shadow points come from.
 */
#include "engine/base/Random.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "support/DrawingTest.h"

namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kShade{0.5f, 0.5f, 0.5f};

/// Looks straight down at white ground, half lit by the ambient light and half by a sun at 45 degrees.
class RendererTest : public DrawingTest {
protected:
    RendererTest() : DrawingTest({320, 240}) {
        // Ground hit at 45 degrees receives cos 45 = 0.707 of the sun: 0.707 * 0.707 = 0.5. With
        // 0.5 of ambient light it comes out white, and in shadow only the ambient half is left.
        const float sun = 0.5f * std::sqrt(2.0f);
        Lighting::Current() = {
            .sunColor = {sun, sun, sun}, .sunAngles = {45, 90}, .ambientMode = AmbientMode::Flat, .ambientSky = kShade};
        camera.Object().SetPose({0, 12, 0}, Euler(90, 0, 0));
        camera.orthographic = true;
        // The centre at -0.5 and a height of 1 put the ground's surface at y 0.
        Block({0, -0.5f, 0}, kWhite).Object().SetLocalScale({40, 1, 40});
    }

    static MeshRenderer& Block(Vec3 position, Color color) {
        SceneObject& object = SceneObject::Create("Block").SetPosition(position);
        return object.Add<MeshRenderer>(Mesh::Unit(ShapeKind::Box), Material::Plain(color));
    }

    Color SeenAt(Vec3 point) {
        const Bitmap picture = Shot();
        const Vec3 pixel = camera.WorldToScreenPoint(point);
        // Screen points count y from the bottom and bitmap rows from the top, hence the flip. The
        // point has to lie within the view, as the pixel is not clamped to the picture.
        return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
    }

    // Member initializers run before the constructor's body, which already poses this camera.
    Camera& camera = Spawn<Camera>();
};

TEST_F(RendererTest, ABlockAndItsShadowFollowEveryChange) {
    MeshRenderer& block = Block({0, 2, 2}, kRed);
    EXPECT_TRUE(NearColor(SeenAt({0, 2, 2}), kRed));
    // From a height of 2 the shadow's centre lands 2 further along x.
    EXPECT_TRUE(NearColor(SeenAt({2, 0, 2}), kShade));
    EXPECT_TRUE(NearColor(SeenAt({2, 0, -2}), kWhite));

    block.Object().SetPosition({0, 2, -2});
    EXPECT_TRUE(NearColor(SeenAt({2, 0, -2}), kShade));
    EXPECT_TRUE(NearColor(SeenAt({2, 0, 2}), kWhite));
    block.material->color = kBlue;
    EXPECT_TRUE(NearColor(SeenAt({0, 2, -2}), kBlue));
    block.mesh = Mesh::Of({.kind = ShapeKind::Bevel, .size = {1, 1, 4}});
    // Only the new mesh reaches this point: it covers z -4 to 0, while the unit box covered -2.5
    // to -1.5.
    EXPECT_TRUE(NearColor(SeenAt({0, 2, -3.5f}), kBlue));

    block.Object().SetActive(false);
    EXPECT_TRUE(NearColor(SeenAt({0, 2, -2}), kWhite));
    block.Object().SetActive(true).SetLayer(3);
    EXPECT_TRUE(NearColor(SeenAt({0, 2, -2}), kBlue));
    camera.cullingMask = ~MaskOf(3);
    EXPECT_TRUE(NearColor(SeenAt({0, 2, -2}), kWhite));
}

TEST_F(RendererTest, SeeThroughThingsBlendFromBackToFront) {
    Block({0, 5, 0}, kBlue.WithAlpha(0.5f));
    SpriteRenderer& sprite = Spawn<SpriteRenderer>();
    sprite.Object().SetPosition({0, 2, 0});
    sprite.facesCamera = true;
    sprite.color = kRed;
    // Half blue over red. The block was created first but is nearer to the camera, so it has to be
    // drawn after the sprite.
    EXPECT_TRUE(NearColor(SeenAt({-0.2f, 0, 0.2f}), {0.5f, 0, 0.5f}));

    sprite.material->SetFloat(std::string(Material::kHiddenArc), 90);
    // Here the sprite is hidden, and half blue lies over white ground. The next point is outside
    // the hidden quarter and stays as it was.
    EXPECT_TRUE(NearColor(SeenAt({-0.2f, 0, 0.2f}), {0.5f, 0.5f, 1}));
    EXPECT_TRUE(NearColor(SeenAt({-0.2f, 0, -0.2f}), {0.5f, 0, 0.5f}));
}

TEST_F(RendererTest, AnOutlineSurroundsItsObjectAndABlobLiesOnTheHighestGround) {
    Outline& outline = Block({-3, 2, 3}, kRed).Object().Add<Outline>();
    outline.color = kBlue;
    outline.width = 40;
    // The block ends at x -3.5, so this point lies 0.12 outside it.
    EXPECT_TRUE(NearColor(SeenAt({-3.62f, 0, 3}), kBlue));
    EXPECT_TRUE(NearColor(SeenAt({-3, 0, 3}), kRed));

    Block({0, 3, 0}, kWhite);
    BlobShadow& blob = Spawn<BlobShadow>();
    // The block's edge is at x -0.5, just 0.05 from the blob's centre, so the blob would reach
    // past it. The block's own shadow falls towards +x and leaves the points sampled here alone.
    blob.Object().SetPosition({-0.45f, 4, 0});
    EXPECT_LT(SeenAt({-0.35f, 0, 0}).r, 0.7f);
    EXPECT_TRUE(NearColor(SeenAt({-0.62f, 0, 0}), kWhite)) << "it neither hangs over the edge nor falls past it";
}

TEST_F(RendererTest, APadFlushOnAGridFloorShowsWholeSeenFromAnyHeight) {
    SceneObject& floor = SceneObject::Create("Floor").SetPosition({0, 0.5f, 0}).SetLocalScale({20, 1, 20});
    floor.Add<MeshRenderer>(Mesh::Unit(ShapeKind::Box), Material::Grid(kWhite));
    // Both tops lie at y 1, so depth alone cannot decide between pad and floor. Red has to win at
    // the pad's middle and near its corners.
    Block({2, 0.5f, 2}, kRed).Object().SetLocalScale({3, 1, 3});
    for (const float height : {12.0f, 40.0f}) {
        camera.Object().SetPose({0, height, 0}, Euler(70, 0, 0));
        camera.orthographic = false;
        for (const Vec3& point : {Vec3{2, 1, 2}, Vec3{1.2f, 1, 2.8f}, Vec3{2.8f, 1, 1.2f}}) {
            EXPECT_GT(SeenAt(point).r, 2 * SeenAt(point).g) << height;
        }
    }
}

TEST_F(RendererTest, ManyObjectsShareFewDrawCallsAndSurviveAFullCache) {
    const MeshPtr heavy = Mesh::Of({.kind = ShapeKind::Sphere, .sides = 64});
    Block({3, 1, 3}, kRed);
    for (int round = 0; round < 4; ++round) {
        SceneObject& crowd = SceneObject::Create("Crowd").SetPosition({-3, 1, -3});
        // The forty shades differ, so the few draw calls below cannot come from equal materials.
        for (int i = 0; i < 40; ++i) crowd.Add<MeshRenderer>(heavy, Material::Plain(kBlue.Darker(float(i) / 99)));
        EXPECT_TRUE(NearColor(SeenAt({3, 1, 3}), kRed));
        EXPECT_LT(Renderer::Stats().drawCalls, 10);
        crowd.Destroy();
    }
}

// Over a hundred thousand triangles: a software renderer is given them in parts, and every part shows.
TEST_F(RendererTest, AViewOfManyTrianglesShowsEveryOneThoughItIsHandedOverInParts) {
    const MeshPtr heavy = Mesh::Of({.kind = ShapeKind::Sphere, .size = Vec3{3}, .sides = 160});
    // Three columns and three rows, 3.2 apart. The balls are 3 wide, which leaves gaps of 0.2, so
    // none hides another from above.
    const auto placeOf = [](int i) { return Vec3{-3.2f + 3.2f * float(i % 3), 1.5f, -3.2f + 3.2f * float(i / 3)}; };
    for (int i = 0; i < 9; ++i) Block(placeOf(i), i % 2 ? kBlue : kRed).mesh = heavy;
    Shot();
    EXPECT_GT(Renderer::Stats().triangles, 100'000);
    for (int i = 0; i < 9; ++i) {
        const Color seen = SeenAt(placeOf(i) + Vec3{0.7f, 1.5f, 0.4f});
        // Brightness changes over a round surface, so the test compares the channels with each
        // other and not with a fixed colour.
        EXPECT_TRUE(i % 2 ? seen.b > 3 * seen.r : seen.r > 3 * seen.b) << "ball " << i;
    }
}

// Seen from afar, a ball is a few pixels across: it keeps its colour, but takes fewer triangles and leaves
// the costly shadow map, as its shadow would be a smudge.
TEST_F(RendererTest, APieceSmallOnScreenIsDrawnCoarselyAndCastsNoShadow) {
    Block({0, 2, 2}, kRed).mesh = Mesh::Of({.kind = ShapeKind::Sphere, .size = Vec3{1.5f}});
    camera.orthographicSize = 3;
    // The comma takes the picture first, so the count belongs to it and not to an earlier one.
    const auto triangles = [&] { return (Shot(), Renderer::Stats().triangles); };
    const int near = triangles();
    EXPECT_TRUE(NearColor(SeenAt({0, 2, 2}), kRed));
    EXPECT_TRUE(NearColor(SeenAt({2, 0, 2}), kShade));

    // At size 3 the picture's 240 rows show 6 units, which makes the ball 60 pixels wide; at size
    // 40 they show 80 units, and it shrinks to 4.5 pixels.
    camera.orthographicSize = 40;
    EXPECT_LT(triangles(), near / 2);
    const Color ball = SeenAt({0, 2, 2});
    EXPECT_GT(ball.r, 4 * ball.g) << "it is still drawn";
    EXPECT_TRUE(NearColor(SeenAt({2, 0, 2}), kWhite));
}

// The sun shines towards +x: a block high up to the left of the view throws its shadow into it, and one to the
// right throws it further out, so the shadow map can leave that one out.
TEST_F(RendererTest, ABlockOutOfSightCastsAShadowOnlyWhereItCanBeSeen) {
    Block({-9, 8, 0}, kRed);
    // The shadow lands at x -9 + 8 = -1.
    EXPECT_TRUE(NearColor(SeenAt({-1, 0, 0}), kShade));
    const int triangles = Renderer::Stats().triangles;

    MeshRenderer& aside = Block({9, 8, 0}, kRed);
    EXPECT_TRUE(NearColor(SeenAt({-1, 0, 0}), kShade));
    // The second block's shadow would land at x 9 + 8 = 17, out of view, so adding the block must
    // not add a single triangle.
    EXPECT_EQ(Renderer::Stats().triangles, triangles);
    // Now the shadow lands at x 2 + 3 = 5, inside the view.
    aside.Object().SetPosition({2, 3, 0});
    EXPECT_TRUE(NearColor(SeenAt({5, 0, 0}), kShade)) << "it casts again once its shadow can be seen";
}

// A view of many pieces on a software renderer keeps only the blob shadows: the sun's fade out, and fade in
// again once the count has fallen well below the limit.
TEST_F(RendererTest, ACrowdedViewFadesTheSunsShadowsOutUntilTheCrowdThinsWellBelowItsLimit) {
    Block({0, 2, 2}, kRed);
    Lighting::Current().mostPiecesForShadows = 10;
    std::vector<SceneObject*> crowd;
    // Grows or shrinks the crowd to exactly this count, so the steps below can go either way. The
    // crowd stands in a row at z -4, clear of the shadow sampled at z 2.
    const auto crowdOf = [&](std::size_t count) {
        for (; crowd.size() > count; crowd.pop_back()) crowd.back()->Destroy();
        while (crowd.size() < count) {
            MeshRenderer& one = Block({-6 + 0.5f * float(crowd.size()), 0.5f, -4}, kBlue);
            one.Object().SetLocalScale(Vec3{0.3f});
            crowd.push_back(&one.Object());
        }
    };
    const auto shade = [&] { return SeenAt({2, 0, 2}); };
    ASSERT_TRUE(NearColor(shade(), kShade)) << "the ground and the block are no crowd";

    crowdOf(12);
    // The first shot shows the crowd to the renderer, the four frames let the fade get going, and
    // only the last shot gives the colour.
    const Color fading = (shade(), Frames(4), shade());
    EXPECT_GT(fading.r, kShade.r + 0.05f) << "the shadow fades";
    EXPECT_LT(fading.r, kWhite.r - 0.05f) << "and does not vanish at once";
    // The count of 7 appears twice with different results: coming down from 12 the shadows stay
    // away, coming up from 5 they stay. Between the two thresholds the earlier state holds, so a
    // count that wavers there does not make shadows flicker.
    const struct {
        std::size_t crowd;
        bool shadowed;
    } steps[] = {{12, false}, {7, false}, {5, true}, {7, true}, {12, false}};
    for (const auto& [count, shadowed] : steps) {
        crowdOf(count);
        // Thirty pictures give a fade in either direction time to finish before the colour is
        // compared.
        for (int frame = 0; frame < 30; ++frame) shade();
        EXPECT_TRUE(NearColor(shade(), shadowed ? kShade : kWhite)) << count << " more pieces";
    }
}

TEST_F(RendererTest, ACamerasTargetIsUprightAndClearAroundWhatItSees) {
    // At x 100 the block is far outside the main view, so red can only get there through the
    // preview's texture.
    Block({100, 1, 5}, kWhite).material = Material{.color = kRed, .unlit = true}.Shared();
    Camera& preview = Spawn<Camera>();
    preview.Object().SetPosition({100, 0, 0});
    preview.orthographic = true;
    preview.orthographicSize = 2;
    preview.background = kClear;
    preview.target = Texture::Target(64, 64);

    SpriteRenderer& screen = Spawn<SpriteRenderer>();
    screen.Object().SetPosition({0, 1, 0});
    screen.facesCamera = true;
    screen.size = {4, 4};
    screen.sprite = preview.target;
    // The preview shows 4 units of height on a screen 4 units high. The block stands 1 above the
    // preview's centre and so appears at z 1; an upside-down picture would show it at z -1.
    EXPECT_TRUE(NearColor(SeenAt({0, 0, 1}), kRed));
    // The clear background lets the ground show through the screen.
    EXPECT_TRUE(NearColor(SeenAt({0, 0, -1}), kWhite));
}

TEST_F(RendererTest, APictureIsFramedAndLeavesTheRunAsItWas) {
    struct Sleeper : Component {
        void OnCreate() override { ADD_FAILURE() << "a picture woke a component"; }
    };
    // The builder uses a random number, leaves an object outside its root and blackens the sun.
    // The checks below make sure that none of this reaches the running scene.
    const TexturePtr picture = PictureOf(
        [](SceneObject& root) {
            AddShape(root, {.kind = ShapeKind::Sphere, .position = {Random::Range(50, 90), 7, 0}, .size = Vec3{9}},
                     Material{.color = kRed, .unlit = true}.Shared());
            SceneObject::Create("Stray").Add<Sleeper>();
            Lighting::Current().sunColor = kBlack;
        },
        {.width = 64, .height = 64});
    const int objects = Scenes::ActiveObjectCount();
    // This is a copy, so its next number shows whether drawing the picture has moved the shared
    // generator on.
    RandomGenerator untouched = Random::Shared();

    const Bitmap pixels = picture->Pixels();
    // Columns 6 and 57 are equally far from the sides of the 64 columns, so the ball is centred
    // wherever its random position put it. Column 1 checks that a clear margin remains.
    EXPECT_EQ(pixels.At(6, 32), kRed);
    EXPECT_EQ(pixels.At(57, 32), kRed);
    EXPECT_EQ(pixels.At(1, 32).a, 0);
    EXPECT_EQ(Scenes::ActiveObjectCount(), objects);
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());

    // Here it is drawn in the middle of a frame.
    Block({0, 0.5f, 0}, kWhite).material->texture = picture;
    EXPECT_TRUE(NearColor(SeenAt({0, 1, 0}), kRed));
    // White ground needs the sun: had the builder's black sun colour stayed, this point would be
    // as dark as shade.
    EXPECT_TRUE(NearColor(SeenAt({-3, 0, 0}), kWhite));
}

} // namespace
