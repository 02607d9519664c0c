/*
 * Keeps a mesh's world bounds with its renderer and gathers them for a whole object. Measured
 * works them out again when the pose version or the mesh pointer differs from the one last seen,
 * and WorldBoundsOf joins the results of enabled renderers. Enabling a renderer enters it in its
 * LiveList.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/matrix.hpp>

#include "engine/render/LiveList.h"

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material)
    : mesh(std::move(mesh)), material(material ? std::move(material) : std::make_shared<Material>()) {}

void MeshRenderer::OnEnable() { LiveList<MeshRenderer>::Join(*this); }

Material& MeshRenderer::OwnMaterial() {
    // The count is 0 for a null pointer, which gets a new Material, and above 1 when something
    // shares it, which makes a copy.
    if (material.use_count() != 1) material = material ? material->Shared() : std::make_shared<Material>();
    return *material;
}

const MeshRenderer::Measures& MeshRenderer::Measured() const {
    if (poseVersion == Object().PoseVersion() && measuredMesh == mesh) return measures;
    poseVersion = Object().PoseVersion();
    measuredMesh = mesh;
    const Mat4& matrix = Object().WorldMatrix();
    measures.bounds = mesh ? mesh->bounds.Transformed(matrix) : Bounds::Empty();
    measures.pieces.clear();
    if (mesh && mesh->pieces.size() > 1) {
        for (const MeshPiece& piece : mesh->pieces) measures.pieces.push_back(piece.bounds.Transformed(matrix));
    } else if (mesh) {
        measures.pieces.assign(mesh->pieces.size(), measures.bounds);
    }
    // Written as a negation so that a determinant of NaN counts as flattened too.
    measures.flattened = !(std::abs(glm::determinant(glm::mat3(matrix))) > 1e-15f);
    ++placement;
    return measures;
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
