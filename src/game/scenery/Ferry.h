// A platform that shuttles between two points and carries whoever stands on it. It counts its own game
// time, so every run with the same start sees it in the same place.
#pragma once

#include "engine/scene/Component.h"
#include "game/scenery/Pieces.h"
#include "game/scenery/ToAndFro.h"

/// Rests at `from`, glides to `to`, rests there, and glides back, for ever.
class Ferry final : public Component {
public:
    /// The top's middle at each end.
    Vec3 from, to;
    /// For each way across.
    float seconds = 3;
    /// At each end.
    float restSeconds = 1;

    /// Where the top's middle is that long after the start of a round trip.
    Vec3 PositionAt(float time) const;
    Vec3 TopCentre() const { return PositionAt(clock); }
    /// The end (0 for `from`, 1 for `to`) at which it rests now, or -1 while it moves.
    int RestingAt() const;
    /// How long it will stay where it rests; 0 while it moves.
    float RestLeft() const;
    float RoundTrip() const { return ToAndFro::RoundTrip(seconds, restSeconds); }

private:
    void OnStart() override { Place(); }
    void OnUpdate() override;
    void Place();

    float clock = 0;
};

struct FerrySpot {
    Vec3 from, to;
    float seconds = 3;
    float restSeconds = 1;
    Vec3 size{3, 0.6f, 3};
    Color color = Paint::Usable;
};
/// A ferry on the default layer. It has no body: riders stand on its collider, which it moves.
Ferry& AddFerry(SceneObject& parent, const FerrySpot& spot);
