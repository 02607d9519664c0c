// The game's files. Both folders lie beside the program: content/ is written by hand, and assets/
// is made by the build (fonts, flags, sound).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Faults.h"
#include "engine/base/Math.h"

/// A file that is missing or wrong. The message names the file, the field and the reason.
struct ContentError : FatalError {
    using FatalError::FatalError;
};

/// One value of a JSON content file. Every read checks what it finds and throws ContentError.
class ContentNode {
public:
    /// Reads a file below content/, such as "tables/shop.json".
    static ContentNode Load(std::string_view file);
    /// Reads JSON text; `file` is what error messages call it.
    static ContentNode Parse(std::string_view text, std::string_view file);

    ContentNode operator[](std::string_view key) const;
    /// A member that may be left out.
    std::optional<ContentNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// The elements of a list.
    std::vector<ContentNode> Items() const;
    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    bool IsText() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    /// Reads a bool, int, float, std::string, Vec2 or Vec3 (a list of numbers), Color ("#RRGGBB" or
    /// "#RRGGBBAA") or the name of a member of an enumeration.
    template <class T> T As() const {
        if constexpr (std::is_enum_v<T>) {
            return Named<T>(As<std::string>());
        } else {
            T value{};
            Read(value);
            return value;
        }
    }
    /// A number that must lie between the two, both included.
    template <class T> T Within(T low, T high) const {
        const T value = As<T>();
        if (value < low || value > high) FailRange(low, high);
        return value;
    }
    template <class T> std::vector<T> AsList() const {
        std::vector<T> values;
        for (const ContentNode& item : Items()) values.push_back(item.As<T>());
        return values;
    }
    /// The member `key`, or `fallback` where it is left out.
    template <class T> T Get(std::string_view key, T fallback) const {
        const std::optional<ContentNode> member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// The member of an enumeration that `name`, often this node's key, stands for.
    template <class E> E Named(std::string_view name) const {
        const std::optional<E> value = ParseEnum<E>(name);
        if (!value) Fail("\"" + std::string(name) + "\" is not a known name");
        return *value;
    }

    /// Refuses this value.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Place;
    explicit ContentNode(std::shared_ptr<const Place> place) : place(std::move(place)) {}

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(std::string& value) const;
    void Read(Vec2& value) const;
    void Read(Vec3& value) const;
    void Read(Color& value) const;
    [[noreturn]] void FailRange(double low, double high) const;

    std::shared_ptr<const Place> place;
};

namespace Content {
/// Where a file of content/ is.
std::string Path(std::string_view file);
/// Where a file of assets/ is.
std::string AssetPath(std::string_view file);
/// The bytes of the file at a full path.
std::string ReadFile(const std::string& path);
/// The files below a folder of content/, sorted, each named as Path and ContentNode::Load expect.
std::vector<std::string> List(std::string_view folder);
} // namespace Content
