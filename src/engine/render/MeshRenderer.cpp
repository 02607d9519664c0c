#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveList.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), material(material ? std::move(material) : std::make_shared<Material>()) {}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Join(*this); }

Material& MeshRenderer::OwnMaterial() {
    if (material.use_count() != 1) material = material ? material->Shared() : std::make_shared<Material>();
    return *material;
}

const Extent& MeshRenderer::WorldExtent() const {
    if (poseVersion != Object().PoseVersion() || measuredMesh != mesh) {
        poseVersion = Object().PoseVersion();
        measuredMesh = mesh;
        extent = mesh ? mesh->extent.Transformed(Object().WorldMatrix()) : Extent{};
        ++placement;
    }
    return extent;
}

MeshRenderer& AddShape(SceneObject& object, const Shape& shape, MaterialPtr material) {
    return object.Add<MeshRenderer>(Mesh::Of(shape), std::move(material));
}

Extent WorldExtentOf(const SceneObject& object) {
    Extent extent;
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) extent.Include(renderer->WorldExtent());
    }
    return extent;
}
