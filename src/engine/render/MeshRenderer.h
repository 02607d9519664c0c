#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// Shows a mesh at its object while it is live. Move, hide or recolour it freely: all renderers are
/// culled and batched afresh in every frame.
class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = nullptr);

    MeshPtr mesh;
    /// Nothing is drawn without one; it starts as plain white.
    MaterialPtr material;
    /// The slot of a model that it shows, or empty.
    std::string slot;
    /// Switch it off for ceilings, and for ground with nothing below it.
    bool castsShadow = true;

    /// Its material, copied first if anything else shares it.
    Material& OwnMaterial();
    Color GetColor() const { return material->color; }
    /// Colours this renderer alone.
    void SetColor(Color color) { OwnMaterial().color = color; }
    /// Where it lies in the world, worked out again only when it moves or its mesh changes.
    struct Measures {
        Bounds bounds = Bounds::Empty();
        /// Round each piece of the mesh, in the mesh's order.
        std::vector<Bounds> pieces;
        /// Squashed flat along some axis, it shows nothing.
        bool flattened = false;
    };
    const Measures& Measured() const;
    const Bounds& WorldBounds() const { return Measured().bounds; }

private:
    template <class> friend class LiveList;
    friend class VertexCache;

    /// Everything that the vertices in the cache were made from.
    struct Look {
        std::uint32_t placement = 0;
        Color color;
        float glow = 0, patternSize = 0;
        bool unlit = false;
        Vec2 textureScale, textureOffset;
        bool operator==(const Look&) const = default;
    };
    struct Cached {
        std::uint32_t epoch = 0, firstVertex = 0, room = 0;
        Look look;
    };

    void OnEnable() override;

    bool listed = false;
    /// Counts the changes of pose and mesh.
    mutable std::uint32_t placement = 0;
    mutable std::uint32_t poseVersion = 0;
    mutable MeshPtr measuredMesh;
    mutable Measures measures;
    /// Of the mesh, and of its coarse form.
    mutable std::array<Cached, 2> cached;
};

/// Adds a renderer for one shape to the object itself.
MeshRenderer& AddShape(SceneObject& object, const Shape& shape, MaterialPtr material = nullptr);
/// The box in the world round every mesh that is switched on at or below the object.
Bounds WorldBoundsOf(const SceneObject& object);
