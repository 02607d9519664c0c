/*
 * Keeps the furniture of Craft Haven in the preference store, as one list of keys and one text
 * record per piece. The constructor reads the list and then each record; adding or editing a piece
 * writes its record straight away. Keys and records are held apart in memory, because a key whose
 * record cannot be read must stay taken. AddKeys and Save flush the store, while AddKey and
 * EditKey leave that to the caller.
 */
#include "game/profiles/CraftHavenProfiler.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/profiles/StoredValues.h"

namespace {

// Always gives at least one piece and keeps empty ones: "1,,2" gives "1", "" and "2", and an empty
// text gives one empty piece. The pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12a" and an empty text fail. The last test is for
    // floats, as from_chars also reads "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<Vec3> ParseVector(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() != 3) return std::nullopt;
    const auto x = ParseNumber<float>(parts[0]), y = ParseNumber<float>(parts[1]), z = ParseNumber<float>(parts[2]);
    return x && y && z ? std::optional(Vec3{*x, *y, *z}) : std::nullopt;
}

Interior ParseKind(std::string_view text) {
    const std::optional<int> number = ParseNumber<int>(text);
    // A kind may be stored as a number or as a name. The range is checked before the cast, so no
    // number outside the enum gets through; anything else is tried as a name.
    if (number && *number > 0 && *number <= int(kLastInterior)) return Interior(*number);
    return ParseEnum<Interior>(text).value_or(Interior::none);
}

std::string FormatVector(Vec3 v) {
    // Adding zero turns a negative zero into a plain one.
    const auto rounded = [](float value) { return double(std::nearbyint(value * 100)) / 100 + 0.0; };
    return fmt::format("{:.15g}:{:.15g}:{:.15g}", rounded(v.x), rounded(v.y), rounded(v.z));
}

// Key 7 is stored under "CH7".
std::string RecordKey(int key) { return fmt::format("CH{0}", key); }

void Store(const CraftHavenInfoProfile& record) { Prefs::SetString(RecordKey(record.Key), record.ToJon()); }

CraftHavenInfoProfile RecordOf(int key, Interior type, const SceneObject& piece) {
    return {key, type, piece.Position(), piece.EulerAngles(), piece.LocalScale()};
}

} // namespace

std::vector<int> PreferenceStoreExtension::GetListInt(std::string_view key) {
    std::vector<int> values;
    const std::string text = Prefs::GetString(key);
    // Without this, Split would return one empty piece and an error would be logged for a list
    // that is merely empty.
    if (text.empty()) return values;
    for (const std::string_view piece : Split(text, ',')) {
        if (const std::optional<int> value = ParseNumber<int>(piece)) {
            values.push_back(*value);
        } else {
            Log::Error("GetListInt error : parse to int failed : {}", piece);
        }
    }
    return values;
}

void PreferenceStoreExtension::SetListInt(std::string_view key, std::span<const int> values) {
    Prefs::SetString(key, fmt::format("{}", fmt::join(values, ",")));
}

std::optional<CraftHavenInfoProfile> CraftHavenInfoProfile::Parse(std::string_view text) {
    Log::Info(text);
    const std::vector<std::string_view> fields = Split(text, ',');
    // Key, kind, position, rotation and scale. Inside a vector the separator is a colon, so commas
    // divide only the fields.
    if (fields.size() != 5) return std::nullopt;
    const std::optional<int> key = ParseNumber<int>(fields[0]);
    const Interior type = ParseKind(fields[1]);
    const auto position = ParseVector(fields[2]), rotation = ParseVector(fields[3]), scale = ParseVector(fields[4]);
    if (!key || type == Interior::none || !position || !rotation || !scale) return std::nullopt;
    return CraftHavenInfoProfile{*key, type, *position, *rotation, *scale};
}

std::string CraftHavenInfoProfile::ToJon() const {
    return fmt::format("{0},{1},{2},{3},{4}", Key, EnumName(Type), FormatVector(position), FormatVector(rotation),
                       FormatVector(scale));
}

CraftHavenProfiler::CraftHavenProfiler() {
    std::set<int> seen;
    for (const int key : PreferenceStoreExtension::GetListInt(CHKey)) {
        // A repeated key would load the same piece twice: "3,5,3" is read as 3 and 5.
        if (!seen.insert(key).second) continue;
        // Kept even if the record turns out unreadable, so that AddKey does not hand the key out
        // again and SaveKeys still lists it.
        keys.push_back(key);
        std::optional<CraftHavenInfoProfile> record = CraftHavenInfoProfile::Parse(Prefs::GetString(RecordKey(key)));
        if (!record) {
            Log::Warning("The stored furniture \"{}\" cannot be read, and is left out.", RecordKey(key));
            continue;
        }
        // Saved under any other key, it would replace another piece.
        record->Key = key;
        _craftHavenInfoProfiles.push_back(*record);
    }
}

CraftHavenInfoProfile CraftHavenProfiler::AddKey(Interior type, const SceneObject& piece) {
    // The count is only a first guess. With keys 0, 1 and 3 the search starts at 3, finds it taken
    // and goes on to 4.
    int key = int(keys.size());
    // A record whose key has dropped out of a damaged list is not written over either.
    while (std::ranges::count(keys, key) > 0 || Prefs::HasKey(RecordKey(key))) ++key;
    keys.push_back(key);
    // The record is stored before the list that names it.
    Store(_craftHavenInfoProfiles.emplace_back(RecordOf(key, type, piece)));
    SaveKeys();
    return _craftHavenInfoProfiles.back();
}

void CraftHavenProfiler::AddKeys(std::span<const ItemBag> pieces) {
    for (const ItemBag& piece : pieces) AddKey(piece.type, piece.object);
    // One flush covers the whole batch.
    Prefs::Flush();
}

void CraftHavenProfiler::EditKey(int key, const SceneObject& piece) {
    const auto record = std::ranges::find(_craftHavenInfoProfiles, key, &CraftHavenInfoProfile::Key);
    // An unknown key is ignored. The kind is kept from the old record, and memory and store are
    // updated together.
    if (record != _craftHavenInfoProfiles.end()) Store(*record = RecordOf(key, record->Type, piece));
}

void CraftHavenProfiler::SaveKeys() {
    const std::string stored = Prefs::GetString(CHKey);
    const auto isNumber = [](std::string_view piece) { return ParseNumber<int>(piece).has_value(); };
    // The constructor skips what is no number, so writing the list back would lose it: "3,x,5"
    // would become "3,5". Such a text is therefore handed over before it is overwritten.
    if (!stored.empty() && !std::ranges::all_of(Split(stored, ','), isNumber)) SetAsideUnreadable(CHKey);
    PreferenceStoreExtension::SetListInt(CHKey, keys);
}

void CraftHavenProfiler::Save() {
    SaveKeys();
    // Only records that could be read are here, so the text of an unreadable one is not touched.
    for (const CraftHavenInfoProfile& record : _craftHavenInfoProfiles) Store(record);
    Prefs::Flush();
}
