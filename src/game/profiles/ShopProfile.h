#pragma once

#include <map>
#include <vector>

#include "engine/base/Signal.h"
#include "game/data/GameEnums.h"

class ShopData;

/// One item of the wardrobe.
class AccessoryUnit {
public:
    AccessoryUnit(AccessoryType type, int id, bool isPurchased, bool isUsing)
        : ID(id), Type(type), isPurchased(isPurchased), isUsing(isUsing) {}

    bool IsPurchased() const { return isPurchased; }
    bool IsUsing() const { return isUsing; }
    /// Also puts the item on.
    void SetPurchased(bool value);
    /// Raises OutFitChangeEvent, whichever way it goes.
    void SetUsing(bool value);

    int ID;
    AccessoryType Type;
    Signal<> OnPurchased;
    Signal<> OnUsing;

private:
    bool isPurchased;
    bool isUsing;
};

/// The wardrobe: what is owned and what is worn in each slot. Its units stay where they are for the whole run.
class ShopProfile {
public:
    explicit ShopProfile(const ShopData& shopData);

    /// Stores each slot as a JSON list under the slot's name.
    void Save();

    /// Null when the slot has no such item.
    AccessoryUnit* GetProfile(AccessoryType type, int dataID);
    /// The worn item of the slot, or null.
    AccessoryUnit* GetProfileUsing(AccessoryType type);

    /// Makes the item the player's, and puts it on. The shop saves once the price is paid.
    void PurchaseProcess(AccessoryUnit& unitTarget);
    /// Puts the item on, and saves.
    void Equip(AccessoryUnit& unitTarget);
    /// An ordinary item shows only on the base figure, so wearing one takes a Premium outfit off.
    void ResetPremium(const AccessoryUnit& unitTarget);

private:
    struct Slot {
        std::vector<AccessoryUnit> units;
        /// Stored items that the shop does not offer; they are kept for a version that does.
        std::vector<AccessoryUnit> unknown;
        bool wasUnreadable = false;
    };

    static Slot Load(AccessoryType type, const std::vector<int>& ids);
    void TakeOff(AccessoryType type);

    std::map<AccessoryType, Slot> shopProfile;
};
