/*
 * Turns one line of words into shapes, reading it from left to right. The first word picks either
 * a single new shape or the shapes of another model's first bone; the words after it set
 * properties or queue copiers. Copiers run only once the whole line is read, in the order written,
 * so a property written after a copier still applies to its copies. Input that cannot be read ends
 * in the node's Fail, with the line quoted.
 */
#include "engine/render/ShapeText.h"

#include <charconv>

#include "engine/base/Content.h"
#include "engine/render/Model.h"

namespace {

constexpr int kMostCopies = 400;

// Scales the position, turns it, then shifts it. Without a rotation, a position of (1, 0, 0) with
// scale 2 and offset (0, 3, 0) becomes (2, 3, 0).
Shape Moved(Shape shape, Vec3 offset, Quat rotation = {}, float scale = 1) {
    shape.position = offset + rotation * (shape.position * scale);
    shape.size *= scale;
    shape.bevel *= scale;
    // Without a rotation the angles stay exactly as written, since a trip through a quaternion
    // could change them.
    if (rotation != Quat{}) shape.euler = ToEuler(rotation * Euler(shape.euler));
    return shape;
}

class LineReader {
public:
    LineReader(const ContentNode& node, const Palette& palette)
        : node(node), palette(palette), line(node.As<std::string>()), rest(line) {}

    std::vector<Shape> Read() {
        const std::string_view first = Word();
        std::vector<Shape> shapes = first == "use" ? ReadUse() : std::vector{ReadShape(first)};
        for (const Copier& copier : copiers) {
            // The copy is needed because pushing to `shapes` while walking it would break the
            // loop. Each copier works on all that came before: one shape with a repeat of 3 and
            // then a mirror grows to 3 and then 6.
            const std::vector<Shape> originals = shapes;
            for (int i = 1; i < copier.count; ++i) {
                for (const Shape& shape : originals) shapes.push_back(copier.copy(shape, float(i)));
            }
        }
        return shapes;
    }

private:
    // `count` includes the original, so `copy` is called with indices 1 to count - 1.
    struct Copier {
        int count;
        std::function<Shape(const Shape&, float index)> copy;
    };

    [[noreturn]] void Fail(std::string_view reason) const { node.Fail(std::string(reason) + " in \"" + line + "\""); }
    [[noreturn]] void FailUnknown(std::string_view word, std::string_view what) const {
        Fail("\"" + std::string(word) + "\" is not a known " + std::string(what));
    }

    std::string_view Peek() {
        // With nothing but spaces left, find_first_not_of gives npos; the min turns that into the
        // whole length and leaves an empty view, which callers take as the end of the line.
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        return rest.substr(0, rest.find(' '));
    }

    std::string_view Word() {
        const std::string_view word = Peek();
        if (word.empty()) Fail("a word is missing");
        rest.remove_prefix(word.size());
        return word;
    }

    // Takes the word only if all of it is a finite number. Otherwise nothing but leading spaces is
    // consumed, so the next reader still finds the word: this is how optional sizes end at "at".
    std::optional<float> TryNumber() {
        const std::string_view word = Peek();
        float value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        if (error != std::errc{} || end != word.end() || !std::isfinite(value)) return std::nullopt;
        Word();
        return value;
    }

    float Number() {
        const std::optional<float> value = TryNumber();
        if (!value) Fail("a number is missing");
        return *value;
    }

    // Braces evaluate from left to right, so the numbers are taken as x, y, z; the arguments of an
    // ordinary call would have no such order.
    Vec3 Vector() { return {Number(), Number(), Number()}; }

    int Count() {
        const float count = Number();
        // The range is checked before the cast, so the conversion to int cannot overflow.
        if (count < 1 || count > kMostCopies || count != std::floor(count)) {
            Fail("a count must be a whole number from 1 to " + std::to_string(kMostCopies));
        }
        return int(count);
    }

    Vec3 Size() {
        // Missing numbers take the value of x: "2" gives (2, 2, 2) and "2 3" gives (2, 3, 2).
        const float x = Number(), y = TryNumber().value_or(x), z = TryNumber().value_or(x);
        if (std::min({x, y, z}) < 0) Fail("a size cannot be negative");
        return {x, y, z};
    }

