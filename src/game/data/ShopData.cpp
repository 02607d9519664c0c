/*
 * Builds the outfit shop's item lists from a table with one list per slot, and looks a slot's list
 * up for callers. An item's id equals its position in its list, so the id serves as an index, and
 * the first item is the one everyone starts with.
 */
#include "game/data/ShopData.h"

#include "engine/base/Log.h"
#include "game/player/OutfitIcon.h"

namespace {
constexpr int kHighestAmount = 1'000'000;
}

ShopData::ShopData(const ContentNode& table) {
    for (const auto& [slot, list] : table.Members()) {
        const auto type = list.Named<AccessoryType>(slot);
        std::vector<ShopUnitData>& rows = shopdata[type];
        for (const ContentNode& row : list.Items()) {
            // A row's number picks its model, and is what the wardrobe stores.
            const int id = int(rows.size());
            // The range holds a single number, so the third row must say 2. Inserting or removing
            // a row in the middle therefore fails on loading until the later ids are changed.
            rows.push_back({.ID = row["id"].Within(id, id),
                            .Name = row.Get<std::string>("name", ""),
                            .Icon = OutfitIcon(type, id),
                            .Color = row.Get("color", kWhite),
                            .IsAds = row.Get("ads", false),
                            .Price = row["price"].Within(0, kHighestAmount),
                            .CupPoint = row["cups"].Within(0, kHighestAmount)});
        }
        if (rows.empty()) list.Fail("needs at least the item that everyone starts with");
    }
}

const std::vector<ShopUnitData>* ShopData::GetShopData(AccessoryType type) const {
    const auto rows = shopdata.find(type);
    // The pointer leads into the map, so it must not outlive this ShopData.
    if (rows != shopdata.end()) return &rows->second;
    Log::Error("Data shop not found {0}", EnumName(type));
    return nullptr;
}
