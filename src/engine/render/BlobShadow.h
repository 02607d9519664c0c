#pragma once

#include "engine/base/Bounds.h"
#include "engine/render/Drawable.h"

struct PieceRun;

/// A soft dark spot on whatever mesh lies straight below its object. Put it on a character's root:
/// the meshes below that object take no spots.
class BlobShadow : public Component {
public:
    float radius = 0.6f;
    float opacity = 0.45f;
    /// How far down it reaches.
    float range = 30;

    /// Lays the spot on the highest of the pieces.
    void Draw(const View& view, std::span<const PieceRun> pieces, TriangleStream& stream) const;
    /// The space that the spot may fall in.
    Bounds Reach() const;

private:
    template <class> friend class LiveList;
    void OnEnable() override;

    bool listed = false;
};
