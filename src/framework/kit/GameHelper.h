// Small helpers that the game's rules share: remapping numbers, trimming texts, shuffling lists and
// writing lists as JSON.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Content.h"
#include "engine/base/Random.h"

namespace Quoril::Core::Runtime::GameHelper {

/// The top-level object of a list written as JSON: {"Items": [...]}.
template <class T> struct Wrapper { std::vector<T> Items; };

/// Maps `value` from the range from1..to1 onto from2..to2, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
}

/// `source` without `value` at its end, if it ends so.
std::string TrimEnd(std::string_view source, std::string_view value);

/// Shuffles in place with the game's generator and gives the list back. It draws once more than
/// the list is long, so that runs with the same seed stay the same.
template <class T> std::vector<T>& MixElementList(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0;; ++i) {
        const int j = Random::Range(0, count);
        if (i >= count) break;
        std::swap(list[std::size_t(i)], list[std::size_t(j)]);
    }
    return list;
}
inline std::vector<std::string>& MixStringList(std::vector<std::string>& list) { return MixElementList(list); }
/// Shuffles both, then pairs them up as "prefix suffix", as many as there are prefixes. Without
/// enough suffixes the missing ones count as empty.
std::vector<std::string> MixTwoListString(std::vector<std::string>& prefixes, std::vector<std::string>& suffixes);

namespace Detail {
std::string WrapItems(const std::vector<std::string>& itemTexts, bool prettyPrint);
std::string ToJsonText(int value);
std::string ToJsonText(float value);
std::string ToJsonText(bool value);
std::string ToJsonText(std::string_view value);
template <class T> std::string ItemText(const T& item) {
    if constexpr (requires { item.ToJsonText(); }) {
        return item.ToJsonText();
    } else {
        return ToJsonText(item);
    }
}
} // namespace Detail

/// {"Items": [...]}. An item type of the game's own gives its text with `ToJsonText()`.
template <class T> std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const T& item : list) texts.push_back(Detail::ItemText(item));
    return Detail::WrapItems(texts, prettyPrint);
}

/// The items of a text that ToJson wrote; none for empty text. An item type of the game's own reads
/// itself with `static T FromContent(const ContentNode&)`. Text that does not parse throws ContentError.
template <class T> std::vector<T> FromJson(std::string_view json) {
    if (json.empty()) return {};
    const ContentNode root = ContentNode::Parse(json, "list");
    std::vector<T> items;
    for (const ContentNode& item : root["Items"].Items()) {
        if constexpr (requires { T::FromContent(item); }) {
            items.push_back(T::FromContent(item));
        } else {
            items.push_back(item.As<T>());
        }
    }
    return items;
}

} // namespace Quoril::Core::Runtime::GameHelper

namespace GameHelper = Quoril::Core::Runtime::GameHelper;
