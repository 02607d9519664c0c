// Reads the files of content/models/.
#include "engine/base/Content.h"
#include "engine/base/Local.h"
#include "engine/render/Model.h"
#include "engine/render/ShapeText.h"

namespace {

// Counts the steps from a model to its bases: a lineage may hold 17 entries, and one more "like"
// fails. That also ends a chain that leads back to itself.
constexpr int kLongestLikeChain = 16;

// One model by name. The node is its own text and the file is kept for the colours at its top; the
// model stays empty until Get first reads it.
struct Entry {
    ContentNode node;
    ContentNode file;
    std::optional<ModelData> model{};
    bool beingRead = false;
};

struct Library {
    Library() {
        for (const std::string& file : Content::List("models")) Add(ContentNode::Load(file));
    }

    void Add(const ContentNode& file) {
        for (const auto& [name, node] : file.Members()) {
            if (name == "colors") continue;
            // try_emplace leaves the earlier model in place when the name is taken, and the
            // failure points at the later one.
            if (!entries.try_emplace(name, Entry{node, file}).second) node.Fail("another model has this name");
        }
    }

    // Adding to a map moves none of its entries, so the pointers in a lineage and the references
    // that Get returns outlive a later Add.
    std::map<std::string, Entry, std::less<>> entries;
};

void AllowOnly(const ContentNode& node, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, member] : node.Members()) {
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("is not a known field");
    }
}

std::vector<std::pair<std::string, ContentNode>> MembersOf(const ContentNode& node, std::string_view key) {
    // A model or bone that is a bare list has no fields, so callers can loop over the result
    // without asking first.
    if (!node.IsObject() || !node.Has(key)) return {};
    return node[key].Members();
}

/// The entry and those it is like, the most basic first.
std::vector<const Entry*> Lineage(const Entry& entry) {
    const auto& entries = Local<Library>().entries;
    std::vector<const Entry*> lineage{&entry};
    while (lineage.front()->node.IsObject() && lineage.front()->node.Has("like")) {
        const ContentNode like = lineage.front()->node["like"];
        const auto base = entries.find(like.As<std::string>());
        if (base == entries.end()) like.Fail("is not a known model");
        if (lineage.size() > kLongestLikeChain) like.Fail("leads round in a circle");
        lineage.insert(lineage.begin(), &base->second);
    }
    return lineage;
}

class ModelReader {
public:
    // Gives its model away, so a reader serves for one read. The palette is complete before any
    // shape is read, with the models' own colours over those of all files: if red_robot is like
    // robot and redefines trim, the shapes it takes from robot come out in the new trim as well.
    ModelData Read(const Entry& entry) && {
        const std::vector<const Entry*> lineage = Lineage(entry);
        for (const Entry* layer : lineage) ReadColors(layer->file);
        for (const Entry* layer : lineage) ReadColors(layer->node);
        // The nameless root must be there first, as ReadLayer puts a layer's own shapes on the
        // front bone.
        model.bones.emplace_back();
        for (const Entry* layer : lineage) ReadLayer(layer->node);
        MergeShapes();
        return std::move(model);
    }

private:
    void ReadColors(const ContentNode& node) {
        for (const auto& [name, color] : MembersOf(node, "colors")) palette[name] = color.As<Color>();
    }

    std::vector<Shape> ShapesOf(const ContentNode& node) const {
        std::vector<Shape> shapes;
        if (!node.IsList() && !node.Has("shapes")) return shapes;
        for (const ContentNode& line : (node.IsList() ? node : node["shapes"]).Items()) {
            std::ranges::move(ReadShapes(line, palette), std::back_inserter(shapes));
        }
        return shapes;
    }

    void ReadLayer(const ContentNode& node) {
        if (!node.IsList()) AllowOnly(node, {"like", "colors", "slots", "shapes", "bones"});
        for (const auto& [slot, color] : MembersOf(node, "slots")) {
            // A name in the palette wins; other text is read as a colour in itself.
            const auto named = palette.find(color.As<std::string>());
            model.slots[slot] = named != palette.end() ? named->second : color.As<Color>();
        }
        std::ranges::move(ShapesOf(node), std::back_inserter(model.bones.front().shapes));
        for (const auto& [name, bone] : MembersOf(node, "bones")) ReadBone(name, bone);
    }

    int IndexOf(std::string_view name) const {
        // An unknown name gives the number of bones, which is past every valid index. Ensure and
        // the parent check rely on that.
        return int(std::ranges::find(model.bones, name, &ModelBone::name) - model.bones.begin());
    }

