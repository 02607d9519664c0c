/*
 * Draws the effects' pictures in code from lines, arcs, discs and polygons, and hands each one out
 * as a texture. PictureOf keeps one texture for each picture and leaves the painting until it is
 * needed; SketchOf then composes the shapes. The helpers add to the sketch they are given and
 * return it, so nested calls paint from the inside out, and later shapes cover earlier ones.
 * Coordinates run from about -1 to 1 with y upwards. Angles start at the top and turn clockwise: 0
 * is up, 90 right, 180 down.
 */
#include "game/effects/EffectPictures.h"

#include <map>

#include "engine/base/Local.h"
#include "engine/particles/Sketch.h"
#include "engine/render/Texture.h"

namespace {

using Points = std::vector<Vec2>;

constexpr int kPixels = 128;
constexpr Color kInk = Color::Hex(0x3B2A3F);
constexpr Color kGold = Color::Hex(0xFFCE2E);
constexpr Color kDarkGold = Color::Hex(0xD98A0B);
constexpr Color kRed = Color::Hex(0xF0453A);
constexpr Color kPink = Color::Hex(0xFF7E9B);
constexpr Color kBlue = Color::Hex(0x49B9FF);

/// The strokes of a letter that spans -1 to 1.
std::vector<Points> StrokesOf(char letter) {
    switch (letter) {
    case 'A': return {{{-1, -1}, {0, 1}, {1, -1}}, {{-0.6f, -0.45f}, {0.6f, -0.45f}}};
    case 'K': return {{{-0.8f, -1}, {-0.8f, 1}}, {{0.8f, 1}, {-0.6f, 0}, {0.8f, -1}}};
    case 'O': return {Sketch::ArcPoints({0, 0}, 1, 0, 360)};
    case 'P':
        return {{{-0.8f, -1}, {-0.8f, 1}, {0.4f, 1}, {0.9f, 0.7f}, {0.9f, 0.15f}, {0.4f, -0.15f}, {-0.8f, -0.15f}}};
    case 'W': return {{{-1.1f, 1}, {-0.7f, -1}, {0.1f, 0.3f}, {0.9f, -1}, {1.3f, 1}}};
    case 'Z': return {{{-0.9f, 1}, {0.9f, 1}, {-0.9f, -1}, {0.9f, -1}}};
    // A character without strokes draws nothing but still takes its place in the row, so a new
    // word needs its letters added above first.
    default: return {};
    }
}

/// Outlined letters in a row, each `half` to either side of its middle.
Sketch& Word(Sketch& sketch, std::string_view word, float y, Vec2 half, Color color) {
    // All the ink goes down before any colour, so that no letter's outline covers its neighbour's
    // fill. With `half.x` at 0.15 the strokes are 0.1875 wide in ink, then 0.105 in colour.
    for (const auto& [width, ink] : {std::pair(1.25f * half.x, kInk), std::pair(0.7f * half.x, color)}) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Centres the row on x = 0: three letters with `half.x` at 0.15 have their middles at
            // -0.4575, 0 and 0.4575.
            const Vec2 middle{(float(i) - float(word.size() - 1) / 2) * 3.05f * half.x, y};
            for (Points stroke : StrokesOf(word[i])) {
                for (Vec2& point : stroke) point = middle + point * half;
                sketch.Line(std::move(stroke), width, ink);
            }
        }
    }
    return sketch;
}

// The ink star has the rim's radii plus a margin of 0.05, which is what stays visible around it.
// All three need the same number of spikes to line up.
Sketch& Shout(Sketch& sketch, Color rim, Color middle) {
    return sketch.Star(11, 0.66f, 0.92f, kInk, 0.05f).Star(11, 0.66f, 0.92f, rim).Star(11, 0.54f, 0.72f, middle);
}

// Paints one outline twice, and the wider margin of the first pass is left as a border: 0.09 -
// 0.02 = 0.07.
Sketch& Outlined(Sketch& sketch, const Points& outline, Color fill, Color edge) {
    return sketch.Polygon(outline, edge, 0.09f).Polygon(outline, fill, 0.02f);
}

