/*
 * Holds text helpers: trimming an ending, pairing two lists into names, and building JSON text
 * from values or from items already in JSON form.
 */
#include "framework/kit/GameHelper.h"

#include <nlohmann/json.hpp>

namespace Quoril::Core::Runtime::GameHelper {

std::string TrimEnd(std::string_view source, std::string_view value) {
    // Removes the ending once only: "a.b.b" without ".b" gives "a.b".
    if (value.empty() || !source.ends_with(value)) return std::string(source);
    return std::string(source.substr(0, source.size() - value.size()));
}

std::vector<std::string> MixTwoListString(std::vector<std::string>& prefixes, std::vector<std::string>& suffixes) {
    MixStringList(prefixes);
    MixStringList(suffixes);
    std::vector<std::string> names;
    names.reserve(prefixes.size());
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        // The prefixes set the count: surplus suffixes are ignored, and a prefix without a partner
        // still gets the space.
        names.push_back(prefixes[i] + " " + (i < suffixes.size() ? suffixes[i] : std::string{}));
    }
    return names;
}

namespace Detail {

std::string WrapItems(const std::vector<std::string>& itemTexts, bool prettyPrint) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    // Parsing nests each item as JSON instead of a quoted string; malformed text throws. The
    // ordered type keeps the keys in their given order.
    for (const std::string& text : itemTexts) items.push_back(nlohmann::ordered_json::parse(text));
    const nlohmann::ordered_json root{{"Items", items}};
    // An indent of -1 puts everything on one line.
    return root.dump(prettyPrint ? 4 : -1);
}

std::string ToJsonText(int value) { return nlohmann::json(value).dump(); }
std::string ToJsonText(float value) { return nlohmann::json(value).dump(); }
std::string ToJsonText(bool value) { return nlohmann::json(value).dump(); }
std::string ToJsonText(std::string_view value) { return nlohmann::json(std::string(value)).dump(); }

} // namespace Detail

} // namespace Quoril::Core::Runtime::GameHelper
