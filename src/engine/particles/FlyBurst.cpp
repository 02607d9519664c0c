/*
 * Play records a scatter offset, a birth time and a life for each picture, and Paint works out the
 * whole movement from the age alone, so nothing needs a step per frame. Paint skips landed
 * pictures, and the next Play erases them.
 */
#include "engine/particles/FlyBurst.h"

#include "engine/render/Painter.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kScatterSeconds = 0.4f;
constexpr float kFlightSeconds = 0.5f;
/// From the first picture's landing to the last's.
constexpr float kStaggerSeconds = 0.5f;
constexpr float kLandingScale = 0.65f;
bool Overlap(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
} // namespace

void FlyBurst::Play() {
    constexpr float kGoldenAngle = 2.4f;
    const double now = Time::Now(Clock::Real);
    std::erase_if(flyers, [&](const Flyer& flyer) { return now - flyer.born >= flyer.life; });
    for (int i = 0; i < count; ++i) {
        const float share = float(i) / float(count);
        const float angle = float(i) * kGoldenAngle + chance.Value();
        // The first picture scatters to the full spread and later ones land nearer the pivot. The
        // square root keeps them evenly spread over the disc rather than crowded at its centre.
        const Vec2 scatter = Vec2{std::cos(angle), std::sin(angle)} * spread * std::sqrt(1 - share);
        // With 12 pictures the first lives 0.9 seconds and the last 0.9 + 0.5 * 11/12, about 1.36.
        flyers.push_back({scatter, now, kArrivalSeconds + kStaggerSeconds * share});
    }
}

void FlyBurst::Play(const Tracked& owner, std::function<void()> onFirstArrival) {
    Play();
    TweenMaker(owner).DelayedCall(kArrivalSeconds, std::move(onFirstArrival));
}

void FlyBurst::Paint(Painter& painter, const Box2& box) const {
    for (const Flyer& flyer : flyers) {
        const float age = float(Time::Now(Clock::Real) - flyer.born);
        if (age >= flyer.life) continue;
        // Goes through pixels since the target may be on another canvas, and is looked up at each
        // paint, so the flight follows a moving target.
        const Vec2 goal = target ? GetRect().FromPixels(target->PixelBounds().Center()) : Vec2{0, box.max.y};
        const float scattered = Clamp01(age / kScatterSeconds);
        // The flight fills the last 0.5 seconds of life. The first picture leaves at 0.4, just as
        // its scatter ends; later ones wait.
        const float flown = Eased(Ease::InCubic, InverseLerp(flyer.life - kFlightSeconds, flyer.life, age));
        const Vec2 centre = Lerp(flyer.scatter * Eased(Ease::OutCubic, scattered), goal, flown);
        const float half = size / 2 * Eased(Ease::OutBack, scattered) * Lerp(1.0f, kLandingScale, flown);
        const Vec2 low = GetRect().ToPixels(centre - half), high = GetRect().ToPixels(centre + half);
        if (PassesBehind({glm::min(low, high), glm::max(low, high)})) continue;
        painter.Shape({centre - half, centre + half}, {.top = color, .bottom = color, .texture = picture.get()});
    }
}

bool FlyBurst::PassesBehind(const Box2& pixels) const {
    return std::ranges::any_of(Readable(), [&](const Box2& shown) { return Overlap(shown, pixels); });
}

const std::vector<Box2>& FlyBurst::Readable() const {
    // Paint asks once for each flying picture, so the list is gathered once a frame and kept.
    if (readableFrame != Time::FrameCount()) {
        readableFrame = Time::FrameCount();
        readable = ReadableOnScreen();
    }
    return readable;
}
