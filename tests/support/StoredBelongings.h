// What a save file on disk holds that was paid for, read straight from the file: what a kill at this moment
// would leave to the next launch.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Content.h"

namespace StoredBelongings {

/// What the prison's clothes shop asks for its items, by id; the last one is given for an ad.
inline constexpr int kPrisonPrices[] = {100, 200, 300};
/// The prison item states that mean the item is the player's: worn, or bought and taken off.
inline constexpr int kPrisonOwned[] = {3, 4};

inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != text.npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

/// What everything costs, from the shop tables.
struct Prices {
    Prices() {
        for (const auto& [slot, rows] : ContentNode::Load("tables/shop.json").Members()) {
            slots.push_back(slot);
            for (const ContentNode& row : rows.Items()) {
                if (row.Get("ads", false) || row["price"].As<int>() == 0) continue;
                const std::string id = slot + "_" + std::to_string(row["id"].As<int>());
                outfits[id] = row["price"].As<int>();
                forSale.push_back(id);
            }
        }
        for (const ContentNode& row : ContentNode::Load("tables/craft_haven.json")["items"].Items()) {
            furniture[row["Id"].As<int>()] = row["Gold"].As<int>();
            byKind[row["Interior"].As<std::string>()] = row["Gold"].As<int>();
        }
    }

    std::vector<std::string> slots;
    /// The outfits that gold buys, as "Hat_3".
    std::vector<std::string> forSale;
    std::map<std::string, int> outfits;
    /// By shop id.
    std::map<int, int> furniture;
    /// By kind of furniture.
    std::map<std::string, int> byKind;
};

struct Belongings {
    int gold = 0;
    std::set<std::string> outfits;
    std::map<int, std::string> placed;
    std::set<int> prisonItems;
    /// The gold, and the price of everything that gold buys and the player has.
    long worth = 0;
    /// Whatever in the file cannot be what the game meant.
    std::vector<std::string> damage;
};

/// Every row of the file; texts stay texts, numbers become their decimal text.
inline std::map<std::string, std::string> Rows(const std::string& file) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = value ? value : "";
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

inline Belongings Read(const std::string& file, const Prices& prices) {
    const std::map<std::string, std::string> rows = Rows(file);
    const auto get = [&](const std::string& key) -> const std::string* {
        const auto row = rows.find(key);
        return row == rows.end() ? nullptr : &row->second;
    };
    const auto number = [&](const std::string& key, int fallback) {
        const std::string* text = get(key);
        return text ? std::atoi(text->c_str()) : fallback;
    };
    Belongings found;
    found.gold = number("gold", 0);
    found.worth = found.gold;
    for (const std::string& slot : prices.slots) {
        const std::string* text = get(slot);
        if (!text) continue;
        for (const ContentNode& unit : ContentNode::Parse(*text, slot).Items()) {
            if (!unit["IsPurchased"].As<bool>()) continue;
            const std::string id = slot + "_" + std::to_string(unit["ID"].As<int>());
            found.outfits.insert(id);
            if (prices.outfits.contains(id)) found.worth += prices.outfits.at(id);
        }
    }
    for (const auto& [id, price] : prices.furniture) {
        const std::string key = "quantity_" + std::to_string(id);
        // A piece of each kind comes with the town.
        const int pieces = number(key, 1);
        if (pieces < 0) found.damage.push_back(key + " is below zero");
        found.worth += long(pieces) * price;
    }
    const std::string* keys = get("CHKey");
    for (const std::string& key : keys && !keys->empty() ? Split(*keys, ',') : std::vector<std::string>{}) {
        const std::string* record = get("CH" + key);
        const std::vector<std::string> fields = Split(record ? *record : "", ',');
        if (fields.size() != 5 || fields[0] != key || !prices.byKind.contains(fields[1])) {
            found.damage.push_back("CH" + key + " holds \"" + (record ? *record : "nothing") + "\"");
            continue;
        }
        found.placed[std::stoi(key)] = fields[1];
        found.worth += prices.byKind.at(fields[1]);
    }
    for (int id = 0; id < int(std::size(kPrisonPrices)); ++id) {
        if (std::ranges::count(kPrisonOwned, number("type_" + std::to_string(id), 0)) == 0) continue;
        found.prisonItems.insert(id);
        found.worth += kPrisonPrices[id];
    }
    return found;
}

/// Nothing that `before` held has gone from `after`, and no gold went without what it paid for.
inline testing::AssertionResult NothingLost(const Belongings& before, const Belongings& after) {
    if (!after.damage.empty()) return testing::AssertionFailure() << after.damage.front();
    if (after.worth < before.worth) {
        return testing::AssertionFailure() << "worth fell from " << before.worth << " to " << after.worth << " (gold "
                                           << before.gold << " to " << after.gold << ")";
    }
    if (!std::ranges::includes(after.outfits, before.outfits)) return testing::AssertionFailure() << "an outfit went";
    if (!std::ranges::includes(after.prisonItems, before.prisonItems)) {
        return testing::AssertionFailure() << "a prison item went";
    }
    for (const auto& [key, kind] : before.placed) {
        if (!after.placed.contains(key) || after.placed.at(key) != kind) {
            return testing::AssertionFailure() << "the " << kind << " placed as CH" << key << " went";
        }
    }
    return testing::AssertionSuccess();
}

} // namespace StoredBelongings
