/*
 * Builds a sky out of colored triangles around the viewer: a dome in bands, then stars, a sun and
 * two groups of clouds. Each piece is placed by a rotation that carries kForward to its direction,
 * and is skipped when an angle test puts it outside the view. Random numbers come from fixed
 * seeds, so the sky looks the same in each frame except for the drift of the clouds.
 */
#include "engine/render/SkyShapes.h"

#include "engine/base/Random.h"

namespace {

constexpr int kDomeSides = 16;
// Must ascend, as each row spans two neighbours. The rows are closest near the horizon, where
// ColorAt changes fastest and blending between corners would show.
constexpr float kDomeElevations[] = {-90, -50, -24, -8, 0, 5, 14, 28, 50, 90};
constexpr float kCloudDegreesPerSecond = 0.25f;
constexpr float kGoldenAngle = 137.5f;

Quat Facing(float elevation, float heading) { return Euler(-elevation, heading, 0); }

class SkyMaker {
public:
    SkyMaker(const Sky& sky, const View& view, TriangleStream& stream)
        : sky(sky), stream(stream), forward(view.Forward()),
          halfDiagonal(glm::degrees(std::atan(Length(view.HalfSizeAt(1))))) {}

    void Dome() {
        // The tallest rows span 40 degrees, so their corners lie about 21 degrees from the patch's
        // middle, within the 26 allowed.
        constexpr float kStep = 360.0f / kDomeSides, kPatchDegrees = 26;
        const auto vertex = [&](float elevation, float heading) {
            return StreamVertex{Facing(elevation, heading) * kForward, ColorAt(elevation)};
        };
        for (std::size_t row = 1; row < std::size(kDomeElevations); ++row) {
            const float low = kDomeElevations[row - 1], high = kDomeElevations[row];
            for (float left = 0; left < 360; left += kStep) {
                if (!InSight(Facing((low + high) / 2, left + kStep / 2), kPatchDegrees)) continue;
                // The last patch ends at heading 0 rather than 360, so it shares its corners
                // exactly with the first and leaves no seam.
                const float right = std::fmod(left + kStep, 360.0f);
                stream.Quad(vertex(low, left), vertex(high, left), vertex(high, right), vertex(low, right));
            }
        }
    }

    void Stars() {
        RandomGenerator random(7);
        for (int i = 0; i < sky.stars; ++i) {
            const Quat place = LookRotation(random.InsideUnitSphere());
            const float size = random.Range(0.0015f, 0.0045f);
            // The test comes after both random draws. Skipping earlier would shift the sequence,
            // and the remaining stars would jump as the view turns.
            if (!InSight(place, 1)) continue;
            const auto tip = [&](float x, float y) { return StreamVertex{place * Vec3{x * size, y * size, 1}}; };
            stream.Quad(tip(-1, 0), tip(0, 1), tip(1, 0), tip(0, -1));
        }
    }

    void Sun(Vec3 direction) {
        constexpr int kSides = 24;
        const Quat place = LookRotation(direction);
        // The halo's radius of 0.2 at distance 1 is about 11.3 degrees, so 15 covers it.
        if (!InSight(place, 15)) return;
        const Color light = Color::Hex(0xFFFBE0);
        // The wide halo, fading to clear at its rim, goes first and the solid disc on top of it.
        for (const auto& [radius, rimAlpha] : {std::pair(0.2f, 0.0f), std::pair(0.06f, 1.0f)}) {
            const auto rim = [&](int side) {
                return StreamVertex{place * Vec3{OnCircle(side, kSides) * radius, 1}, light.WithAlpha(rimAlpha)};
            };
            for (int side = 0; side < kSides; ++side) stream.Triangle({direction, light}, rim(side), rim(side + 1));
        }
    }

