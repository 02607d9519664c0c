/*
 * Turns the country table into flag rows and a lookup from country name to texture. The
 * constructor finds each two-letter code among the device's countries, then calls GetData to index
 * the rows. The index is keyed by the device's name for the country, not by the table's key, so
 * callers must pass the device's spelling.
 */
#include "game/data/FlagDataCollection.h"

#include "engine/platform/Device.h"
#include "engine/render/Texture.h"

FlagDataCollection::FlagDataCollection(const ContentNode& table)
    : whiteFlag(Texture::Painted(4, 3, [](Vec2) { return kWhite; })) {
    const std::vector<Country>& countries = Device::Countries();
    for (const auto& [name, code] : table.Members()) {
        const auto country = std::ranges::find(countries, code.As<std::string>(), &Country::code);
        if (country == countries.end()) code.Fail("is no country's code");
        // FlagID is the row's position, taken before the push: the first row gets 0, the second 1.
        rawFlagData.rawFlags.push_back({int(rawFlagData.rawFlags.size()), code.Named<FlagType>(name), country->name,
                                        Texture::Load(country->FlagPath())});
    }
    if (rawFlagData.rawFlags.empty()) table.Fail("needs at least one country");
    GetData();
}

void FlagDataCollection::GetData() {
    FlagDictionary.clear();
    // emplace keeps the first entry when two rows share a name.
    for (const RawFlag& row : rawFlagData.rawFlags) FlagDictionary.emplace(row.FlagName, row.Flag);
}

TexturePtr FlagDataCollection::GetCountryFlag(const std::string& name) const {
    const auto flag = FlagDictionary.find(name);
    return flag == FlagDictionary.end() ? whiteFlag : flag->second;
}
