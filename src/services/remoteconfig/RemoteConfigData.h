#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class ContentNode;

namespace Quoril::RemoteConfig {

enum class RemoteConfigType { BOOL, INT, STRING };

/// These two ignore whitespace around the value, and the case of letters.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

struct RemoteConfigEntry {
    std::string key;
    RemoteConfigType type = RemoteConfigType::BOOL;
    std::string defaultValue;
    /// The current value as text.
    std::string value;

    bool IsValidDefaultValue() const;
    void SetValue(bool state) { value = state ? "True" : "False"; }
    void SetValue(int number) { value = std::to_string(number); }
    void SetValue(const std::string& text) { value = text; }
    void SetValue(const char* text) { value = text; }
};

/// The remote parameters, their defaults and their current values.
struct RemoteConfigData {
    using Value = std::variant<bool, int, std::string>;

    /// Refuses a list that is not valid.
    static RemoteConfigData Read(const ContentNode& node);
    /// The asset has no shared copy of its own: it is reached through RemoteConfigManager. Both give none.
    static RemoteConfigData* Instance() { return nullptr; }
    static RemoteConfigData* GetInstance() { return Instance(); }
    /// `message` names the first entry that is blank, does not parse or repeats a key.
    static bool IsValidRemoteConfigList(const std::vector<RemoteConfigEntry>& list, std::string& message);

    /// Rebuilds RemoteConfigDict from the defaults that parse.
    void SetDefaultValue();
    /// Sets both the entry's text and its value in RemoteConfigDict.
    void Set(RemoteConfigEntry& entry, Value value);

    /// Whether to fetch at all.
    bool isGetRemoteConfig = false;
    std::vector<RemoteConfigEntry> RemoteConfigList;
    std::map<std::string, Value> RemoteConfigDict;
};

} // namespace Quoril::RemoteConfig

using Quoril::RemoteConfig::RemoteConfigData;
using Quoril::RemoteConfig::RemoteConfigEntry;
using Quoril::RemoteConfig::RemoteConfigType;
