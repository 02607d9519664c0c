/*
 * Checks how model descriptions in JSON become meshes, bones and scene objects. A test hands its
 * text to Define and then asks Models::Get for the finished model, or lets AddModel build objects
 * from it under a root. Expected sizes and positions are worked out by hand from the numbers in
 * the text.
 */
#include "engine/render/Model.h"

#include "engine/base/Content.h"
#include "support/EngineTest.h"

namespace {

class ModelTest : public EngineTest {
protected:
    // The file name given here is the one that the test of error messages looks for.
    static void Define(std::string_view json) { Models::AddFile(ContentNode::Parse(json, "test.json")); }
};

TEST_F(ModelTest, EveryModelOfTheGameCanBeRead) {
    for (const std::string& name : Models::Names()) EXPECT_NO_THROW(Models::Get(name)) << name;
}

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardsAndFillsItsSize) {
    const Vec3 size{2, 3, 2};
    // Each share is the part of the surrounding box that the solid fills. The box of 2 x 3 x 2
    // holds 12. A cylinder of radius 1 holds 3 pi, a share of pi / 4; a capsule, one unit of
    // cylinder between two half balls, holds pi + 4/3 pi = 7.33, a share of 0.611.
    const std::pair<ShapeKind, float> volumeShares[] = {
        {ShapeKind::Box, 1},          {ShapeKind::Bevel, 0.98f},    {ShapeKind::Wedge, 0.5f},
        {ShapeKind::Roof, 0.5f},      {ShapeKind::Pyramid, 0.333f}, {ShapeKind::Cylinder, kPi / 4},
        {ShapeKind::Cone, kPi / 12},  {ShapeKind::Sphere, kPi / 6}, {ShapeKind::Dome, kPi / 6},
        {ShapeKind::Capsule, 0.611f},
    };
    for (const auto& [kind, share] : volumeShares) {
        SCOPED_TRACE(EnumName(kind));
        const MeshPtr mesh = Mesh::Of({.kind = kind, .position = {5, 6, 7}, .size = size, .sides = 32});
        EXPECT_TRUE(Near(mesh->bounds.Size(), size));
        // Away from the origin, a hole or a face turned inwards changes this sum a lot.
        float volume = 0;
        for (const MeshTriangle& triangle : mesh->triangles) {
            const auto corner = [&](int i) { return mesh->vertices[triangle.corners[i]].position; };
            // This is the signed volume of the pyramid from the origin to the triangle. Over a
            // closed mesh, the parts outside the solid cancel out.
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        // The tolerance is needed because flat sides hold a little less than a round surface:
        // about 0.6 percent less for a cylinder of 32 sides.
        EXPECT_NEAR(volume / (size.x * size.y * size.z), share, 0.02f);
    }
}

TEST_F(ModelTest, ShorthandsPlaceTheirCopies) {
    Define(R"({"t_leg": ["box .2 1 on 1 0 2 mirror xz"],
               "t_row": ["use t_leg scale 2 at 0 1 0 repeat 3 10 0 0"],
               "t_ring": ["box 1 at 0 0 3 ring 4"],
               "t_ramps": ["wedge 2 at 0 0 5 mirror z"]})");
    EXPECT_EQ(Models::Get("t_leg").bones[0].shapes.size(), 4u);
    // The legs reach 1.1 in x, 2.1 in z and from 0 to 1 in y. Scaled by 2 and raised by 1 that is
    // 2.2, 4.2 and 1 to 3; the third copy, moved by 20, ends at x 22.2.
    EXPECT_TRUE(Near(Models::Get("t_row").bounds.min, {-2.2f, 1, -4.2f}));
    EXPECT_TRUE(Near(Models::Get("t_row").bounds.max, {22.2f, 3, 4.2f}));
    // A box centred 3 away reaches 3.5, so four around the centre span 7.
    EXPECT_TRUE(Near(Models::Get("t_ring").bounds.Size(), {7, 1, 7}));
    for (const MeshVertex& vertex : Models::Get("t_ramps").bones[0].parts[0].mesh->vertices) {
        if (vertex.position.y > 0) {
            // The wedge covers z 4 to 6 and is highest at 6. A copy that was only moved across,
            // not mirrored, would have its high edge at -4.
            EXPECT_NEAR(std::abs(vertex.position.z), 6, 1e-3f) << "both ramps rise outwards";
        }
    }
}

TEST_F(ModelTest, BonesBecomeObjectsAndEachCopyHasItsOwnSlots) {
    Define(R"({"colors": {"red": "#FF0000"},
               "t_robot": {"slots": {"paint": "red"}, "bones": {
                   "ArmL": {"at": [-1, 2, 0], "mirror": "ArmR", "shapes": ["box 1 slot paint"]},
                   "HandL": {"parent": "ArmL", "at": [-1, 0, 0], "mirror": "HandR", "shapes": ["box 1 red"]}}},
               "t_blue": {"like": "t_robot", "colors": {"red": "#0000FF"}}})");
    SceneObject& root = SceneObject::Create("Root");
    SceneObject &first = AddModel(root, "t_robot"), &second = AddModel(root, "t_robot");
    // The mirrored hand has to hang on the mirrored arm. ArmR sits at x 1 and HandR another 1
    // further out, which gives the 2 below.
    EXPECT_EQ(first.Child("HandR").Parent(), &first.Child("ArmR"));
    EXPECT_TRUE(Near(first.Child("HandR").Position(), {2, 2, 0}));

    PaintSlot(first, "paint", kBlack);
    // The mirrored arm shares the slot of the arm it was made from, so painting the slot reaches
    // it as well.
    EXPECT_EQ(first.Child("ArmR").Get<MeshRenderer>().GetColor(), kBlack);
    EXPECT_EQ(SlotMaterial(second, "paint")->color, Color::Hex(0xFF0000));
    // The last bone is a hand, whose shape names red directly: t_blue takes over the shapes but
    // looks the word up in its own colors.
    EXPECT_EQ(Models::Get("t_blue").bones.back().shapes[0].color, Color::Hex(0x0000FF));
}

TEST_F(ModelTest, AMistakeNamesItsFileItsModelAndTheReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(["blob 1"])", "\"blob\" is not a known shape"},
        {R"(["box 1 at 0 1"])", "a number is missing"},
        {R"(["box 1 mauve"])", "\"mauve\" is not a known word or color"},
        {R"(["box 1 repeat 0 1 0 0"])", "a count must be"},
        {R"(["use t_bad"])", "uses itself"},
        {R"({"like": "t_bad"})", "in a circle"},
        {R"({"shape": []})", "is not a known field"},
        {R"({"bones": {"A": {"parent": "B"}, "B": {}}})", "must name an earlier bone"},
    };
    for (const auto& [model, reason] : cases) {
        // Each case defines the same name, so the one before it has to be gone first.
        Restart();
        Define("{\"t_bad\": " + model + "}");
        // Define has already returned without an error: the mistake comes to light when the model
        // is asked for.
        EXPECT_THAT([] { Models::Get("t_bad"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("test.json: t_bad"), testing::HasSubstr(reason))));
    }
}

} // namespace
