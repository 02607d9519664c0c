#include <filesystem>

#include "support/EveryModeScript.h"
#include "support/PlayTest.h"

namespace {

class ReplayTest : public PlayTest {
protected:
    /// Every answer to the script, from a fresh install.
    std::vector<std::string> Play() {
        std::vector<std::string> answers;
        std::istringstream lines(kEveryModeScript);
        for (std::string line; std::getline(lines, line);) {
            const Playtest::Answer answer = Running().Run(line);
            EXPECT_TRUE(answer.ok) << line << " -> " << answer.text;
            answers.push_back(answer.text);
        }
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(entry);
        settings.unixTime = PlaytestSettings{}.unixTime;
        return answers;
    }
};

// Whatever one run leaves behind in the process must not reach the next.
TEST_F(ReplayTest, TheSameSeedAndScriptGiveTheSameStateTwiceInOneProcess) {
    settings.seed = 9;
    const std::vector<std::string> first = Play();
    const std::vector<std::string> second = Play();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "answer " << i;
}

} // namespace
