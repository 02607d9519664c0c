/*
 * Builds a scene in code, from constants and loop counters alone, so each run starts from the same
 * arrangement. StartYard registers BuildYard as scene 0 and loads that number. BuildYard then adds
 * the ground, the cubes, the walkers and a camera that looks at the origin.
 */
#include "bench/Yard.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int kCubes = 2000;
constexpr int kCubesInARow = 50;
constexpr int kWalkers = 30;
constexpr float kWalkerSpeed = 3;
const Vec3 kWalkerSize{0.8f, 1.8f, 0.8f};

class Walker final : public Component {
    // Set again at each physics step, so a contact cannot slow a walker for good; x and y stay
    // with the physics.
    void OnPhysicsStep() override { Object().Get<Rigidbody>().velocity.z = kWalkerSpeed; }
};

SceneObject& AddBox(SceneObject& root, std::string name, Vec3 position, MeshPtr mesh, MaterialPtr material) {
    SceneObject& box = root.AddChild(std::move(name), position);
    box.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return box;
}

void AddGround(SceneObject& root) {
    const MaterialPtr grass = Material::Plain(Color::Hex(0x7CCB5B));
    // Centred half a unit down, so that the top of the slab, one unit thick, lies at y 0.
    SceneObject& ground = AddBox(root, "Ground", {0, -0.5f, 0}, Mesh::Unit(ShapeKind::Box), grass);
    ground.SetLocalScale({200, 1, 200}).Add<BoxCollider>();
    ground.Get<MeshRenderer>().castsShadow = false;
}

void AddCubes(SceneObject& root) {
    const std::array paints{Material::Plain(Color::Hex(0xFFC93C)), Material::Plain(Color::Hex(0x3FA9F5)),
                            Material::Plain(Color::Hex(0xB07CF0))};
    for (int i = 0; i < kCubes; ++i) {
        // Rows of 50 along x, from -49 to 49, and 40 rows along z. Cube 52 is the third of the
        // second row: x 2 * 2 - 49 = -45, y 2.5 + 1 = 3.5, z 2. The cubes have no Rigidbody.
        const Vec3 position{2 * (i % kCubesInARow) - 49, 2.5f + float(i % 3), 2 * (i / kCubesInARow)};
        AddBox(root, "Cube", position, Mesh::Unit(ShapeKind::Box), paints[i % paints.size()]).Add<BoxCollider>();
    }
}

void AddWalkers(SceneObject& root) {
    const MeshPtr body = Mesh::Of({.size = kWalkerSize});
    const MaterialPtr paint = Material::Plain(Color::Hex(0xFF7A45));
    for (int i = 0; i < kWalkers; ++i) {
        // At half the height of 1.8 the feet touch the ground. The heads pass 0.2 under the lowest
        // cubes, whose undersides are at 2.
        SceneObject& walker = AddBox(root, "Walker", {2 * i - 29, 0.9f, -5}, body, paint);
        walker.Add<CapsuleCollider>(kWalkerSize.x / 2, kWalkerSize.y);
        // Keeps the capsules upright; free to turn, they could tip over.
        walker.Add<Rigidbody>().frozenRotation = kAllAxes;
        walker.Add<Walker>();
    }
}

void BuildYard(SceneObject& root) {
    AddGround(root);
    AddCubes(root);
    AddWalkers(root);
    SceneObject& eye = root.AddChild("Camera", {0, 9, -25});
    eye.LookAt({});
    eye.Add<Camera>().fieldOfView = 60;
}

} // namespace

void StartYard() {
    Scenes::Register({0, "Yard", BuildYard});
    Scenes::Load(0);
}