// Faces are blocks, like the characters' heads.
Sketch& Head(Sketch& sketch) {
    // The margins leave a dark rim of 0.38 - 0.31 = 0.07, and the head reaches 0.5 + 0.38 = 0.88
    // from the middle.
    const Points square{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
    return sketch.Polygon(square, kDarkGold, 0.38f).Polygon(square, kGold, 0.31f);
}
Sketch& OpenEyes(Sketch& sketch) {
    for (const float x : {-0.32f, 0.32f}) sketch.Line({{x, 0.3f}, {x, 0.14f}}, 0.19f, kInk);
    return sketch;
}
Sketch& LaughingEyes(Sketch& sketch) {
    // From -80 to 80 the arc passes over the top, so each eye is a hump, as if squeezed shut.
    for (const float x : {-0.34f, 0.34f}) sketch.Arc({x, 0.18f}, 0.16f, -80, 80, 0.1f, kInk);
    return sketch;
}
Sketch& Smiling(Sketch& sketch) { return sketch.Arc({0, 0}, 0.48f, 125, 235, 0.11f, kInk); }
Sketch& Laughing(Sketch& sketch) {
    // The half disc from 90 through 180 to 270 has its flat side up at y = -0.14. Teeth and tongue
    // must follow it, or the mouth would cover them.
    return sketch.Polygon(Sketch::ArcPoints({0, -0.14f}, 0.42f, 90, 270), kInk, 0.05f)
        .Line({{-0.3f, -0.2f}, {0.3f, -0.2f}}, 0.12f, kWhite)
        .Line({{-0.1f, -0.46f}, {0.1f, -0.46f}}, 0.16f, kPink);
}
Sketch& Drop(Sketch& sketch, Vec2 at) {
    // The arc runs from 65 round the bottom to 295 and leaves the top open. The point added 0.3
    // above the centre closes it into a tip.
    Points drop = Sketch::ArcPoints(at, 0.14f, 65, 295);
    drop.push_back(at + Vec2{0, 0.3f});
    return sketch.Polygon(drop, kWhite, 0.05f).Polygon(drop, kBlue, 0.01f);
}

Sketch SketchOf(EffectPicture picture) {
    // The helpers return references to this local sketch; returning by value copies it before it
    // goes out of scope.
    Sketch s;
    switch (picture) {
    case EffectPicture::Pow: return Word(Shout(s, kRed, kGold), "POW", 0, {0.15f, 0.24f}, kWhite);
    case EffectPicture::KaPow:
        // The words share one star: KA is centred at 0.3 and reaches from 0.15 to 0.45, POW is
        // centred at -0.2 and reaches from -0.4 to 0, both before the width of the strokes.
        Word(Shout(s, Color::Hex(0x9B5CF6), kPink), "KA", 0.3f, {0.12f, 0.15f}, kGold);
        return Word(s, "POW", -0.2f, {0.15f, 0.2f}, kWhite);
    case EffectPicture::Zap: return Word(Shout(s, kBlue, kWhite), "ZAP", 0, {0.15f, 0.24f}, kGold);
    case EffectPicture::Bolt:
        return Outlined(
            s, {{0.3f, 0.85f}, {-0.45f, -0.1f}, {-0.05f, -0.1f}, {-0.3f, -0.85f}, {0.45f, 0.15f}, {0.05f, 0.15f}},
            kGold.Lighter(0.5f), kBlue);
    case EffectPicture::Crack:
        // Seven rays, 51 degrees apart, nearly close the circle (7 * 51 = 357).
        for (int i = 0; i < 7; ++i) {
            // Gives the point at a distance and angle from the middle, by taking the first point
            // of an arc that starts there. `bend` shifts it off the ray's own direction.
            const auto along = [&](float reach, float bend) {
                return Sketch::ArcPoints({}, reach, 51.0f * i + bend, 0)[0];
            };
            const float length = i % 2 ? 0.75f : 0.95f;
            // Goes out along one side and back along the other. The sides are 20 degrees apart at
            // 0.35, 8 degrees at 0.6, and meet at the tip, which makes a jagged spike.
            s.Polygon({{0, 0}, along(0.35f, -16), along(0.6f, 4), along(length, -6), along(0.6f, 12), along(0.35f, 4)},
                      kInk, 0.01f);
        }
        return s;
    case EffectPicture::Snowflake:
        // Each line runs through the middle to the opposite tip, so three lines make six arms.
        for (const Vec2& tip : {Vec2{0, 0.8f}, Vec2{0.7f, 0.4f}, Vec2{0.7f, -0.4f}}) s.Line({tip, -tip}, 0.18f, kWhite);
        return s.Arc({0, 0}, 0.42f, 0, 360, 0.12f, kWhite);
    case EffectPicture::Ghost: {
        Points sheet = Sketch::ArcPoints({0, 0.24f}, 0.62f, -90, 90);
        // The dome ends at its right side, so the hem must go on from there to the left; the
        // polygon closes itself up the left side.
        sheet.insert(sheet.end(), {{0.62f, -0.8f}, {0.31f, -0.55f}, {0, -0.8f}, {-0.31f, -0.55f}, {-0.62f, -0.8f}});
        return OpenEyes(Outlined(s, sheet, kWhite, kBlue)).Disc({0, -0.14f}, 0.12f, kInk);
    }
    case EffectPicture::Chevron: return s.Line({{-0.65f, -0.35f}, {0, 0.35f}, {0.65f, -0.35f}}, 0.45f, kWhite);
    case EffectPicture::Cool:
        Head(s).Line({{-0.78f, 0.34f}, {0.78f, 0.34f}}, 0.1f, kInk);
        for (const float x : {-0.35f, 0.35f}) s.Polygon(Sketch::ArcPoints({x, 0.3f}, 0.24f, 90, 270), kInk, 0.06f);
        // Reaches further to the right of the bottom than to the left, for a lopsided smirk.
        return s.Arc({0.05f, 0.02f}, 0.48f, 130, 205, 0.11f, kInk);
    case EffectPicture::Cute:
        Head(s).Arc({0, -0.2f}, 0.17f, 105, 255, 0.09f, kInk);
        // `x` is the sign that mirrors cheeks and eyes. The glint's shift of -0.06 is not
        // mirrored, so that the light falls on both eyes from the same side.
        for (const float x : {-1.0f, 1.0f}) {
            s.Disc({0.55f * x, -0.22f}, 0.16f, kPink)
                .Disc({0.34f * x, 0.18f}, 0.22f, kInk)
                .Disc({0.34f * x - 0.06f, 0.26f}, 0.085f, kWhite);
        }
        return s;
    case EffectPicture::Derp:
        Head(s).Disc({-0.33f, 0.24f}, 0.3f, kWhite).Disc({0.36f, 0.2f}, 0.22f, kWhite);
        s.Disc({-0.44f, 0.35f}, 0.11f, kInk).Disc({0.43f, 0.12f}, 0.1f, kInk);
        // The tooth comes before the mouth, whose line then runs over its upper end.
        return s.Line({{0.04f, -0.42f}, {0.05f, -0.5f}}, 0.2f, kWhite)
            .Line({{-0.35f, -0.42f}, {0.38f, -0.3f}}, 0.11f, kInk);
    case EffectPicture::Disappointed:
        Head(s).Line({{-0.52f, 0.1f}, {-0.2f, 0.24f}}, 0.11f, kInk).Line({{0.52f, 0.1f}, {0.2f, 0.24f}}, 0.11f, kInk);
        // The centre lies below the mouth, so the arc is the top of a circle, highest at -0.68 +
        // 0.4 = -0.28: a frown.
        return s.Arc({0, -0.68f}, 0.4f, -48, 48, 0.11f, kInk);
    case EffectPicture::Happy: return Laughing(OpenEyes(Head(s)));
    case EffectPicture::LaughCry: return Drop(Drop(Laughing(LaughingEyes(Head(s))), {-0.72f, -0.16f}), {0.72f, -0.16f});
    case EffectPicture::LaughSweatdrop: return Drop(Laughing(LaughingEyes(Head(s))), {0.68f, 0.52f});
    case EffectPicture::Silly:
        // The tongue is drawn before the smile, so that the mouth's line crosses its root.
        Smiling(Head(s).Line({{0.1f, -0.54f}, {0.12f, -0.68f}}, 0.3f, kRed));
        return s.Disc({-0.32f, 0.22f}, 0.15f, kInk).Line({{0.5f, 0.36f}, {0.2f, 0.22f}, {0.5f, 0.08f}}, 0.1f, kInk);
    case EffectPicture::Smile: return Smiling(OpenEyes(Head(s)));
    }
    return s;
}

} // namespace

TexturePtr PictureOf(EffectPicture picture) {
    // A picture asked for the first time gets a null entry here, and the reference lets the next
    // line fill it in place.
    TexturePtr& texture = Local<std::map<EffectPicture, TexturePtr>>()[picture];
    // Captures `picture` by value, because the painting happens after this call has returned.
    if (!texture) texture = Texture::Deferred([picture] { return SketchOf(picture).Paint(kPixels); });
    return texture;
}
