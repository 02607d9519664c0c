#pragma once

#include <map>
#include <vector>

#include "engine/base/Content.h"
#include "game/Forward.h"
#include "game/data/GameEnums.h"

/// One item of the outfit shop.
struct ShopUnitData {
    int ID = 0;
    std::string Name;
    TexturePtr Icon;
    ::Color Color;
    /// Had for a rewarded ad instead of gold.
    bool IsAds = false;
    int Price = 0;
    /// Cups that come with it.
    int CupPoint = 0;
};

/// What the outfit shop offers in each slot.
class ShopData {
public:
    ShopData() = default;
    explicit ShopData(const ContentNode& table);

    /// Null, with a log line, for a slot that the table lacks.
    const std::vector<ShopUnitData>* GetShopData(AccessoryType type) const;

    std::map<AccessoryType, std::vector<ShopUnitData>> shopdata;
};
