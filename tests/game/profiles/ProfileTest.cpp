/*
 * Checks what remains of the player's progress once it has gone through the key-value store. A
 * test puts raw values into Prefs or changes a profile, then reads the outcome either by key or
 * through another Load, which plays the next launch. Reading by key pins the stored names and text
 * forms, which a plain round trip would not notice. Where no Save stands between a change and the
 * next Load, the change itself must have written to the store.
 */
#include <climits>

#include "engine/storage/Prefs.h"
#include "game/data/ShopData.h"
#include "game/profiles/PlayerProfile.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

struct Progress : EngineTest {
    /// A profile as a new launch would read it.
    PlayerProfile Load() const { return PlayerProfile(shop); }

    // Two rows are enough to buy one item and fall back to another. Id 0 counts as owned without a
    // purchase and is what a slot wears when nothing else is in use.
    const ShopData shop{ContentNode::Parse(R"({
        "Premium": [{"id": 0, "price": 0, "cups": 0}, {"id": 1, "price": 9, "cups": 1}],
        "Hat": [{"id": 0, "price": 0, "cups": 0}, {"id": 1, "price": 9, "cups": 1}]})",
                                           "shop")};
};

// Takes a temporary so that Load() can be passed straight in. The slot must have an item in use,
// because the pointer is dereferenced unchecked.
int Worn(PlayerProfile&& profile, AccessoryType slot) { return profile.ShopProfile.GetProfileUsing(slot)->ID; }

} // namespace

TEST_F(Progress, AFirstSaveWritesTheDefaultsUnderTheirKeys) {
    Load().Save();
    const std::pair<const char*, int> stored[] = {{"gold", 0},    {"cup", 0},          {"lvm_lv", 1},   {"sv_lv", 0},
                                                  {"c_p", 0},     {"c_p_ironward", 0}, {"wa", 0},       {"p_t", 1},
                                                  {"TWLevel", 1}, {"TWCmaMFree", 1},   {"TWFHFree", 1}, {"crLevel", 0}};
    // The fallback of -1 matches none of the expected values, so a key that was never written
    // fails even where 0 is expected.
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::GetInt(key, -1), value) << key;
}

TEST_F(Progress, GoldNeverGoesBelowZeroAndNothingOverflows) {
    PlayerProfile profile = Load();
    profile.AddGold(5);
    // Taking 10 from 5 is refused as a whole: the gold stays 5 and is not cut to 0.
    profile.AddGold(-10);
    EXPECT_EQ(Load().Gold, 5);
    EXPECT_THAT(logged, Contains("Not enough gold"));
    // Sums stop at the ends of the int range: 5 + INT_MAX gives INT_MAX, and -20 + INT_MIN gives
    // INT_MIN. Unlike gold, cups may go below zero.
    profile.AddGold(INT_MAX);
    profile.AddCupPoint(-20);
    profile.AddCupPoint(INT_MIN);
    EXPECT_EQ(Load().Gold, INT_MAX);
    EXPECT_EQ(Load().CupPoint, INT_MIN);
}

TEST_F(Progress, ThePrisonInheritsTheSharedCheckpointOnceAndThenKeepsItsOwn) {
    // Only the shared key exists at first, so the prison starts from its 4. Once 3 is saved under
    // the prison's own key, the shared 7 no longer reaches it.
    Prefs::SetInt("c_p", 4);
    PlayerProfile profile = Load();
    EXPECT_EQ(profile.IronwardProfile.checkPoint, 4);
    profile.IronwardProfile.checkPoint = 3;
    profile.BikeMasterProfile.checkPoint = 7;
    profile.Save();
    EXPECT_EQ(Prefs::GetInt("c_p"), 7);
    EXPECT_EQ(Load().IronwardProfile.checkPoint, 3);
}

TEST_F(Progress, ADamagedNumberCountsAsItsDefaultAndItsTextIsKept) {
    Prefs::SetString("gold", "lots");
    Prefs::SetInt("cup", 12);
    // This one is a proper number but out of range, and it falls back to 1 just as the unreadable
    // gold falls back to 0.
    Prefs::SetInt("lvm_lv", 99);
    PlayerProfile profile = Load();
    EXPECT_EQ(std::tuple(profile.Gold, profile.CupPoint, profile.LavaModeProfile.Level), std::tuple(0, 12, 1));
    // Saving leaves the damaged text alone while the gold is unchanged. The first real change
    // writes 0 + 3 and moves the old text to a key of its own.
    profile.Save();
    EXPECT_EQ(Prefs::GetString("gold"), "lots");
    profile.AddGold(3);
    EXPECT_EQ(Prefs::GetInt("gold"), 3);
    EXPECT_EQ(Prefs::GetString("gold_unreadable"), "lots");
}

