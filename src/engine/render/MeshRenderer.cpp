#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveList.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), material(material ? std::move(material) : std::make_shared<Material>()) {}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Join(*this); }

Material& MeshRenderer::OwnMaterial() {
    if (material.use_count() != 1) material = material ? material->Shared() : std::make_shared<Material>();
    return *material;
}

const Bounds& MeshRenderer::WorldBounds() const {
    if (poseVersion != Object().PoseVersion() || measuredMesh != mesh) {
        poseVersion = Object().PoseVersion();
        measuredMesh = mesh;
        bounds = mesh ? mesh->bounds.Transformed(Object().WorldMatrix()) : Bounds::Empty();
        ++placement;
    }
    return bounds;
}

MeshRenderer& AddShape(SceneObject& object, const Shape& shape, MaterialPtr material) {
    return object.Add<MeshRenderer>(Mesh::Of(shape), std::move(material));
}

Bounds WorldBoundsOf(const SceneObject& object) {
    Bounds bounds = Bounds::Empty();
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}