    /// The bone of that name, which is added if it is new.
    int Ensure(const std::string& name) {
        const int index = IndexOf(name);
        if (index == int(model.bones.size())) model.bones.push_back({.name = name});
        return index;
    }

    void ReadBone(const std::string& name, const ContentNode& node) {
        const int index = Ensure(name);
        if (!node.IsList()) {
            AllowOnly(node, {"parent", "at", "rot", "mirror", "shapes"});
            ModelBone& bone = model.bones[index];
            // The bone's present values are the defaults, so a layer that leaves out a field keeps
            // what an earlier layer set.
            bone.position = node.Get("at", bone.position);
            bone.euler = node.Get("rot", bone.euler);
            if (const auto parent = node.Find("parent")) {
                bone.parent = IndexOf(parent->As<std::string>());
                // Catches unknown names as well as later bones. MergeShapes and BuildModel both
                // look up a parent's result by index while they go through the bones once, so
                // parents must come first.
                if (bone.parent >= index) parent->Fail("must name an earlier bone");
            }
            if (const auto twin = node.Find("mirror")) twins[index] = Ensure(twin->As<std::string>());
        }
        const std::vector<Shape> shapes = ShapesOf(node);
        // Looked up anew, because Ensure may have added a twin and so moved the bones in memory.
        ModelBone& bone = model.bones[index];
        std::ranges::copy(shapes, std::back_inserter(bone.shapes));
        // Twins are remembered between layers: a later layer that adds shapes to ArmL adds them to
        // ArmR without naming the mirror again. Only this layer's shapes are mirrored, since the
        // twin already has the earlier ones.
        if (!twins.contains(index)) return;

        ModelBone& twin = model.bones[twins[index]];
        // A twin hangs from its parent's twin if there is one, so a hand on ArmL is mirrored onto
        // ArmR; otherwise both share the parent, as two arms share a body.
        twin.parent = twins.contains(bone.parent) ? twins[bone.parent] : bone.parent;
        if (twins[index] == index || twin.parent >= twins[index]) node.Fail("its mirror must be a new bone");
        twin.position = bone.position * Vec3{-1, 1, 1};
        twin.euler = MirroredEuler(bone.euler, 0);
        for (const Shape& shape : shapes) twin.shapes.push_back(Mirrored(shape, 0));
    }

    void MergeShapes() {
        std::vector<Mat4> poses;
        for (ModelBone& bone : model.bones) {
            const Mat4 local = Compose(bone.position, Euler(bone.euler), Vec3{1});
            // Parents come first, so the parent's pose in the model is already in the list.
            poses.push_back(poses.empty() ? local : poses[bone.parent] * local);
            std::map<std::string, MeshBuilder> builders;
            for (const Shape& shape : bone.shapes) builders[shape.slot].Add(shape);
            for (auto& [slot, builder] : builders) {
                // Keeps a colour given under "slots", and makes a slot that only shapes mention
                // white.
                if (!slot.empty()) model.slots.try_emplace(slot, kWhite);
                bone.parts.push_back({slot, builder.Build()});
                model.bounds.Include(bone.parts.back().mesh->bounds.Transformed(poses.back()));
            }
        }
    }

    ModelData model;
    Palette palette;
    std::map<int, int> twins;
};

} // namespace

const ModelData& Models::Get(std::string_view name) {
    auto& entries = Local<Library>().entries;
    const auto found = entries.find(name);
    if (found == entries.end()) throw ContentError("models/: there is no model named \"" + std::string(name) + "\"");
    Entry& entry = found->second;
    if (entry.model) return *entry.model;
    // Reached only while there is no finished model, so a flag that is already set means that
    // reading this model has led back to it. Failing here stops an endless recursion.
    if (std::exchange(entry.beingRead, true)) entry.node.Fail("uses itself");
    try {
        return entry.model.emplace(ModelReader().Read(entry));
    } catch (...) {
        // Without this, asking again after a failed read would report that the model uses itself
        // instead of the real problem.
        entry.beingRead = false;
        throw;
    }
}

bool Models::Has(std::string_view name) { return Local<Library>().entries.contains(name); }

std::vector<std::string> Models::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Local<Library>().entries) names.push_back(name);
    return names;
}

void Models::AddFile(const ContentNode& file) { Local<Library>().Add(file); }
