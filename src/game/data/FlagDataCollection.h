#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Content.h"
#include "game/Forward.h"
#include "game/data/FlagType.h"

struct RawFlag {
    int FlagID = 0;
    ::FlagType FlagType{};
    /// The country's English name, as the device reports its region.
    std::string FlagName;
    TexturePtr Flag;
};

struct RawFlagData {
    std::vector<RawFlag> rawFlags;
};

class FlagDataCollection {
public:
    explicit FlagDataCollection(const ContentNode& table);

    /// Fills FlagDictionary from the raw rows.
    void GetData();
    /// A white flag for a country that has none here.
    TexturePtr GetCountryFlag(const std::string& name) const;

    RawFlagData rawFlagData;
    std::map<std::string, TexturePtr> FlagDictionary;
    TexturePtr whiteFlag;
};