    /// The first lie nearest to the horizon, where they are small and hazy.
    void Clouds(int count, float firstElevation, float lastElevation) {
        // A full turn takes 360 / 0.25 = 1440 seconds.
        const auto drift = float(std::fmod(Time::Now() * kCloudDegreesPerSecond, 360));
        for (int i = 0; i < count; ++i) {
            // Each cloud has its own seed, so leaving one out does not change the others.
            RandomGenerator random(i * 31 + count);
            const float nearness = float(i) / float(count);
            // Squaring crowds the clouds towards the first elevation: from 3 to 32, the middle one
            // lies at 3 + 29 * 0.25 = 10.25.
            const float elevation = Lerp(firstElevation, lastElevation, nearness * nearness);
            const Quat place = Facing(elevation, float(i) * kGoldenAngle + firstElevation * 9 + drift);
            const float size = Lerp(0.034f, 0.06f, nearness) * random.Range(0.8f, 1.25f);
            if (InSight(place, 14)) Cloud(place, size, ColorAt(elevation), Lerp(0.3f, 0.0f, nearness), random);
        }
    }

private:
    // The remainder makes side 24 of 24 the same point as side 0, which closes the circle.
    static Vec2 OnCircle(int side, int sides) {
        const float angle = 2 * kPi * float(side % sides) / float(sides);
        return {std::cos(angle), std::sin(angle)};
    }

    // Tests a cone round the view's corners, so it may keep a piece that lies just beside the
    // picture.
    bool InSight(Quat place, float degreesAcross) const {
        return AngleBetween(place * kForward, forward) < halfDiagonal + degreesAcross;
    }

    Color ColorAt(float elevation) const {
        // The cube keeps the horizon's color low: 30 degrees up it has a share of 0.125, and from
        // 60 none. At 0 the share is 1, so the upper and lower halves meet without a step.
        const float nearHorizon = 1 - Clamp01(std::abs(elevation) / 60);
        return Lerp(elevation > 0 ? sky.zenith : sky.nadir, sky.horizon, nearHorizon * nearHorizon * nearHorizon);
    }

    /// A row of round puffs on one level base.
    void Cloud(Quat place, float size, Color behind, float haze, RandomGenerator& random) {
        constexpr int kSides = 16;
        const int puffs = random.Range(4, 6);
        for (int puff = 0; puff < puffs; ++puff) {
            // Runs from -1 to 1. There are at least four puffs, so the divisor is not zero.
            const float along = float(puff) / float(puffs - 1) * 2 - 1;
            const float radius = Lerp(1.0f, 0.45f, std::abs(along)) * random.Range(0.85f, 1.2f);
            const Vec2 center{along * 0.37f * float(puffs), radius * 0.62f};
            const auto vertex = [&](Vec2 point) {
                // Points below the base are lifted onto it, which cuts each circle flat. The
                // outline stays convex, as the fan from `first` needs.
                point.y = std::max(point.y, 0.0f);
                const Color color = LerpUnclamped(sky.cloudColor, behind, haze + 0.3f * Clamp01(1 - point.y / 1.6f));
                return StreamVertex{place * Vec3{point * size, 1}, color};
            };
            const auto rim = [&](int side) { return vertex(center + OnCircle(side, kSides) * radius); };
            const StreamVertex first = rim(0);
            for (int side = 2; side < kSides; ++side) stream.Triangle(first, rim(side - 1), rim(side));
        }
    }

    const Sky& sky;
    TriangleStream& stream;
    Vec3 forward;
    float halfDiagonal;
};

} // namespace

void AddSky(const Lighting& lighting, const View& view, TriangleStream& stream) {
    SkyMaker maker(lighting.sky, view, stream);
    stream.Begin({}, nullptr, Blend::Opaque);
    maker.Dome();
    maker.Stars();
    stream.Begin({}, nullptr, Blend::Fade);
    maker.Sun(-lighting.SunDirection());
    // Clouds are added last, so that they cover the sun.
    stream.Begin({}, nullptr, Blend::Opaque);
    maker.Clouds(lighting.sky.clouds, 3, 32);
    maker.Clouds(lighting.sky.lowClouds, -7, -48);
}
