/*
 * The wardrobe is built once from the shop's tables and the stored JSON, slot by slot, and
 * afterwards only the flags of its units change. Putting an item on takes three steps in a fixed
 * order: empty its slot, settle the Premium slot, then mark the target as worn. Each flag change
 * raises its events from the unit itself. Save writes every slot back, including stored items that
 * the shop does not offer.
 */
#include "game/profiles/ShopProfile.h"

#include <fmt/format.h>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/storage/Prefs.h"
#include "game/data/ShopData.h"
#include "game/events/GameEvents.h"
#include "game/profiles/StoredValues.h"

namespace {

/// The item that everyone starts with in each slot.
constexpr int kDefaultId = 0;

// Both flags are written under two spellings with the same value, so a reader of either spelling
// finds them. The doubled braces are literal ones for fmt.
std::string ToJson(const AccessoryUnit& unit) {
    return fmt::format(R"({{"ID":{0},"Type":{1},"isPurchased":{2},"isUsing":{3},"IsPurchased":{2},"IsUsing":{3}}})",
                       unit.ID, int(unit.Type), unit.IsPurchased(), unit.IsUsing());
}

// The capitalised spelling wins, the other one stands in for it, and a flag missing under both is
// false. The ID has no such default.
AccessoryUnit FromJson(AccessoryType type, const ContentNode& record) {
    return {type, record["ID"].As<int>(), record.Get("IsPurchased", record.Get("isPurchased", false)),
            record.Get("IsUsing", record.Get("isUsing", false))};
}

/// Every record that can be read; `isWhole` is cleared if anything could not.
std::vector<AccessoryUnit> ReadStored(AccessoryType type, bool& isWhole) {
    const auto attempt = [&](const auto& read) {
        try {
            read();
        } catch (const ContentError& error) {
            Log::Warning("A stored outfit is skipped: {}", error.what());
            isWhole = false;
        }
    };
    std::vector<AccessoryUnit> units;
    const std::string text = Prefs::GetString(EnumName(type));
    if (text.empty()) return units;
    // Two levels of attempt limit the loss: a bad record is skipped and the loop goes on, while a
    // text that does not parse gives no units. Either way isWhole is cleared.
    attempt([&] {
        for (const ContentNode& record : ContentNode::Parse(text, EnumName(type)).Items()) {
            attempt([&] { units.push_back(FromJson(type, record)); });
        }
    });
    return units;
}

template <class Test> AccessoryUnit* FindUnit(std::vector<AccessoryUnit>& units, Test test) {
    const auto unit = std::ranges::find_if(units, test);
    return unit == units.end() ? nullptr : &*unit;
}

} // namespace

// The slot's previous item is not taken off here; PurchaseProcess does that first, so that two
// units are not worn at once.
void AccessoryUnit::SetPurchased(bool value) {
    isPurchased = value;
    SetUsing(true);
    OnPurchased();
}

void AccessoryUnit::SetUsing(bool value) {
    isUsing = value;
    EventManager::Instance().Raise(OutFitChangeEvent(Type, ID));
    OnUsing();
}

// A type without a table gets no slot, so lookups for it return null and Save writes nothing under
// its name.
ShopProfile::ShopProfile(const ShopData& shopData) {
    for (const AccessoryType type : EnumValues<AccessoryType>()) {
        const std::vector<ShopUnitData>* rows = shopData.GetShopData(type);
        if (!rows) continue;
        std::vector<int> ids;
        for (const ShopUnitData& row : *rows) ids.push_back(row.ID);
        shopProfile.emplace(type, Load(type, ids));
    }
}

// Whatever was stored, the slot ends up with one unit for each row of the table and exactly one of them worn.
ShopProfile::Slot ShopProfile::Load(AccessoryType type, const std::vector<int>& ids) {
    Slot slot;
    bool isWhole = true;
    std::vector<AccessoryUnit> stored = ReadStored(type, isWhole);
    slot.wasUnreadable = !isWhole;

    const auto isOffered = [&](const AccessoryUnit& unit) { return std::ranges::count(ids, unit.ID) > 0; };
    // Of several worn records the first offered one counts. With IDs 0, 1 and 2 in the table and
    // only a stored 7 worn, `worn` is null, item 0 is put on, and 7 goes to `unknown` with its
    // worn flag cleared. This needs the table to hold an item 0.
    const AccessoryUnit* worn = FindUnit(stored, [&](const auto& unit) { return unit.IsUsing() && isOffered(unit); });
    for (const int id : ids) {
        // The starting item is owned whatever the store says.
        const bool owned =
            id == kDefaultId || FindUnit(stored, [&](auto& unit) { return unit.ID == id && unit.IsPurchased(); });
        slot.units.emplace_back(type, id, owned, id == (worn ? worn->ID : kDefaultId));
    }
    for (const AccessoryUnit& unit : stored) {
        if (isOffered(unit)) continue;
        Log::Warning("The stored {} {} is not in the shop.", EnumName(type), unit.ID);
        slot.unknown.emplace_back(type, unit.ID, unit.IsPurchased(), false);
    }
    return slot;
}

void ShopProfile::Save() {
    for (auto& [type, slot] : shopProfile) {
        // The damaged text must be copied before SetString replaces it. Clearing the flag makes
        // this happen once; a second copy would put the new text over the rescued one.
        if (std::exchange(slot.wasUnreadable, false)) SetAsideUnreadable(EnumName(type));
        std::vector<std::string> records;
        for (const AccessoryUnit& unit : slot.units) records.push_back(ToJson(unit));
        for (const AccessoryUnit& unit : slot.unknown) records.push_back(ToJson(unit));
        Prefs::SetString(EnumName(type), fmt::format("[{}]", fmt::join(records, ",")));
    }
}

AccessoryUnit* ShopProfile::GetProfile(AccessoryType type, int dataID) {
    // The check comes first because operator[] would insert an empty slot, which Save would then
    // store.
    if (!shopProfile.contains(type)) return nullptr;
    return FindUnit(shopProfile[type].units, [&](const AccessoryUnit& unit) { return unit.ID == dataID; });
}

AccessoryUnit* ShopProfile::GetProfileUsing(AccessoryType type) {
    return shopProfile.contains(type) ? FindUnit(shopProfile[type].units, &AccessoryUnit::IsUsing) : nullptr;
}

void ShopProfile::TakeOff(AccessoryType type) {
    if (AccessoryUnit* worn = GetProfileUsing(type)) worn->SetUsing(false);
}

void ShopProfile::PurchaseProcess(AccessoryUnit& unitTarget) {
    // This comes before the target is marked, since TakeOff removes whichever worn unit it finds
    // first. A target that is already worn goes off and on again, raising the event each time.
    TakeOff(unitTarget.Type);
    ResetPremium(unitTarget);
    unitTarget.SetPurchased(true);
}

void ShopProfile::Equip(AccessoryUnit& unitTarget) {
    TakeOff(unitTarget.Type);
    ResetPremium(unitTarget);
    unitTarget.SetUsing(true);
    Save();
}

void ShopProfile::ResetPremium(const AccessoryUnit& unitTarget) {
    // A Premium target shares the slot that the caller has just emptied, so the base figure must
    // not be put on beside it.
    if (unitTarget.Type == AccessoryType::Premium) return;
    TakeOff(AccessoryType::Premium);
    // Null when the Premium slot does not exist or has no item 0.
    if (AccessoryUnit* baseFigure = GetProfile(AccessoryType::Premium, kDefaultId)) baseFigure->SetUsing(true);
}
