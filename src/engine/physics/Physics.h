// The world's settings, and questions about what is where. A query sees every live collider at the
// pose that its object has at that moment.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

enum class Triggers { Include, Ignore };

/// What a query looks at. A layer mask converts to one.
struct QueryFilter {
    QueryFilter(LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include, const Rigidbody* except = nullptr)
        : layers(layers), triggers(triggers), except(except) {}

    LayerMask layers;
    Triggers triggers;
    /// A body whose colliders are left out.
    const Rigidbody* except;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, has come.
    float distance = 0;
};

namespace Physics {

inline const Vec3 kEarthGravity{0, -9.81f, 0};

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Whether colliders on two layers are to block and report each other; at first all do. Queries do not care.
void SetLayersCollide(int first, int second, bool collide);

/// The first collider along a ray, but for those that it starts inside. The direction may have any length.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter = {});
/// The same for a moving sphere.
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                     QueryFilter filter = {});

/// The colliders that reach into a volume, the one whose surface is nearest to its centre first. The
/// pointers are good until the running callback returns.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter = {});

/// Whether any collider reaches into a volume.
bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});
bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter = {});

} // namespace Physics
