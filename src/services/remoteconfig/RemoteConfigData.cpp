/*
 * Reads the list of remote parameters, checks it and turns its default texts into typed values.
 * Read gives only the list; RemoteConfigDict stays empty until SetDefaultValue fills it. Set then
 * changes an entry's text and its typed value together. The same parsers serve the defaults and
 * the values LocalRemoteConfig fetches.
 */
#include "services/remoteconfig/RemoteConfigData.h"

#include <fmt/core.h>

#include <charconv>
#include <set>

#include "engine/base/Content.h"
#include "framework/core/Extensions.h"

namespace Quoril::RemoteConfig {
namespace {

using StringExtension::IsNullOrWhitespace;
using StringExtension::Trim;

// Gives nothing when the text does not parse as the entry's type. A string always has a value,
// without the whitespace around it.
std::optional<RemoteConfigData::Value> DefaultOf(const RemoteConfigEntry& entry) {
    switch (entry.type) {
    case RemoteConfigType::BOOL: return ParseBool(entry.defaultValue);
    case RemoteConfigType::INT: return ParseInt(entry.defaultValue);
    default: return std::string(Trim(entry.defaultValue));
    }
}

} // namespace

std::optional<bool> ParseBool(std::string_view text) {
    std::string word(Trim(text));
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // for letters outside ASCII.
    for (char& letter : word) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is removed here. "+5" gives 5, while
    // "+-5" is left whole and "++5" becomes "+5", both of which are then refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // Requires the whole text to be used, so "12abc" is refused, as are an empty text and a number
    // too large for an int.
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

bool RemoteConfigEntry::IsValidDefaultValue() const { return DefaultOf(*this).has_value(); }

RemoteConfigData RemoteConfigData::Read(const ContentNode& node) {
    RemoteConfigData data{.isGetRemoteConfig = node["isGetRemoteConfig"].As<bool>()};
    const ContentNode list = node["RemoteConfigList"];
    for (const ContentNode& item : list.Items()) {
        data.RemoteConfigList.push_back({item["key"].As<std::string>(), item["type"].As<RemoteConfigType>(),
                                         item["defaultValue"].As<std::string>()});
    }
    if (std::string message; !IsValidRemoteConfigList(data.RemoteConfigList, message)) list.Fail(message);
    return data;
}

bool RemoteConfigData::IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message) {
    // Every entry that passes adds one key, so the size of this set is also the index, from zero,
    // of the entry being checked: a repeated key in the third entry is reported as element 2.
    std::set<std::string> keys;
    message.clear();
    for (const RemoteConfigEntry& entry : list) {
        if (IsNullOrWhitespace(entry.key) || IsNullOrWhitespace(entry.defaultValue)) {
            message = fmt::format("element {0} : name or default value MUST NOT EMPTY", keys.size());
        } else if (!entry.IsValidDefaultValue()) {
            message = fmt::format("element {0} : default value IS INVALID", keys.size());
        } else if (!keys.insert(entry.key).second) {
            message = fmt::format("element {0} : Key is already existed", keys.size());
        }
        if (!message.empty()) return false;
    }
    return true;
}

void RemoteConfigData::SetDefaultValue() {
    RemoteConfigDict.clear();
    for (RemoteConfigEntry& entry : RemoteConfigList) {
        const std::optional<Value> value = DefaultOf(entry);
        // The first entry of a repeated key wins. An entry whose default does not parse gets no
        // value at all, though a list that IsValidRemoteConfigList accepts has neither case.
        if (value && !RemoteConfigDict.contains(entry.key)) Set(entry, *value);
    }
}

void RemoteConfigData::Set(RemoteConfigEntry& entry, Value value) {
    // The type held picks the SetValue overload: true is written as "True", 5 as "5". This must
    // come before the value is moved from below.
    std::visit([&](const auto& typed) { entry.SetValue(typed); }, value);
    RemoteConfigDict[entry.key] = std::move(value);
}

} // namespace Quoril::RemoteConfig