TEST_F(Progress, TheFreeCameraManIsGivenOnce) {
    EXPECT_TRUE(Load().ToiletWarProfile.UseCameraMan());
    EXPECT_FALSE(Load().ToiletWarProfile.UseCameraMan());
    EXPECT_TRUE(Load().ToiletWarProfile.CheckFruitHealthFree());
}

TEST_F(Progress, AnOrdinaryItemTakesAPremiumOutfitOffAndWhatIsPutOnIsStored) {
    PlayerProfile profile = Load();
    ShopProfile& wardrobe = profile.ShopProfile;
    wardrobe.PurchaseProcess(*wardrobe.GetProfile(AccessoryType::Premium, 1));
    wardrobe.PurchaseProcess(*wardrobe.GetProfile(AccessoryType::Hat, 1));
    wardrobe.Save();
    // The text is compared whole, so the order of the fields and the flags under both spellings
    // are part of the format.
    EXPECT_EQ(Prefs::GetString("Hat"),
              R"([{"ID":0,"Type":2,"isPurchased":true,"isUsing":false,"IsPurchased":true,"IsUsing":false},)"
              R"({"ID":1,"Type":2,"isPurchased":true,"isUsing":true,"IsPurchased":true,"IsUsing":true}])");
    EXPECT_EQ(Worn(Load(), AccessoryType::Premium), 0);
    wardrobe.Equip(*wardrobe.GetProfile(AccessoryType::Premium, 1));
    EXPECT_EQ(Worn(Load(), AccessoryType::Premium), 1);
    EXPECT_EQ(Worn(Load(), AccessoryType::Hat), 1);
}

TEST_F(Progress, ADamagedWardrobeLosesOnlyWhatCannotBeRead) {
    // The 7 is no record, and item 40 is not in this shop, so its claim to be in use is passed
    // over and hat 0 is worn. Item 1 lacks a flag but still counts as bought.
    const std::string hats = R"([7, {"ID":40,"isPurchased":true,"isUsing":true}, {"ID":1,"isPurchased":true}])";
    Prefs::SetString("Hat", hats);
    Prefs::SetString("Premium", "[{");
    Load().ShopProfile.Save();
    EXPECT_EQ(Worn(Load(), AccessoryType::Hat), 0);
    EXPECT_TRUE(Load().ShopProfile.GetProfile(AccessoryType::Hat, 1)->IsPurchased());
    EXPECT_THAT(Prefs::GetString("Hat"), testing::HasSubstr(R"("ID":40)"));
    EXPECT_EQ(Prefs::GetString("Hat_unreadable"), hats);
    EXPECT_EQ(Prefs::GetString("Premium_unreadable"), "[{");
}

TEST_F(Progress, FurnitureIsStoredRoundedUnderTheFirstFreeKey) {
    Prefs::SetString("CHKey", "2,3");
    const SceneObject& chair = SceneObject::Create("Chair").SetPose({0.125f, -0.001f, -3.5f}, Euler(0, -90, 0));
    CraftHavenProfiler().AddKey(Interior::chair_1, chair);
    // The new key follows the listed ones: 2 and 3 give 4, although 0 and 1 are not in the list.
    EXPECT_EQ(Prefs::GetString("CHKey"), "2,3,4");
    // Positions are rounded to two decimals, so 0.125 becomes 0.12 and -0.001 becomes 0 without a
    // sign. The angle -90 is stored as 270.
    EXPECT_EQ(Prefs::GetString("CH4"), "4,chair_1,0.12:0:-3.5,0:270:0,1:1:1");
}

TEST_F(Progress, UnreadableFurnitureIsSkippedAndStaysInTheStore) {
    // Records 0 and 4 can be read, the last one naming its type by number. The others have an
    // unknown type, a coordinate that is no number, and missing fields.
    const char* records[] = {"0,bed_1,1:2:3,0:0:0,1:1:1", "1,sofa,1:2:3,0:0:0,1:1:1", "2,bed_1,nan:2:3,0:0:0,1:1:1",
                             "3,bed_1,1:2", "4,22,1:2:3,0:0:0,1:1:1"};
    for (int key = 0; key < 5; ++key) Prefs::SetString(fmt::format("CH{}", key), records[key]);
    Prefs::SetString("CHKey", "0,1,2,x,3,4");
    CraftHavenProfiler().Save();
    EXPECT_THAT(CraftHavenProfiler().GetCraftHavenProfile(),
                ElementsAre(testing::Field(&CraftHavenInfoProfile::Key, 0),
                            testing::Field(&CraftHavenInfoProfile::Type, Interior::bed_1)));
    EXPECT_EQ(Prefs::GetString("CH1"), records[1]);
    // Only the x, which is no key, leaves the list. The keys of skipped records stay, so their
    // texts can still be found.
    EXPECT_EQ(Prefs::GetString("CHKey"), "0,1,2,3,4");
}