    Shape ReadShape(std::string_view kindWord) {
        std::string kindName(kindWord);
        // Word() never returns an empty word, so there is a first letter. Only that letter
        // changes: "box" is looked up as "Box".
        kindName[0] = char(std::toupper(static_cast<unsigned char>(kindName[0])));
        const std::optional<ShapeKind> kind = ParseEnum<ShapeKind>(kindName);
        if (!kind) FailUnknown(kindWord, "shape");
        Shape shape{.kind = *kind, .size = Size()};
        // The size is already known here, which "on" needs: it lifts the centre by half the
        // height, so "on 0 1 0" with a height of 2 puts the centre at y = 2. Later words replace
        // earlier ones, so "on" must also follow any other position word to count. What is no
        // keyword or copier must be a color.
        while (!Peek().empty()) {
            const std::string_view word = Word();
            if (word == "at")
                shape.position = Vector();
            else if (word == "on")
                shape.position = Vector() + kUp * (shape.size.y / 2);
            else if (word == "rot")
                shape.euler = Vector();
            else if (word == "glow")
                shape.glow = Number();
            else if (word == "sides")
                shape.sides = Count();
            else if (word == "taper")
                shape.taper = Number();
            else if (word == "bevel")
                shape.bevel = Number();
            else if (word == "slot")
                shape.slot = Word();
            else if (!ReadCopier(word))
                shape.color = ColorNamed(word);
        }
        return shape;
    }

    std::vector<Shape> ReadUse() {
        const std::string_view name = Word();
        if (!Models::Has(name)) FailUnknown(name, "model");
        Vec3 position, euler;
        float scale = 1;
        while (!Peek().empty()) {
            const std::string_view word = Word();
            if (word == "at" || word == "on")
                position = Vector();
            else if (word == "rot")
                euler = Vector();
            else if (word == "scale")
                scale = Number();
            else if (!ReadCopier(word))
                FailUnknown(word, "word");
        }
        const ModelData& model = Models::Get(name);
        std::vector<Shape> shapes;
        for (Shape shape : model.bones.front().shapes) {
            // A slot that the used model gives a color is settled here, and its name is cleared so
            // that it is not matched again. Other slots keep their names.
            if (const auto slot = model.slots.find(shape.slot); slot != model.slots.end()) {
                shape.color = shape.color * slot->second;
                shape.slot.clear();
            }
            shapes.push_back(Moved(shape, position, Euler(euler), scale));
        }
        return shapes;
    }

    // Returns false without consuming anything more, so the caller can try the word as something
    // else.
    bool ReadCopier(std::string_view word) {
        if (word == "mirror") {
            // Each letter queues its own copier, so "mirror xz" makes four shapes out of one.
            for (const char letter : Word()) {
                if (letter < 'x' || letter > 'z') Fail("mirror takes the letters x, y and z");
                copiers.push_back({2, [=](const Shape& shape, float) { return Mirrored(shape, letter - 'x'); }});
            }
        } else if (word == "repeat") {
            const int count = Count();
            // The step is read once, when the copier is made. "repeat 3 2 0 0" puts the shapes at
            // offsets 0, 2 and 4 along x.
            copiers.push_back(
                {count, [step = Vector()](const Shape& shape, float i) { return Moved(shape, step * i); }});
        } else if (word == "ring") {
            const int count = Count();
            // Turns about the y axis through the origin, so the shape's position sets the ring's
            // radius. A count of 4 gives 0, 90, 180 and 270 degrees.
            copiers.push_back(
                {count, [=](const Shape& shape, float i) { return Moved(shape, {}, Euler(0, 360 * i / count, 0)); }});
        } else {
            return false;
        }
        return true;
    }

    Color ColorNamed(std::string_view word) const {
        // The palette comes first, so its names win over anything Color::Parse would accept.
        if (const auto named = palette.find(word); named != palette.end()) return named->second;
        const std::optional<Color> color = Color::Parse(word);
        if (!color) FailUnknown(word, "word or color");
        return *color;
    }

    const ContentNode& node;
    const Palette& palette;
    // Must stay declared before `rest`, which views into it: members are initialized in order of
    // declaration.
    const std::string line;
    std::string_view rest;
    std::vector<Copier> copiers;
};

} // namespace

std::vector<Shape> ReadShapes(const ContentNode& line, const Palette& palette) {
    return LineReader(line, palette).Read();
}

// A mirror keeps the turn about its own axis and reverses the other two: (10, 20, 30) across x
// becomes (10, -20, -30).
Vec3 MirroredEuler(Vec3 euler, int axis) {
    Vec3 mirrored = -euler;
    mirrored[axis] = euler[axis];
    return mirrored;
}

// Every kind is its own mirror image across x, so any other mirror is that one and half a turn.
Shape Mirrored(Shape shape, int axis) {
    shape.position[axis] = -shape.position[axis];
    shape.euler = MirroredEuler(shape.euler, axis);
    // The half turn stands on the right, so it acts on the shape's own axes first. About z it
    // flips x and y; together with the mirror across x, only y stays flipped. About y it does the
    // same for z.
    if (axis != 0) shape.euler = ToEuler(Euler(shape.euler) * AngleAxis(180, axis == 1 ? kForward : kUp));
    return shape;
}
