#include <gmock/gmock.h>

#include <sstream>

#include "engine/base/Content.h"
#include "programs/Process.h"

namespace {

std::vector<ContentNode> JsonLines(const std::string& text) {
    std::vector<ContentNode> values;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) values.push_back(ContentNode::Parse(line, "the output"));
    return values;
}

TEST(ToolsTest, PlaytestAnswersEachCommandAndFailsIfOneDid) {
    Process playtest({.command = {Program("playtest")}, .input = "wait 1\n\n# a remark\ntap Nothing\nstate"});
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

    Process unknown({{Program("bench"), "yard", "garden"}});
    EXPECT_GT(unknown.Wait(), 0);
    EXPECT_EQ(unknown.Output(), "");
}

} // namespace
