// Every key that the game stores is given a value that it cannot have written, and the game must start, read
// something sane, show nothing broken and count no fault.
#include <sqlite3.h>

#include <climits>
#include <regex>
#include <variant>

#include "engine/scene/Scenes.h"
#include "game/manager/Game.h"
#include "game/manager/GameManager.h"
#include "modes/craft_haven/CraftHavenController.h"
#include "modes/craft_haven/ui/ItemShop.h"
#include "modes/ironward/Shops.h"
#include "modes/ironward/ui/TimeMap.h"
#include "support/PlayTest.h"

namespace {

using Stored = std::variant<std::int64_t, double, std::string>;

/// What a key may be given, by what it ought to hold.
struct Damage {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    Stored forNumber;
    Stored forText;
};

// GoogleTest finds this by argument lookup and prints the short name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Each row makes one run of the whole test, with one value for all number keys and one for all
// text keys. WrongType swaps the kinds: a number key gets the text "3" and a text key the integer
// 3. The 10^15 of BeyondAnInt fits the 64 bits of the store but not an int, and 1e999 is beyond
// the range of a double.
const Damage kDamages[] = {
    {"WrongType", std::string("3"), std::int64_t{3}},
    {"Fraction", 2.5, 2.5},
    {"Negative", std::int64_t{-7}, std::string("-7")},
    {"Huge", std::int64_t{INT_MAX}, std::string(200'000, '9')},
    {"BeyondAnInt", std::int64_t{1'000'000'000'000'000}, std::string("1e999")},
    {"Garbage", std::string("\xff\xfe{[,:zz\x01"), std::string("\xff\xfe{[,:zz\x01")},
};

struct Key {
    std::string name;
    // Chooses between forText and forNumber when the key is stored.
    bool isText = false;
};

// The list is kept by hand: a key that is missing here is not damaged and so not tested. A name
// that stands here twice makes the second insert fail in Store.
std::vector<Key> AllKeys() {
    std::vector<Key> keys;
    for (const char* name : {"gold",
                             "cup",
                             "lvm_lv",
                             "sv_lv",
                             "c_p",
                             "c_p_ironward",
                             "wa",
                             "i_m",
                             "p_t",
                             "TWLevel",
                             "TWCmaMFree",
                             "TWFHFree",
                             "crLevel",
                             "rating",
                             "rate",
                             "timeMinutes",
                             "timeSecond",
                             "countSkin",
                             "PlayerLeaderboardRank",
                             "LeaderboardInitialized",
                             "LeaderboardCount",
                             "PlayerCountry"}) {
        keys.push_back({name});
    }
    for (const char* name : {"Premium", "Hair", "Hat", "Face", "Bag", "Shirt", "Trousers", "Skin", "CHKey", "CH0",
                             "CH1", "PlayerName", "LastSessionTime"}) {
        keys.push_back({name, true});
    }
    // The ids run from 1 to 66, matching the 66 furniture cells that the test counts later.
    for (int id = 1; id <= 66; ++id) keys.push_back({fmt::format("quantity_{}", id)});
    for (int id = 0; id < 5; ++id) keys.push_back({fmt::format("ItemShop_{}", id)});
    for (int id = 0; id < 4; ++id) keys.push_back({fmt::format("type_{}", id)});
    for (int row = 0; row < 3; ++row) {
        for (const char* field : {"Cups", "Rank", "Country", "IsPlayer"}) {
            keys.push_back({fmt::format("Leaderboard_{}_{}", row, field)});
        }
        keys.push_back({fmt::format("Leaderboard_{}_Name", row), true});
    }
    return keys;
}

/// A live value of the game and the values that make sense for it.
struct Reading {
    std::string what;
    // A function and not a number, so the value is read at the moment of the check.
    std::function<std::int64_t()> value;
    // Both ends are allowed values.
    std::int64_t low, high;
};

class StoredKeys : public PlayTest, public testing::WithParamInterface<Damage> {
protected:
    /// Writes as another program would, before the game starts.
    void Store(const std::vector<Key>& keys) {
        // The file is written through SQLite itself and not through Prefs, so a key can hold a
        // kind of value that its usual setter would not give it.
        sqlite3* db = nullptr;
        sqlite3_open(data.Path("prefs.sqlite").c_str(), &db);
        // The value column has no declared type, so SQLite keeps each value in the kind it was
        // bound as. With an INTEGER column the text "3" would turn into the number 3, and
        // WrongType would test nothing.
        sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES(?, ?)", -1, &insert, nullptr);
        for (const Key& key : keys) {
            sqlite3_bind_text(insert, 1, key.name.c_str(), -1, SQLITE_TRANSIENT);
            // The visitor is compiled once for each kind of value, and if constexpr drops the
            // calls that would not compile for that kind.
            std::visit(
                [&](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::int64_t>) sqlite3_bind_int64(insert, 2, value);
                    if constexpr (std::is_same_v<T, double>) sqlite3_bind_double(insert, 2, value);
                    if constexpr (std::is_same_v<T, std::string>) {
                        sqlite3_bind_text(insert, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
                    }
                },
                key.isText ? GetParam().forText : GetParam().forNumber);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << key.name;
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }

    void ExpectSane(const std::vector<Reading>& readings) {
        for (const Reading& reading : readings) {
            const std::int64_t value = reading.value();
            EXPECT_TRUE(value >= reading.low && value <= reading.high)
                << reading.what << " reads " << value << " after a " << GetParam().name << " value";
        }
    }

    /// A number below zero, one longer than any count, or a float that is no number. Cups have no lower bound, so
    /// their count may show below zero.
    void ExpectNothingBrokenShown(const std::string& where) {
        // INT_MAX has ten digits and passes, while 10^15 has sixteen and is caught. The letters
        // match in either case, and inside longer words too.
        static const std::regex broken(R"(-\d|\d{11}|nan|inf)", std::regex::icase);
        const std::string cups = std::to_string(Game::Profile().CupPoint);
        for (const std::string& text : Texts()) {
            // Only a text that is exactly the cup count, with or without the #, is let through. A
            // longer text that contains it is still checked.
            if (text == cups || text == "#" + cups) continue;
            EXPECT_FALSE(std::regex_search(text, broken)) << where << " shows \"" << text << "\"";
        }
    }
};

TEST_P(StoredKeys, EveryKeyReadsSaneAndEveryModePlays) {
    // The keys are stored before the first command and before the profile is touched, so the
    // profile is built from the damaged values.
    Store(AllKeys());
    Do("wait 0.1");
    const PlayerProfile& profile = Game::Profile();
    // A ceiling for counts that have no natural limit. It lies far below INT_MAX, so a Huge value
    // that is passed on unchanged fails. Gold is the exception and may be as large as an int
    // allows.
    constexpr std::int64_t kMost = 1'000'000;
    ExpectSane({
        {"gold", [&] { return profile.Gold; }, 0, INT_MAX},
        {"cups", [&] { return profile.CupPoint; }, INT_MIN, INT_MAX},
        {"the lava map", [&] { return profile.LavaModeProfile.Level; }, 1, 8},
        {"the parkour level", [&] { return profile.SkyvaultProfile.Level; }, 0, kMost},
        {"the prison checkpoint", [&] { return profile.IronwardProfile.checkPoint; }, 0, 18},
        {"the prison weapon", [&] { return profile.IronwardProfile.weapon; }, 0, 3},
        {"the prison play time", [&] { return profile.IronwardProfile.playTime; }, 0, kMost},
        {"the Toilet War level", [&] { return profile.ToiletWarProfile.currentLevel; }, 1, kMost},
        {"the Color Run level", [&] { return profile.ColorRunProfiler.Level; }, 0, kMost},
        {"the bike checkpoint", [&] { return profile.BikeMasterProfile.checkPoint; }, 0, kMost},
        {"the rank", [] { return GameManager::GetRank(); }, 1, 1000},
    });
    ExpectNothingBrokenShown("the home screen");
    Do("until HomePanel.OnShop 15\ntap HomePanel.OnShop\nwait 0.5");
    ExpectNothingBrokenShown("the outfit shop");
    Do("tap ShopPanel.BackButton\nwait 3");

    // Each mode is left for the home screen before the next one is entered. The two modes with
    // shops of their own follow separately, because their stored counts are checked as well.
    for (const GameType mode : {GameType::Skyvault, GameType::LavaMode, GameType::ToiletWar, GameType::ColorRun,
                                GameType::HideAndSeek, GameType::BikeMaster}) {
        Enter(mode);
        Do("wait 3");
        ExpectNothingBrokenShown(std::string(EnumName(mode)));
        GoHome();
    }

    Enter(GameType::CraftHaven);
    Do("wait 1\ntap ItemSelectController.OpenShopItem\nwait 0.5");
    ExpectNothingBrokenShown("the furniture shop");
    std::vector<Reading> furniture;
    for (const Item* cell : Scenes::FindAll<Item>()) {
        // Cells without a positive id have no stored quantity. The readings point into the scene,
        // so they are checked before GoHome leaves it.
        if (cell->idItemShop > 0)
            furniture.push_back({std::string(EnumName(cell->interior)), [cell] { return cell->quantity; }, 0, kMost});
    }
    // Without this count, a scene where no cell is found would pass with nothing checked.
    EXPECT_THAT(furniture, testing::SizeIs(66));
    ExpectSane(furniture);
    GoHome();

    Enter(GameType::Ironward);
    Do("wait 1\ntap ButtonController.Shop\nwait 0.5");
    ExpectNothingBrokenShown("the prison shop");
    // Every item offers one thing to do.
    for (const Lockbreak_reskin::ItemShop* item : Scenes::FindAll<Lockbreak_reskin::ItemShop>()) {
        // Adding up the four buttons catches both faults at once: 0 means that the item offers
        // nothing, 2 or more that it offers contradictory actions.
        const int shown = int(item->btnBuy->IsActiveSelf()) + int(item->btnReward->IsActiveSelf()) +
                          int(item->btnEquip->IsActiveSelf()) + int(item->btnUnequip->IsActiveSelf());
        EXPECT_EQ(shown, 1) << "prison item " << item->id;
    }
    std::vector<Reading> prison;
    for (const Lockbreak_reskin::TimeMap* clock : Scenes::FindAll<Lockbreak_reskin::TimeMap>()) {
        prison.push_back({"the prison clock's minutes", [clock] { return clock->timeMinutes; }, 0, kMost});
        // Seconds have a real limit, so a stored value such as INT_MAX must be brought down to 59
        // or less.
        prison.push_back({"the prison clock's seconds", [clock] { return clock->timeSecond; }, 0, 59});
    }
    for (const ItemShopControllerNew* wardrobe : Scenes::FindAll<ItemShopControllerNew>()) {
        prison.push_back({"the skin", [wardrobe] { return wardrobe->countSkin; }, 0, 4});
    }
    ExpectSane(prison);
    Do("tap ShopUi.Close\nwait 1");
    ExpectNothingBrokenShown("the prison");
    GoHome();
    // The second start reads what the game itself left in the store after playing on damaged
    // values.
    Restart();
    ExpectNothingBrokenShown("the home screen after a restart");
}

// Names each run after its damage, so a single kind can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Damages, StoredKeys, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

} // namespace
