/*
 * Each helper gets a few inputs with known answers, chiefly at its edges: empty text, a single
 * element, a null pointer, arrays of unequal length. Plain value helpers run as KitValues without
 * the engine. Helpers that need random numbers, stored settings, scene objects, the log or frames
 * run as Kit, on the EngineTest fixture.
 */
#include <thread>

#include "engine/render/Material.h"
#include "framework/core/Extensions.h"
#include "framework/kit/DeviceUtils.h"
#include "framework/kit/GameHelper.h"
#include "framework/kit/IPValidator.h"
#include "framework/kit/MainThreadJobQueue.h"
#include "framework/kit/MaterialExtensions.h"
#include "framework/kit/MathUtils.h"
#include "framework/kit/PrefsUtils.h"
#include "framework/kit/SceneObjectUtils.h"
#include "framework/kit/SerializableDictionary.h"
#include "framework/kit/TransformUtils.h"
#include "framework/kit/VectorUtils.h"
#include "support/EngineTest.h"

using Kit = EngineTest;

TEST(KitValues, AddressesDevicesAndNumbers) {
    // An address needs four parts of at most 255. It may stand inside longer text, with a port and
    // leading zeros, but a letter directly before it rules it out.
    const std::pair<const char*, bool> addresses[] = {
        {"10.0.0.1", true}, {"256.1.1.1", false}, {"host 192.168.001.20:80", true},
        {"1.2.3", false},   {"a1.2.3.4", false},  {"255.255.255.255", true}};
    for (const auto& [text, valid] : addresses) EXPECT_EQ(IPValidator::IsValidIPAddress(text), valid) << text;

    // A 9.7-inch tablet at 4:3 and a 10-inch one at 16:10 are tablets; 16:9 and small screens are phones.
    EXPECT_EQ(DeviceUtils::GetDeviceType(2048, 1536, 264), DeviceType::Tablet);
    // Turning the device swaps the sides and must not change the answer.
    EXPECT_EQ(DeviceUtils::GetDeviceType(1536, 2048, 264), DeviceType::Tablet);
    // The diagonal is about 2203 pixels, or 10 inches at 220 per inch, so only the 16:9 shape
    // makes this a phone.
    EXPECT_EQ(DeviceUtils::GetDeviceType(1920, 1080, 220), DeviceType::Phone);
    // The shape is 4:3 here, but 1280 / 326 is only 3.9 inches, so the size decides.
    EXPECT_EQ(DeviceUtils::GetDeviceType(1024, 768, 326), DeviceType::Phone);
    // The diagonal of 2048 by 1536 is 2560 pixels, and 2560 / 264 is 9.697.
    EXPECT_NEAR(DeviceUtils::DeviceDiagonalSizeInInches(2048, 1536, 264), 9.7, 0.01);
    // Zero sizes and a zero density still give an answer, which is Phone.
    EXPECT_EQ(DeviceUtils::GetDeviceType(0, 0, 0), DeviceType::Phone);

    // Compared as text, since 10 to the power of 30 does not fit in 64 bits.
    EXPECT_EQ(MathUtils::PowBigInt(10, 30).str(), "1" + std::string(30, '0'));
    EXPECT_EQ(MathUtils::PowBigInt(7, 0), 1);
    // A negative exponent gives 1, just as 0 does, and not a fraction.
    EXPECT_EQ(MathUtils::PowBigInt(7, -3), 1);

    EXPECT_FLOAT_EQ(GameHelper::Remap(15, 10, 20, 0, 100), 50);
    // Values outside the range are not clamped: (30 - 10) / 10 * 100 is 200. FastLerp below runs
    // past its end in the same way.
    EXPECT_FLOAT_EQ(GameHelper::Remap(30, 10, 20, 0, 100), 200);
    EXPECT_EQ(GameHelper::TrimEnd("Crate(Clone)", "(Clone)"), "Crate");
    EXPECT_EQ(GameHelper::TrimEnd("Crate", "(Clone)"), "Crate");
    EXPECT_TRUE(Near(Vector3Utils::FastLerp({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9}));
    EXPECT_FLOAT_EQ(Vector3Utils::FastDistance({1, 1, 1}, {4, 5, 1}), 5);
}

TEST_F(Kit, ListsShuffleWithTheGamesGeneratorAndRoundTripAsJson) {
    Random::Seed(5);
    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    GameHelper::MixElementList(numbers);
    // Copies the generator as the shuffle leaves it. Seven draws from the same seed must reach the
    // same point, which fixes how much randomness six elements use up. Changing that would shift
    // every later draw for a given seed.
    const RandomGenerator after = Random::Shared();
    Random::Seed(5);
    for (int i = 0; i < 7; ++i) Random::Range(0, 6);
    EXPECT_EQ(Random::Shared().Next(), RandomGenerator(after).Next());
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));

    std::vector<std::string> first{"Red", "Blue"}, last{"Fox", "Owl", "Yak"};
    const std::vector<std::string> names = GameHelper::MixTwoListString(first, last);
    // The shorter list sets the number of names: two first names and three last names make two.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_THAT(names[0], testing::MatchesRegex("(Red|Blue) (Fox|Owl|Yak)"));

    const std::string json = GameHelper::ToJson(std::vector<std::string>{"a", "b\"c"});
    // The list is wrapped in an object under "Items", and FromJson expects the same wrapper.
    EXPECT_EQ(json, R"({"Items":["a","b\"c"]})");
    EXPECT_EQ(GameHelper::FromJson<std::string>(json), (std::vector<std::string>{"a", "b\"c"}));
    // Empty text counts as an empty list, while text that breaks off halfway throws.
    EXPECT_TRUE(GameHelper::FromJson<int>("").empty());
    EXPECT_THROW(GameHelper::FromJson<int>("{\"Items\": [1,"), ContentError);

    std::vector<char> hexes{'A', 'X', 'B', 'X'};
    // The other elements keep their order: A stays before B.
    SceneObjectUtils::MoveHexTypeToEnd(hexes, 'X');
    EXPECT_EQ(hexes, (std::vector<char>{'A', 'B', 'X', 'X'}));
    std::vector<int> one{4};
    IListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

