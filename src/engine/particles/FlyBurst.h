#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Random.h"
#include "engine/ui/Graphic.h"

class Texture;

/// Small pictures on the interface that scatter from the pivot of this rectangle and then fly, one
/// after another, into a target. It counts real time, and several bursts may be under way at once.
class FlyBurst final : public Graphic {
public:
    /// From Play until the first picture lands.
    static constexpr float kArrivalSeconds = 0.9f;

    std::shared_ptr<Texture> picture;
    /// May be hidden or on another canvas. Without one, the pictures fly to the top of this rectangle.
    Ref<Rect> target;
    int count = 12;
    /// Of each picture, and how far they scatter, in units.
    float size = 56;
    float spread = 150;

    void Play();
    /// Calls back once, as the first picture of this burst lands; also if nothing of it can be seen.
    void Play(const Tracked& owner, std::function<void()> onFirstArrival);

    void Paint(Painter& painter, const Box2& box) const override;
    /// Whether a picture over those pixels passes behind what the screen shows to read or press, a popup's
    /// words and buttons, a sign, which stay readable. Everywhere else, over a popup's empty parts too, the
    /// pictures are seen on their way.
    bool PassesBehind(const Box2& pixels) const;

private:
    /// What the pictures pass behind in this frame, in pixels.
    const std::vector<Box2>& Readable() const;

    struct Flyer {
        Vec2 scatter;
        double born = 0;
        /// Its age when it lands.
        float life = 0;
    };

    std::vector<Flyer> flyers;
    mutable std::int64_t readableFrame = -1;
    mutable std::vector<Box2> readable;
    RandomGenerator chance;
};
