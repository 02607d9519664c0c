#pragma once

#include <deque>

#include "engine/base/Color.h"
#include "engine/particles/Ephemeral.h"

/// A ribbon behind a moving object, which narrows and fades towards its end. Switched off, it is cleared.
class Trail : public Ephemeral {
public:
    /// How long a point of the way stays, in game time.
    float seconds = 0.3f;
    /// At the object, in metres.
    float width = 0.3f;
    Color color;

    /// Forgets the way so far, as after a jump to another place.
    void Clear() { points.clear(); }
    /// In metres.
    float Length() const;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    bool Advance(float deltaSeconds) override;
    void Draw(const View& view, TriangleStream& stream) const override;

    /// The newest first.
    std::deque<Point> points;
};