TEST_F(Kit, StoredFlagsAreTrueOnlyForOne) {
    PrefsUtils::SetInt("flag", 2);
    // A stored 2 is false even though the default is true, because the default counts only for a
    // missing key.
    EXPECT_FALSE(PrefsUtils::GetBool("flag", true));
    EXPECT_TRUE(PrefsUtils::GetBool("missing", true));
    PrefsUtils::SetBool("flag", true);
    EXPECT_EQ(PrefsUtils::GetInt("flag"), 1);
}

TEST_F(Kit, TransformSettersChangeOneCoordinateAndRefuseNothing) {
    SceneObject& parent = SceneObject::Create("Parent").SetPosition({10, 0, 0});
    SceneObject& box = parent.AddChild("Box", {1, 2, 3});
    // Without a third argument the setter works on the local position, so the parent's 10 plays no
    // part.
    TransformUtils::SetX(&box, 5);
    EXPECT_TRUE(Near(box.LocalPosition(), {5, 2, 3}));
    // Passing false sets the world position instead. World x stays at 15, the parent's 10 plus the
    // local 5.
    TransformUtils::SetY(&box, 7, false);
    EXPECT_TRUE(Near(box.Position(), {15, 7, 3}));
    TransformUtils::ScaleZ(&box, 4);
    EXPECT_TRUE(Near(box.LocalScale(), {1, 1, 4}));
    // The angle reads back within a full turn, so -90 becomes 270.
    TransformUtils::RotateY(&box, -90);
    EXPECT_TRUE(Near(box.LocalEuler(), {0, 270, 0}));
    try {
        TransformUtils::SetX(nullptr, 1);
        // Reached only when nothing was thrown. The catch is written out because both the message
        // and the argument name are checked.
        ADD_FAILURE() << "a missing object was accepted";
    } catch (const TransformUtils::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "transform is null");
        EXPECT_EQ(error.argument, "transform");
    }
}

TEST(KitValues, AMaterialTurnsSolidOrSeeThrough) {
    Material material;
    MaterialExtensions::ToFadeMode(material);
    EXPECT_EQ(material.blend, Blend::Fade);
    EXPECT_EQ(std::tuple(material.GetFloat("_SrcBlend"), material.GetFloat("_DstBlend"), material.GetFloat("_ZWrite")),
              std::tuple(5.0f, 10.0f, 0.0f));
    EXPECT_EQ(MaterialExtensions::RenderType(material), "Transparent");
    EXPECT_EQ(MaterialExtensions::RenderQueue(material), 3000);
    // Works on the material that was just made see-through, so it has to undo those settings, down
    // to the render queue.
    MaterialExtensions::ToOpaqueMode(material);
    EXPECT_EQ(material.blend, Blend::Opaque);
    EXPECT_EQ(material.GetFloat("_ALPHABLEND_ON"), 0);
    EXPECT_EQ(MaterialExtensions::RenderQueue(material), -1);
}

TEST(KitValues, ADictionaryRebuildsOnlyFromArraysThatMatch) {
    SerializableDictionary<std::string, int> prices({{"hat", 5}, {"cape", 9}});
    prices.OnBeforeSerialize();
    // The keys come out sorted, not in the order in which they were given.
    EXPECT_EQ(*prices.m_keys, (std::vector<std::string>{"cape", "hat"}));
    // Adds a second "cape" to both arrays. They still match in length, so the rebuild goes ahead
    // and the later value, 1, replaces 9.
    prices.m_keys->push_back("cape");
    prices.m_values->push_back(1);
    prices.OnAfterDeserialize();
    EXPECT_EQ(prices.TryGetValue("cape"), 1);
    EXPECT_FALSE(prices.m_keys);

    // One key and no values do not match, so the rebuild is skipped and the two earlier entries
    // stay.
    prices.m_keys = {"boots"};
    prices.m_values = std::vector<int>{};
    prices.OnAfterDeserialize();
    EXPECT_EQ(prices.Count(), 2);
    EXPECT_FALSE(prices.ContainsKey("boots"));

    const SerializableDictionary<std::string, int> loaded({"a", "b", "a"}, {1, 2, 3});
    EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"a", "b"}));
    // The value 3 of the second "a" replaces the 1 of the first, and the key is listed once.
    EXPECT_EQ(loaded.TryGetValue("a"), 3);
}

TEST_F(Kit, JobsFromOtherThreadsRunInOrderAndAFailingOneStopsNoOther) {
    std::vector<int> ran;
    // Called here before the worker starts, so that the thread does not make the first call to it.
    KSLR::MainThreadJobQueue::wkr();
    std::thread worker([&] {
        KSLR::MainThreadJobQueue::AddJob([&] { ran.push_back(1); }, [] { throw std::runtime_error("broken"); },
                                         [&] { ran.push_back(2); });
    });
    worker.join();
    // The worker has finished adding, yet nothing has run: the jobs wait for a frame of the main
    // thread. They capture this vector by reference, so they must run while the test lasts.
    EXPECT_TRUE(ran.empty());
    Frames(1);
    // The job between these two throws. Its message goes to the log and the third job still runs.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_THAT(logged, testing::Contains("[Mavik3rdLib]==>: broken<=="));
    EXPECT_EQ(&KSLR::MainThreadJobQueue::wkr(), &KSLR::MainThreadJobQueue::wkr());
}
