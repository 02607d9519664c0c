// The way to draw what changes shape from frame to frame, such as particles, trails and sprites.
#pragma once

#include <span>

#include "engine/render/Material.h"
#include "engine/render/PackedColor.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

/// A corner of an unlit triangle, in the world.
struct StreamVertex {
    Vec3 position;
    Color color{};
    Vec2 uv{};
};

/// Collects unlit triangles, seen from both sides, for one view. Groups are drawn from back to front
/// among the other see-through things; the triangles of a group, in the order given.
class TriangleStream {
public:
    struct Group {
        Vec3 position;
        Texture* texture;
        Blend blend;
        std::uint32_t firstVertex, vertexCount;
    };
    struct Vertex {
        Vec3 position;
        /// Multiplied by alpha; what is added to the picture has an alpha of 0.
        PackedColor color;
        Vec2 uv;
    };

    /// Starts a group that is sorted as if it lay at `position`. Blend::Opaque also hides what is drawn
    /// behind it later. The texture must outlive the frame.
    void Begin(Vec3 position, const TexturePtr& texture = nullptr, Blend blend = Blend::Fade);
    void Triangle(const StreamVertex& a, const StreamVertex& b, const StreamVertex& c);
    /// Four corners in order round the edge.
    void Quad(const StreamVertex& a, const StreamVertex& b, const StreamVertex& c, const StreamVertex& d);
    /// The whole texture on a rectangle that reaches `right` and `up` from its centre.
    void Rectangle(Vec3 center, Vec3 right, Vec3 up, Color color);

    std::span<const Group> Groups() const { return groups; }
    std::span<const Vertex> Vertices() const { return vertices; }

private:
    std::vector<Group> groups;
    std::vector<Vertex> vertices;
};

/// A component that adds triangles to each view that sees its layer, while it is live. One that
/// overrides OnEnable must call this one's.
class Drawable : public Component {
public:
    /// It must change nothing, and may be called for a picture without the component ever waking.
    virtual void Draw(const View& view, TriangleStream& stream) const = 0;

protected:
    void OnEnable() override;

private:
    template <class> friend class LiveList;
    bool listed = false;
};
