#include "engine/physics/ProxyTree.h"

#include "engine/physics/Bullet.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace physics {
namespace {

/// A collider that has moved gets this much room to move on in without changing the tree.
constexpr btScalar kLeeway = 0.25;
/// Keeps a ray from the very surface of a box from missing its bounds.
constexpr float kRounding = 1e-3f;
constexpr int kFewestWorthBalancing = 64;

btDbvtVolume ToVolume(const Bounds& bounds) { return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)); }

struct Gatherer : btDbvt::ICollide {
    explicit Gatherer(std::vector<Proxy*>& found) : found(found) { found.clear(); }
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }
    std::vector<Proxy*>& found;
};

} // namespace

ProxyTree::ProxyTree() : tree(std::make_unique<btDbvt>()) {}
ProxyTree::~ProxyTree() = default;

void ProxyTree::Add(Proxy& proxy) {
    proxy.Refresh();
    proxy.serial = ++lastSerial;
    proxy.leaf = tree->insert(ToVolume(proxy.bounds.Grown(kRounding)), &proxy);
    // A level is built in order, which makes the tree lopsided, and each next insertion slower.
    if (++addedSinceBalanced > std::max(kFewestWorthBalancing, tree->m_leaves / 2)) {
        tree->optimizeTopDown(/*bu_treshold=*/4);
        addedSinceBalanced = 0;
    }
}

void ProxyTree::Remove(Proxy& proxy) {
    if (proxy.stale) std::erase(stale, &proxy);
    tree->remove(std::exchange(proxy.leaf, nullptr));
}

void ProxyTree::MarkStale(Proxy& proxy) {
    if (!std::exchange(proxy.stale, true)) stale.push_back(&proxy);
}

void ProxyTree::Refresh() {
    for (Proxy* proxy : stale) {
        proxy->Refresh();
        btDbvtVolume volume = ToVolume(proxy->bounds);
        tree->update(proxy->leaf, volume, kLeeway);
    }
    stale.clear();
}

const std::vector<Proxy*>& ProxyTree::Within(const Bounds& bounds) {
    Refresh();
    Gatherer gatherer(found);
    tree->collideTV(tree->m_root, ToVolume(bounds), gatherer);
    std::erase_if(found, [&](const Proxy* proxy) {
        return glm::any(glm::greaterThan(proxy->bounds.min, bounds.max)) ||
               glm::any(glm::lessThan(proxy->bounds.max, bounds.min));
    });
    std::ranges::sort(found, {}, &Proxy::serial);
    return found;
}

const std::vector<Proxy*>& ProxyTree::Along(Vec3 from, Vec3 to) {
    Refresh();
    Gatherer gatherer(found);
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), gatherer);
    std::ranges::sort(found, {}, &Proxy::serial);
    return found;
}

} // namespace physics
