#include "game/scenery/SolidParts.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/base/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ShapeSurface.h"
#include "engine/scene/SceneObject.h"
#include "game/data/Tags.h"

namespace {

using namespace SolidRule;

/// Two shapes that meet within this are taken to touch.
constexpr float kTouch = 0.02f;
/// Round shapes at least this wide collide by their fine outline.
constexpr float kFineWidth = 1.2f;

/// Held up by nothing solid, a piece waits until the crowns are known.
enum class Verdict : std::uint8_t { Passed, Solid, Crown, Floating };

struct Piece {
    std::vector<Vec3> corners;
    /// At the scale the model is placed.
    Bounds bounds;
    /// As drawn, before the scale.
    Bounds drawn;
    /// Whether it is a box along the model's axes, so that a box collider fits it.
    bool square = false;
    std::string_view slot;
    Verdict verdict = Verdict::Passed;
};

bool OverlapsAcross(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
}

/// Whether `lower` holds `upper` up: it starts lower, reaches its underside and lies under it.
bool Holds(const Bounds& lower, const Bounds& upper) {
    return lower.min.y < upper.min.y + kTouch && lower.max.y > upper.min.y - kTouch && OverlapsAcross(lower, upper);
}

/// Whether neither the bone nor any above it is turned at rest.
bool Unturned(const ModelData& model, std::size_t bone) {
    for (; bone > 0; bone = std::size_t(model.bones[bone].parent)) {
        if (model.bones[bone].euler != Vec3{}) return false;
    }
    return true;
}

std::vector<Piece> PiecesOf(const ModelData& model, float scale) {
    std::vector<Mat4> poses(model.bones.size(), Mat4{1});
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < model.bones.size(); ++i) {
        const ModelBone& bone = model.bones[i];
        if (i > 0) poses[i] = poses[std::size_t(bone.parent)] * Compose(bone.position, Euler(bone.euler), Vec3{1});
        for (const Shape& shape : bone.shapes) {
            if (shape.kind == ShapeKind::Quad || shape.kind == ShapeKind::Disc) continue;
            Piece piece;
            Bounds own = Bounds::Empty();
            // A coarse outline has at most eight sides, which cuts a tenth off a wide round shape's reach.
            const bool fine = std::max(shape.size.x, shape.size.z) * scale >= kFineWidth;
            for (Vec3 corner : ShapeCorners(shape, /*coarse=*/!fine)) {
                corner = Vec3{poses[i] * Vec4{corner, 1}};
                own.Include(corner);
                piece.corners.push_back(corner);
            }
            piece.drawn = own;
            piece.slot = shape.slot;
            piece.bounds = {own.min * scale, own.max * scale};
            const bool boxy = shape.kind == ShapeKind::Box || shape.kind == ShapeKind::Bevel;
            piece.square = boxy && shape.euler == Vec3{} && shape.taper == 1 && Unturned(model, i);
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

Verdict Judge(const Piece& piece, std::span<const Piece* const> decided) {
    const Bounds& b = piece.bounds;
    const Vec3 size = b.Size();
    if (size.x <= kSmallSize && size.y <= kSmallSize && size.z <= kSmallSize) return Verdict::Passed;
    if (b.min.y <= kFloorReach) return b.max.y <= kFlatHeight ? Verdict::Passed : Verdict::Solid;
    Bounds reach = Bounds::Empty();
    bool onCrown = false;
    for (const Piece* other : decided) {
        if (!Holds(other->bounds, b)) continue;
        if (other->verdict == Verdict::Solid) reach.Include(other->bounds);
        onCrown |= other->verdict == Verdict::Crown;
    }
    if (reach.IsEmpty()) return onCrown ? Verdict::Crown : Verdict::Floating;
    if (b.min.y < kKneeHeight || b.max.y <= kWaistHeight) return Verdict::Solid;
    const float spread =
        std::max({reach.min.x - b.min.x, b.max.x - reach.max.x, reach.min.z - b.min.z, b.max.z - reach.max.z});
    const Vec3 width = reach.Size();
    const float allowed = std::max(kOverhang, std::min(width.x, width.z) / 2);
    return spread > allowed ? Verdict::Crown : Verdict::Solid;
}

/// The model's pieces with their verdicts, lowest first: solid or a crown, or passed and left out.
std::vector<Piece> Judged(const ModelData& model, float scale) {
    std::vector<Piece> pieces = PiecesOf(model, scale);
    std::ranges::stable_sort(pieces, {}, [](const Piece& piece) { return piece.bounds.min.y; });
    std::vector<const Piece*> decided;
    for (Piece& piece : pieces) {
        piece.verdict = Judge(piece, decided);
        decided.push_back(&piece);
    }
    // What floats among the leaves is leaves; what floats alone is a basin or a shelf, or hangs overhead.
    for (bool grown = true; grown;) {
        grown = false;
        for (Piece& piece : pieces) {
            if (piece.verdict != Verdict::Floating) continue;
            const auto touches = [&](const Piece& crown) {
                return crown.verdict == Verdict::Crown && crown.bounds.Grown(kTouch).Overlaps(piece.bounds);
            };
            if (std::ranges::any_of(pieces, touches)) {
                piece.verdict = Verdict::Crown;
                grown = true;
            }
        }
    }
    for (Piece& piece : pieces) {
        if (piece.verdict == Verdict::Floating) {
            piece.verdict = piece.bounds.min.y < kHeadHeight ? Verdict::Solid : Verdict::Passed;
        }
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.verdict == Verdict::Passed; });
    return pieces;
}

} // namespace

std::vector<std::vector<Vec3>> SolidShapes(const ModelData& model, float scale) {
    std::vector<std::vector<Vec3>> hulls;
    for (Piece& piece : Judged(model, scale)) {
        if (piece.verdict == Verdict::Solid) hulls.push_back(std::move(piece.corners));
    }
    return hulls;
}

void AddSolidParts(SceneObject& holder, std::string_view model, float scale) {
    SceneObject* crowns = nullptr;
    std::vector<Piece> pieces = Judged(Models::Get(model), scale);
    for (Piece& piece : pieces) {
        if (piece.verdict == Verdict::Crown) {
            if (!crowns) crowns = &holder.AddChild("Crown").SetLayer(Layer::Crown);
            crowns->Add<ConvexCollider>(piece.corners).SetTrigger();
        } else if (piece.square) {
            holder.Add<BoxCollider>(piece.drawn.Size(), piece.drawn.Center());
        } else {
            holder.Add<ConvexCollider>(std::move(piece.corners));
        }
    }
    if (!crowns) return;
    // Nothing bumps into leaves or hears of them; the camera asks where they are.
    for (int layer = 0; layer < std::numeric_limits<LayerMask>::digits; ++layer) {
        Physics::SetLayersCollide(Layer::Crown, layer, false);
    }
    auto& leaves = crowns->Add<Leaves>();
    for (const Piece& piece : pieces) {
        if (piece.verdict != Verdict::Crown) continue;
        if (std::ranges::find(leaves.slots, piece.slot) == leaves.slots.end()) leaves.slots.emplace_back(piece.slot);
    }
}

void Leaves::SetSeen(float value) {
    if (value == seen) return;
    seen = value;
    if (renderers.empty()) {
        // The model is the holder's, or, where the holder is a part of its own, the holder's parent's.
        for (SceneObject* model = Object().Parent(); model && renderers.empty(); model = model->Parent()) {
            for (MeshRenderer* renderer : model->FindAllInChildren<MeshRenderer>(Search::All)) {
                if (std::ranges::find(slots, renderer->slot) != slots.end()) renderers.push_back(renderer);
            }
            if (model->FindInChildren<MeshRenderer>(Search::All)) break;
        }
    }
    for (MeshRenderer* renderer : renderers) renderer->material->color.a = seen;
}
