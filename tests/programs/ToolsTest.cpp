/*
 * Runs the playtest and bench programs as child processes and judges them by exit status, by the
 * JSON lines they print and by the files they leave. The tests for repeatable runs start two
 * processes from the same launch and compare whole outputs, so one changed character in an answer
 * is enough to fail them.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/Content.h"
#include "programs/Process.h"
#include "support/EveryModeScript.h"
#include "support/StoredBelongings.h"

namespace {

std::vector<ContentNode> JsonLines(const std::string& text) {
    std::vector<ContentNode> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) values.push_back(ContentNode::Parse(line, "the output"));
    return values;
}

TEST(ToolsTest, PlaytestAnswersEachCommandAndFailsIfOneDid) {
    Process playtest({.command = {Program("playtest")}, .input = "wait 1\n\n# a remark\ntap Nothing\nstate"});
    // Of the five lines of input, the blank one and the remark get no answer. The failed tap sets
    // the exit status to 1 but does not stop the script: `state` is still answered, though no
    // newline follows it.
    EXPECT_EQ(playtest.Wait(), 1);
    std::vector<bool> outcomes;
    for (const ContentNode& answer : JsonLines(playtest.Output())) outcomes.push_back(answer["ok"].As<bool>());
    EXPECT_THAT(outcomes, testing::ElementsAre(true, false, true));
}

TEST(ToolsTest, TheSameSeedAndScriptGiveTheSameRun) {
    const Launch launch{.command = {Program("playtest"), "--seed", "7"}, .input = "monkey 20\nstate\nfind Component\n"};
    Process first(launch), second(launch);
    EXPECT_EQ(first.Wait(), 0) << first.Errors();
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(JsonLines(first.Output()).size(), 3u);
    EXPECT_TRUE(first.Output() == second.Output());
}

// Another process lays the game out at other addresses, so an order taken from them would show here.
TEST(ToolsTest, TheSameSeedAndAScriptThroughEveryModeGiveTheSameStateInAnotherProcess) {
    // Each run has its own data folder, so neither can read or change what the other stores.
    const TempDir firstData, secondData;
    const auto launch = [](const TempDir& data) {
        return Launch{.command = {Program("playtest"), "--seed", "9", "--data-dir", data.Path()},
                      .input = kEveryModeScript};
    };
    Process first(launch(firstData)), second(launch(secondData));
    ASSERT_EQ(first.Wait(), 0) << first.Output() << first.Errors();
    ASSERT_EQ(second.Wait(), 0) << second.Output() << second.Errors();
    const std::vector<ContentNode> answers = JsonLines(first.Output());
    // Two runs that went wrong in the same way would also match, so the nine answers with a game
    // type show that the script really got into its games.
    EXPECT_EQ(std::ranges::count_if(answers, [](const ContentNode& answer) { return answer.Has("gameType"); }), 9);
    EXPECT_TRUE(first.Output() == second.Output());
    // What the game stored and reported is the same too.
    EXPECT_EQ(StoredBelongings::Rows(firstData.Path("prefs.sqlite")),
              StoredBelongings::Rows(secondData.Path("prefs.sqlite")));
    EXPECT_TRUE(firstData.Read("analytics.jsonl") == secondData.Read("analytics.jsonl"));
    // Two empty files would be equal as well.
    EXPECT_NE(firstData.Read("analytics.jsonl"), "");
}

TEST(ToolsTest, BenchReportsEveryFigureOfTheYardAndRefusesAnUnknownName) {
    Process bench({{Program("bench"), "--json", "yard"}});
    ASSERT_EQ(bench.Wait(), 0) << bench.Errors();
    const std::vector<ContentNode> lines = JsonLines(bench.Output());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"].As<std::string>(), "yard");
    for (const char* figure :
         {"frame_ms", "sim_ms", "sim_p99_ms", "draw_calls", "load_ms", "first_frame_ms", "peak_mb"}) {
        EXPECT_GT(lines[0][figure].As<float>(), 0) << figure;
    }

    // The known name comes first, so the empty output shows that no figures are printed for it
    // when a later name is refused.
    Process unknown({{Program("bench"), "yard", "garden"}});
    EXPECT_GT(unknown.Wait(), 0);
    EXPECT_EQ(unknown.Output(), "");
}

} // namespace
