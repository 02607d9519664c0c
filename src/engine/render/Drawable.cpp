/*
 * Gathers triangles into one vertex list, where a group is a run that grows only while it is the
 * last, so its first vertex and count describe it fully.
 */
#include "engine/render/Drawable.h"

#include "engine/render/LiveList.h"

void Drawable::OnEnable() { LiveList<Drawable>::Join(*this); }

void TriangleStream::Begin(Vec3 position, const TexturePtr& texture, Blend blend) {
    groups.push_back({position, texture.get(), blend, std::uint32_t(vertices.size()), 0});
}

void TriangleStream::Triangle(const StreamVertex& a, const StreamVertex& b, const StreamVertex& c) {
    if (groups.empty()) throw std::logic_error("triangles need a group: call Begin first");
    Group& group = groups.back();
    for (const StreamVertex* corner : {&a, &b, &c}) {
        // Colour is multiplied by alpha here: red 0.8 at alpha 0.5 is stored as 0.4. An additive
        // group then stores alpha 0, so that it covers nothing behind it.
        const float alpha = Clamp01(corner->color.a);
        const Color color = (corner->color * alpha).WithAlpha(group.blend == Blend::Additive ? 0 : alpha);
        vertices.push_back({corner->position, Pack(color), corner->uv});
    }
    group.vertexCount += 3;
}

void TriangleStream::Quad(const StreamVertex& a, const StreamVertex& b, const StreamVertex& c, const StreamVertex& d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void TriangleStream::Rectangle(Vec3 center, Vec3 right, Vec3 up, Color color) {
    Quad({center - right + up, color, {0, 0}}, {center + right + up, color, {1, 0}},
         {center + right - up, color, {1, 1}}, {center - right - up, color, {0, 1}});
}
