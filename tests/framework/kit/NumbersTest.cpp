/*
 * Number texts, weighted draws and lookups by name are each compared with results worked out by
 * hand. The draws are predicted from a copy of the shared random generator, which ties the test to
 * how GetRandom uses it. The lookups work on a type description built from lambdas around one
 * global Shop, registered first and gone after Restart.
 */
#include "framework/kit/NumberConverter.h"
#include "framework/kit/ReflectionUtils.h"
#include "framework/kit/WeightedRandomizer.h"
#include "support/EngineTest.h"

TEST(NumbersTest, CountsAreGroupedUntilTheyGrowTooLongAndASignIsNoDigit) {
    // The length type sets how many digits stay written out before a unit takes over. Decimals are
    // cut, not rounded, so 123456 gives 123.45 K, and they are dropped when zero, as in 1 M. A
    // minus sign does not count towards the length: -123456 stays written out under Medium, just
    // as 999999 does.
    const std::tuple<std::int64_t, NumberLengthType, const char*> cases[] = {
        {999, NumberLengthType::Short, "999"},
        {1234, NumberLengthType::Short, "1.23 K"},
        {999999, NumberLengthType::Medium, "999,999"},
        {1000000, NumberLengthType::Medium, "1 M"},
        {1234567, NumberLengthType::Medium, "1.23 M"},
        {123456, NumberLengthType::Short, "123.45 K"},
        {1234567, NumberLengthType::Long, "1,234,567"},
        {-123456, NumberLengthType::Medium, "-123,456"},
        {-1234567, NumberLengthType::Medium, "-1.23 M"},
        {-12, NumberLengthType::Short, "-12"},
        {INT64_C(1234567890123456), NumberLengthType::VeryLong, "1.23 AA"},
    };
    for (const auto& [number, length, text] : cases)
        EXPECT_EQ(NumberConverter::ToStringN0(number, length), text) << number;
    // Three digits fill one group, so no comma may follow the sign.
    EXPECT_EQ(NumberConverter::FormatBigNumberWithComma("-100"), "-100");
    EXPECT_EQ(NumberConverter::FormatBigNumberWithComma("1234567"), "1,234,567");

    // The number counts groups of three digits. Doubled letters start at 5, so Z, the 26th letter,
    // falls on 30, and 31 starts the tripled ones. The 16 digits in the table above have five
    // groups after the leading 1, hence AA.
    const std::pair<int, const char*> units[] = {{1, "K"}, {4, "T"}, {5, "AA"}, {7, "CC"}, {30, "ZZ"}, {31, "AAA"}};
    for (const auto& [group, unit] : units) EXPECT_EQ(NumberConverter::GetUnit(group), unit) << group;
    // A value outside the enum falls back to 3.
    EXPECT_EQ(NumberConverter::GetMaxLength(NumberLengthType(9)), 3);
}

TEST(NumbersTest, WeightsDecideTheDrawsAndAnEmptyBagGivesTheDefault) {
    WeightedRandomizer<char> bag(2, 11);
    bag.AddOrUpdateValue('a', 1);
    bag.AddOrUpdateValue('b', 5);
    // Adding a known value replaces its weight: 3, not 5 + 3.
    bag.AddOrUpdateValue('b', 3);
    EXPECT_EQ(bag.GetWeight('b'), 3);
    EXPECT_EQ(bag.GetWeight('z'), 0);
    // AdjustedWeight is a running total: 1 for 'a' plus 3 for 'b'.
    EXPECT_FLOAT_EQ(bag.TryGetValue('b')->AdjustedWeight, 4);

    for (int i = 0; i < 50; ++i) {
        // Drawing from a copy shows the next number without using it up, so GetRandom then draws
        // the same one.
        RandomGenerator copy = Random::Shared();
        // The weights add up to 4. Draw 0 belongs to 'a' with its weight of 1, and the other draws
        // belong to 'b'.
        const int draw = copy.Range(0, 4);
        EXPECT_EQ(bag.GetRandom(), draw == 0 ? 'a' : 'b') << draw;
    }
    bag.ClearElementList();
    // With nothing to draw, the result is the default value of char.
    EXPECT_EQ(bag.GetRandom(), '\0');
}

namespace {

struct Shop {
    int price = 5;
};
// A global, because the description hands out its address.
Shop theShop;

ReflectedType ShopType() {
    ReflectedType type{.name = "Shop", .nameSpace = "Hub", .module = "Blockabout, Version=1"};
    // std::any remembers the exact type, so the cast makes it hold a void*, the type that the
    // field accessors take.
    type.staticProperties["Instance"] = {.get = [](void*) { return std::any(static_cast<void*>(&theShop)); }};
    // Marked as not public so that the binding flags below have something to leave out.
    type.staticFields["hidden"] = {.get = [](void*) { return std::any(static_cast<void*>(&theShop)); },
                                   .isPublic = false};
    type.fields["price"] = {.get = [](void* shop) { return std::any(static_cast<Shop*>(shop)->price); },
                            .set =
                                [](void* shop, const std::any& value) {
                                    // The pointer form of any_cast gives null for another type
                                    // instead of throwing. A double of 8.5 is therefore refused
                                    // and the price stays as it was.
                                    const int* price = std::any_cast<int>(&value);
                                    if (price) static_cast<Shop*>(shop)->price = *price;
                                    return price != nullptr;
                                }};
    return type;
}

using Lookup = EngineTest;

} // namespace

TEST_F(Lookup, TypesAreFoundByNameAndSingletonMembersByTheirNames) {
    ReflectionUtils::Register(ShopType());
    const ReflectedType* shop = ReflectionUtils::GetTypeByQualifiedName("Hub.Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->QualifiedName(), "Hub.Shop,Blockabout, Version=1");
    // The namespace is part of the name, so the short name alone finds nothing.
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Shop"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetQualifiedName("Shop", "Hub"), shop->QualifiedName());
    EXPECT_EQ(ReflectionUtils::GetNameSpaces("Blockabout, Version=1"), std::vector<std::string>{"Hub"});

    // The final true looks for the instance among static properties. Passing false, as for
    // "hidden" below, looks among static fields.
    EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetSingletonField(shop, "Instance", "price", true)), 5);
    EXPECT_TRUE(ReflectionUtils::SetSingletonField(shop, "Instance", "price", std::any(8), true));
    EXPECT_FALSE(ReflectionUtils::SetSingletonField(shop, "Instance", "price", std::any(8.5), true));
    EXPECT_EQ(theShop.price, 8);
    EXPECT_FALSE(ReflectionUtils::GetSingletonField(shop, "hidden", "price", false, BindingFlags::Public).has_value());
    EXPECT_TRUE(
        ReflectionUtils::GetSingletonField(shop, "hidden", "price", false, BindingFlags::NonPublic).has_value());
    EXPECT_FALSE(ReflectionUtils::GetSingletonProperty(shop, "Instance", "missing", true).has_value());
    // A null type is answered with false.
    EXPECT_FALSE(ReflectionUtils::SetSingletonProperty(nullptr, "Instance", "price", std::any(1), true));

    Restart();
    EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("Hub.Shop"), nullptr);
}
