/*
 * Finds and reads the game's files and checks the JSON in them. Load parses a file into one shared
 * document, and each ContentNode points at a value in it through a Place, which links to the Place
 * above. The typed reads test a value before they convert it and end in Fail if it does not fit.
 * Fail follows the links up to the root, so that its ContentError can name both file and field.
 */
#include "engine/base/Content.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

using Json = nlohmann::ordered_json;

namespace {
const std::filesystem::path& ProgramFolder() {
    // Linux links /proc/self/exe to the running program, so the folders are found from any working
    // directory. The link is read once, on the first call.
    static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}
} // namespace

std::string Content::Path(std::string_view file) { return ProgramFolder() / "content" / file; }
std::string Content::AssetPath(std::string_view file) { return ProgramFolder() / "assets" / file; }

std::string Content::ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{} cannot be read. Restore it, or run \"make build\" again.", path));
    std::ostringstream bytes;
    // An empty file sets the failbit of `bytes` here, but the result is still an empty string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Content::List(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code missing;
    // With an error code the constructor does not throw, so a folder that is not there gives an
    // empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(folder), missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(ProgramFolder() / "content"));
    }
    // Directories are walked in no fixed order; sorting makes the list the same on every machine.
    std::ranges::sort(files);
    return files;
}

// Where a node stands in its document: its value and the way up to the root. It owns its parent,
// so the way stays whole after the parent's node is gone.
struct ContentNode::Place {
    /// Keeps the whole document alive.
    std::shared_ptr<const Json> value;
    // Null at the root, which is where Fail stops climbing.
    std::shared_ptr<const Place> parent;
    /// The file's name at the root; below it ".key" or "[index]".
    std::string step;

    static ContentNode Below(const std::shared_ptr<const Place>& parent, const Json& value, std::string step) {
        // This shared_ptr points at `value` but shares ownership of the whole document, so no JSON
        // is copied. `value` must therefore lie inside the parent's document.
        return ContentNode(std::make_shared<Place>(Place{{parent->value, &value}, parent, std::move(step)}));
    }
};

ContentNode ContentNode::Load(std::string_view file) {
    return Parse(Content::ReadFile(Content::Path(file)), fmt::format("content/{}", file));
}

ContentNode ContentNode::Parse(std::string_view text, std::string_view file) {
    try {
        auto document = std::make_shared<const Json>(Json::parse(text));
        return ContentNode(std::make_shared<Place>(Place{std::move(document), nullptr, std::string(file)}));
    } catch (const Json::exception& error) {
        // The library's messages open with a bracketed tag, which is cut off at the first space.
        // Without a space, find gives npos, and npos + 1 is 0, which keeps the whole message.
        const std::string_view reason = error.what();
        throw ContentError(
            fmt::format("{}: {}. Correct or restore the file.", file, reason.substr(reason.find(' ') + 1)));
    }
}

void ContentNode::Fail(std::string_view reason) const {
    std::string field;
    const Place* at = place.get();
    // Each step goes in front of those below it: "[2]", then ".items", make ".items[2]", which
    // loses its leading dot afterwards. The loop ends at the root, whose step is the file's name.
    for (; at->parent; at = at->parent.get()) field.insert(0, at->step);
    if (field.starts_with('.')) field.erase(0, 1);
    throw ContentError(
        fmt::format("{}: {}{}{}. Correct or restore the file.", at->step, field, field.empty() ? "" : ": ", reason));
}

void ContentNode::FailRange(double low, double high) const {
    Fail(fmt::format("must be from {:g} to {:g}", low, high));
}

bool ContentNode::IsText() const { return place->value->is_string(); }
bool ContentNode::IsNumber() const { return place->value->is_number(); }
bool ContentNode::IsList() const { return place->value->is_array(); }
bool ContentNode::IsObject() const { return place->value->is_object(); }

std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("must be an object");
    const auto member = place->value->find(std::string(key));
    // Only an absent key counts as left out. A member that is null is found, and fails later if it
    // is read as a type.
    if (member == place->value->end()) return std::nullopt;
    return Place::Below(place, *member, "." + std::string(key));
}

ContentNode ContentNode::operator[](std::string_view key) const {
    std::optional<ContentNode> member = Find(key);
    // Fail never returns, so `member` holds a node below. The error names the object that lacks
    // the key.
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *std::move(member);
}

std::vector<ContentNode> ContentNode::Items() const {
    if (!IsList()) Fail("must be a list");
    std::vector<ContentNode> items;
    // The list's size before the push is the item's index, counted from 0.
    for (const Json& item : *place->value)
        items.push_back(Place::Below(place, item, fmt::format("[{}]", items.size())));
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, ContentNode>> members;
    for (const auto& [key, value] : place->value->items())
        members.emplace_back(key, Place::Below(place, value, "." + key));
    return members;
}

void ContentNode::Read(bool& value) const {
    if (!place->value->is_boolean()) Fail("must be true or false");
    value = place->value->get<bool>();
}

void ContentNode::Read(int& value) const {
    if (!place->value->is_number_integer()) Fail("must be a whole number");
    // Compared as a double, because get<int> would silently cut a larger number down. The range is
    // thus -2147483647 to 2147483647.
    if (std::abs(place->value->get<double>()) > std::numeric_limits<int>::max()) Fail("is too large");
    value = place->value->get<int>();
}

void ContentNode::Read(float& value) const {
    if (!IsNumber()) Fail("must be a number");
    // A number such as 1e39 fits a double but not a float, and converting it would be undefined.
    if (std::abs(place->value->get<double>()) > std::numeric_limits<float>::max()) Fail("is too large");
    value = place->value->get<float>();
}

void ContentNode::Read(std::string& value) const {
    if (!IsText()) Fail("must be a text");
    value = place->value->get<std::string>();
}

void ContentNode::Read(Vec2& value) const {
    // The length is settled here, so the indices below exist; AsList then checks each element and
    // names its index on failure.
    if (!IsList() || place->value->size() != 2) Fail("must be a list of two numbers");
    const std::vector<float> numbers = AsList<float>();
    value = {numbers[0], numbers[1]};
}

void ContentNode::Read(Vec3& value) const {
    if (!IsList() || place->value->size() != 3) Fail("must be a list of three numbers");
    const std::vector<float> numbers = AsList<float>();
    value = {numbers[0], numbers[1], numbers[2]};
}

void ContentNode::Read(Color& value) const {
    // A value that is no text and a text that is no color end in the same message.
    const std::optional<Color> color = IsText() ? Color::Parse(As<std::string>()) : std::nullopt;
    if (!color) Fail("must be a color such as \"#FF8800\"");
    value = *color;
}
