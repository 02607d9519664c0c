#include "game/scenery/SolidParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "game/scenery/Pieces.h"
#include "support/EngineTest.h"

namespace {

/// A walker as wide as the player, held to one speed along the floor.
class Walker final : public Component {
public:
    static constexpr float kRadius = 0.4f;
    Vec3 heading;

    void OnCreate() override {
        Object().Add<CapsuleCollider>(kRadius, 1.8f, Vec3{0, 0.9f, 0});
        body = &Object().Add<Rigidbody>();
        body->frozenRotation = kAllAxes;
    }
    void OnPhysicsStep() override { body->velocity = heading + kUp * body->velocity.y; }

    Rigidbody* body = nullptr;
};

class SolidPartsTest : public EngineTest {
protected:
    /// A floor in a new engine, to put one prop on.
    static SceneObject& Level() {
        SceneObject& root = SceneObject::Create("Level");
        Ground(root, {.size = {40, 1, 40}});
        return root;
    }
    SceneObject& FreshLevel() {
        Restart();
        return Level();
    }

    /// Walks along +x from x = -6 on the line z = `across`, and says where the walker's front stopped.
    float WalkAt(float across) {
        Walker& walker = SceneObject::Create("Walker").SetPosition({-6, 0.05f, across}).Add<Walker>();
        walker.heading = {3, 0, 0};
        Run(4);
        return walker.Object().Position().x + Walker::kRadius;
    }
};

TEST_F(SolidPartsTest, AWalkAtAPropStopsWithinAHandsBreadthOfWhatIsSeen) {
    struct Case {
        const char* model;
        /// Where the near side of what is seen at the walker's height lies, from the prop's middle.
        float seen;
    };
    // A tree by its trunk, a palm by its tapered trunk, a lamp by its post, furniture by its top and frame,
    // a barrel by its body, a
    // fountain by its round plinth, a lighthouse by its tower.
    for (const Case& c : {Case{"tree", 0.225f}, Case{"tw_palm", 0.2f}, Case{"tw_tree", 0.225f}, Case{"ch_lamp", 0.07f},
                          Case{"ch_table_1", 0.7f}, Case{"prison_bunk", 0.54f}, Case{"prison_sink", 0.25f},
                          Case{"prison_barrel", 0.35f}, Case{"tw_pine", 0.2f}, Case{"hs_fountain", 1.5f},
                          Case{"tw_lighthouse", 1.47f}}) {
        Prop(FreshLevel(), c.model, {});
        const float front = WalkAt(0);
        EXPECT_GE(front, -c.seen - 0.15f) << c.model << " stops the walker too early";
        EXPECT_LE(front, -c.seen + 0.02f) << c.model << " lets the walker in";
    }
}

TEST_F(SolidPartsTest, CrownsCanopiesAndWhatLiesFlatArePassedThrough) {
    // Beside the trunk, under the leaves; beside the pole, under the canopy and over the towel.
    for (const char* model : {"tree", "tw_tree", "tw_palm", "tw_pine", "tw_umbrella", "ch_umbrella"}) {
        Prop(FreshLevel(), model, {});
        EXPECT_GT(WalkAt(0.75f), 4) << model;
    }
}

TEST_F(SolidPartsTest, TheRuleKeepsTrunksPostsBodiesAndPlinths) {
    struct Case {
        const char* model;
        std::size_t solids;
    };
    // A tree: its trunk; an umbrella: its pole; a bench: two legs, seat and back; a fountain: basin and column;
    // a banner: its pole, not its cloth; a tower: legs, platform, rails and roof posts but not the roof.
    for (const Case& c : {Case{"tree", 1}, Case{"tw_tree", 1}, Case{"tw_pine", 1}, Case{"tw_umbrella", 1},
                          Case{"tw_bench", 4}, Case{"tw_fountain", 2}, Case{"tw_banner", 1}}) {
        EXPECT_EQ(SolidShapes(Models::Get(c.model)).size(), c.solids) << c.model;
    }
}

TEST_F(SolidPartsTest, AJumpOntoTheFountainLandsOnItsBasin) {
    Prop(Level(), "tw_fountain", {});
    auto& body = SceneObject::Create("Jumper").SetPosition({1.5f, 2, 0}).Add<Walker>();
    Run(2);
    EXPECT_NEAR(body.Object().Position().y, 0.9f, 0.05f);
}

TEST_F(SolidPartsTest, ABigPropKeepsItsSolidPartsAtItsScale) {
    // A pine three times as large still collides by its trunk alone.
    Prop(Level(), "tw_pine", {}, 0, 3);
    EXPECT_EQ(SolidShapes(Models::Get("tw_pine"), 3).size(), 1u);
    EXPECT_NEAR(WalkAt(0), -0.6f, 0.1f);
}

} // namespace
