#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Proxy.h"

struct btDbvt;

namespace physics {

/// Finds live colliders by place. One that does not move costs nothing until something comes near it.
class ProxyTree {
public:
    ProxyTree();
    ~ProxyTree();

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    /// Catches up with every collider that has moved or changed.
    void Refresh();

    // Both refresh first, and answer in the order of the serials, in a list that is good until the next question.
    const std::vector<Proxy*>& Within(const Bounds& bounds);
    const std::vector<Proxy*>& Along(Vec3 from, Vec3 to);

private:
    std::unique_ptr<btDbvt> tree;
    std::vector<Proxy*> stale;
    std::vector<Proxy*> found;
    std::uint32_t lastSerial = 0;
    int addedSinceBalanced = 0;
};

} // namespace physics
