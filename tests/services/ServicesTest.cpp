/*
 * Checks analytics, remote settings and the review prompt against local providers that can be made
 * slow or failing. Each test calls Start, which sets up a fresh engine on the test's own folder,
 * and then runs the engine long enough for the answers to arrive. Results are read from the files
 * in that folder, from the log and from the managers' own state.
 */
#include "services/Services.h"
#include "engine/platform/Device.h"
#include "services/extend/AppReviewManager.h"
#include "services/local/LocalServices.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

/// The shipped services over a data folder of their own.
struct Offline : EngineTest {
    // The engine is ended here because `data` is destroyed before the members of the base class;
    // otherwise the folder would go while the engine still used it. The faults are checked first,
    // while the engine is still there.
    ~Offline() override {
        EXPECT_THAT(Faults::Messages(), testing::IsEmpty());
        engine.reset();
    }
    // The order matters: `prepare` sets up the providers after the restart and before the services
    // are built on them. A test may call this more than once, and the folder keeps its files
    // between the calls.
    void Start(const std::function<void()>& prepare = {}) {
        Restart({.dataDir = data.Path()});
        if (prepare) prepare();
        Services::Build(SceneObject::Create("Services"));
    }
    static RemoteConfigManager& config() { return *RemoteConfigManager::Instance; }

    TempDir data;
};

} // namespace

TEST_F(Offline, AnalyticsWaitsForTheServiceAndWritesOneLineAnEventInOrder) {
    Start([] { LocalServices::Get().analyticsCheck.delay = 1; });
    // Sent before the service has answered, this event is dropped and not kept for later, so it is
    // missing from the lines below.
    TrackingManager::TrackEvent("lost");
    Run(1.1f);
    ASSERT_TRUE(TrackingManager::Instance->analyticsReady);
    TrackingManager::TrackEvent("play_level", "game", "Skyvault", "level", "3");
    // With "z" before "a", the expected line shows that parameters keep the order given and are
    // not sorted. Numbers are written without quotes, while the "3" above stays a string.
    TrackingManager::TrackEvent("custom", {{"z", 1}, {"a", 0.5}});
    TrackingManager::TrackUserProperty("is_developer", "false");
    // The engine is still running, so each event must be readable in the file as soon as its call
    // returns.
    const std::string lines = data.Read("analytics.jsonl");
    EXPECT_EQ(lines, R"({"event":"play_level","params":{"game":"Skyvault","level":"3"}})"
                     "\n"
                     R"({"event":"custom","params":{"z":1,"a":0.5}})"
                     "\n"
                     R"({"event":"user_property","params":{"is_developer":"false"}})"
                     "\n");
}

TEST_F(Offline, WithoutTheAnalyticsServiceNothingIsSentAndNothingIsFetched) {
    Start([] { LocalServices::Get().analyticsCheck.fails = true; });
    Run(2);
    TrackingManager::TrackEvent("play_level");
    EXPECT_FALSE(data.Has("analytics.jsonl"));
    EXPECT_FALSE(config().isFetchSuccess);
}

TEST_F(Offline, RemoteSettingsComeFromTheirFileAndAMalformedOneIsAFailedFetch) {
    // Each case gives the file's text, whether the fetch counts as successful, and the interval
    // expected. The default of 25 holds without a file, for JSON that breaks off, and for a list
    // where an object is needed.
    const std::tuple<const char*, bool, int> cases[] = {
        {nullptr, true, 25},
        {R"({"inter_interval": 40, "is_ios": true})", true, 40},
        {R"({"inter_interval": )", false, 25},
        {R"([1, 2])", false, 25},
    };
    for (const auto& [file, fetched, interval] : cases) {
        Start([&, file = file] {
            std::filesystem::remove(data.Path("remote_config.json"));
            if (file) data.Write("remote_config.json", file);
        });
        // Despite its name, the flag turns true for a malformed file too: it says that the fetch
        // is over. The two kinds of ending are told apart by the log line counted below.
        ASSERT_TRUE(RunUntil([] { return config().isFetchSuccess; }, 2)) << (file ? file : "no file");
        EXPECT_EQ(config().FetchStatus, RemoteFetchStatus::FetchFinish);
        EXPECT_EQ(config().GetInt("inter_interval"), interval) << (file ? file : "no file");
        EXPECT_EQ(std::ranges::count(logged, "RemoteConfig Fetched True"), 1);
        EXPECT_EQ(std::ranges::count(logged, "Fetch completed successfully!"), fetched ? 1 : 0);
        // The counts are for one case each, so the log starts empty for the next.
        logged.clear();
    }
    EXPECT_EQ(config().GetInt("missing"), 0);
    EXPECT_THAT(logged, testing::Contains("REMOTE CONFIG : cannot find parameter : missing"));
}

TEST_F(Offline, ASlowFetchHoldsBackOnlyTheFlagThatTheLoadingScreenWaitsFor) {
    Start([] { LocalServices::Get().configFetch.delay = 3; });
    Run(1);
    EXPECT_EQ(config().FetchStatus, RemoteFetchStatus::Fetching);
    EXPECT_FALSE(config().isFetchSuccess);
    // The default can be read while the fetch is still under way.
    EXPECT_EQ(config().GetInt("inter_interval"), 25);
    Run(3);
    EXPECT_TRUE(config().isFetchSuccess);
}

TEST_F(Offline, AReviewThatCannotBeShownOpensTheStorePageOnlyWhenItsAddressIsSet) {
    std::vector<std::string> opened;
    Tracked listener;
    Start([&] {
        LocalServices::Get().reviewRequest.fails = true;
        Device::OnOpenLink().Connect(listener, [&](const std::string& link) { opened.push_back(link); });
    });
    Run(0.5f);
    AppReviewManager& review = *AppReviewManager::Instance;
    // The request fails and no store address is set yet, so nothing is opened.
    review.RateAndReview();
    Run(0.5f);
    EXPECT_TRUE(opened.empty());

    review.storeAddress = "https://store.example/app";
    review.RateAndReview();
    Run(0.5f);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app?id=blockabout"});

    LocalServices::Get().reviewRequest.fails = false;
    review.RateAndReview();
    Run(0.5f);
    review.RateAndReview();
    Run(0.5f);
    // Both requests now succeed, so the one link is still that of the failed request before.
    EXPECT_EQ(opened.size(), 1u);
}
