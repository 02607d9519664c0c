/*
 * Fills an Emitter from a content node, leaving the default wherever the node holds no such
 * setting. Read tries each key against the list of field names, and the type of the matching field
 * picks the ReadValue overload. Ranges are checked after all members have been read.
 */
#include "engine/particles/Emitter.h"

#include "engine/base/Content.h"

namespace {

constexpr int kLargestBurst = 500;
constexpr float kHighestRate = 500;

template <class T> void ReadValue(const ContentNode& node, T& value) { value = node.As<T>(); }

void ReadValue(const ContentNode& node, Between& value) {
    // A single number fills both ends: 3 becomes 3 to 3, which leaves nothing to chance.
    const Vec2 ends = node.IsList() ? node.As<Vec2>() : Vec2{node.As<float>()};
    value = {ends.x, ends.y};
}

void ReadValue(const ContentNode& node, std::vector<Color>& colors) {
    colors = node.AsList<Color>();
    if (colors.empty()) node.Fail("must hold a color");
}

void ReadValue(const ContentNode& node, Curve& curve) {
    const std::vector<float> values = node.AsList<float>();
    if (values.size() < 2) node.Fail("must hold at least two numbers");
    std::vector<Curve::Key> keys;
    // The time is worked out before the push, from the count so far: the values 0, 1, 0 get the
    // times 0, 0.5 and 1. A single value would divide by zero, hence the check above.
    for (const float value : values) keys.push_back({float(keys.size()) / float(values.size() - 1), value});
    curve = Curve(std::move(keys));
}

} // namespace

Emitter Emitter::Read(const ContentNode& node) {
    Emitter e;
    for (const auto& [key, value] : node.Members()) {
        const auto read = [&key = key, &value = value](std::string_view name, auto& field) {
            if (key == name) ReadValue(value, field);
            return key == name;
        };
        const bool known =
            read("delay", e.delay) || read("burst", e.burst) || read("rate", e.rate) || read("duration", e.duration) ||
            read("loop", e.loop) || read("area", e.area) || read("offset", e.offset) || read("turn", e.turn) ||
            read("radius", e.radius) || read("box", e.box) || read("spread", e.spread) || read("local", e.local) ||
            read("life", e.life) || read("speed", e.speed) || read("gravity", e.gravity) || read("drag", e.drag) ||
            read("orbit", e.orbit) || read("shape", e.shape) || read("facing", e.facing) || read("size", e.size) ||
            read("stretch", e.stretch) || read("angle", e.angle) || read("spin", e.spin) || read("colors", e.colors) ||
            read("tintOverLife", e.tintOverLife) || read("sizeOverLife", e.sizeOverLife) ||
            read("alphaOverLife", e.alphaOverLife) || read("additive", e.additive) || read("pull", e.pull);
        if (!known && key != "picture") value.Fail("is not a setting of an emitter");
    }
    if (node.Has("burst")) node["burst"].Within(0, kLargestBurst);
    if (node.Has("rate")) node["rate"].Within(0.0f, kHighestRate);
    // The ends may come in either order, so the smaller is tested. Drawing divides a particle's
    // age by its life, which must therefore never be 0.
    if (std::min(e.life.low, e.life.high) <= 0) node["life"].Fail("must be above 0");
    return e;
}
