#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/data/Interior.h"

/// A list of integers stored as one comma-separated text.
namespace PreferenceStoreExtension {
/// A piece that is no integer is logged and skipped.
std::vector<int> GetListInt(std::string_view key);
void SetListInt(std::string_view key, std::span<const int> values);
} // namespace PreferenceStoreExtension

/// One placed piece of furniture, as it is stored.
struct CraftHavenInfoProfile {
    /// Nothing for a text that is not a whole record of a known kind with finite numbers.
    static std::optional<CraftHavenInfoProfile> Parse(std::string_view text);
    /// As "7,chair_1,2.5:0:-3.5,0:90:0,1:1:1", every number rounded to hundredths.
    std::string ToJon() const;

    int Key = 0;
    Interior Type = Interior::none;
    Vec3 position;
    /// Euler angles.
    Vec3 rotation;
    Vec3 scale{1};
};

/// The furniture placed in Craft Haven. A record that cannot be read is left out, and left in the store.
class CraftHavenProfiler {
public:
    static constexpr std::string_view CHKey = "CHKey";

    /// A piece placed during a visit.
    struct ItemBag {
        Interior type;
        const SceneObject& object;
    };

    CraftHavenProfiler();

    const std::vector<CraftHavenInfoProfile>& GetCraftHavenProfile() const { return _craftHavenInfoProfiles; }
    /// Stores a new record with the piece's pose, under a key that is not in use.
    CraftHavenInfoProfile AddKey(Interior type, const SceneObject& piece);
    void AddKeys(std::span<const ItemBag> pieces);
    /// Stores the piece's present pose in the record that it already has.
    void EditKey(int key, const SceneObject& piece);
    void Save();
    /// Forgets the keys; the store changes with the next save.
    void ClearAllKey() { keys.clear(); }

private:
    void SaveKeys();

    std::vector<int> keys;
    std::vector<CraftHavenInfoProfile> _craftHavenInfoProfiles;
};
