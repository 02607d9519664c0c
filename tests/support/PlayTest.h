#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/Content.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "game/data/GameEnums.h"
#include "playtest/Playtest.h"
#include "support/TempDir.h"

/// The whole game, driven by playtest's commands, with a data folder of its own. It starts with the first
/// command, so a test may change `settings` or fill `data` before. Any fault fails the test.
class PlayTest : public testing::Test {
protected:
    PlayTest() { settings.dataDir = data.Path(); }
    ~PlayTest() override { Quit(); }

    Playtest& Running() {
        if (game) return *game;
        PlaytestSettings logging = settings;
        logging.start = [this] {
            Log::Redirect([this](Log::Level, std::string_view message) { logged.emplace_back(message); });
            settings.start();
        };
        return game.emplace(logging);
    }

    /// Runs commands, one a line, and gives the last answer. One that fails ends the test.
    ContentNode Do(const std::string& script) {
        std::istringstream lines(script);
        Playtest::Answer answer;
        for (std::string line; std::getline(lines >> std::ws, line);) {
            answer = Running().Run(line);
            if (!answer.ok) throw std::runtime_error(line + " -> " + answer.text);
        }
        return ContentNode::Parse(answer.text, "the answer");
    }
    /// The error of a command that is expected to fail; empty if it succeeded.
    std::string ErrorOf(const std::string& line) {
        return ContentNode::Parse(Running().Run(line).text, "the answer").Get<std::string>("error", "");
    }

    ContentNode State() { return Do("state"); }
    /// The ids of the controls that can be tapped.
    std::vector<std::string> Controls() {
        std::vector<std::string> ids;
        for (const ContentNode& control : State()["controls"].Items()) ids.push_back(control["id"].As<std::string>());
        return ids;
    }
    std::vector<std::string> Texts() { return State()["texts"].AsList<std::string>(); }
    /// How often analytics has heard of the event.
    int Heard(std::string_view event) const {
        std::ifstream events(data.Path() + "/analytics.jsonl");
        const std::string start = fmt::format("{{\"event\":\"{}\"", event);
        int heard = 0;
        for (std::string line; std::getline(events, line);) heard += line.starts_with(start);
        return heard;
    }

    /// Through the home screen and the mode's card to its loaded scene.
    void Enter(GameType mode) { Do(fmt::format("enter {}", EnumName(mode))); }
    void GoHome() { Do("home"); }
    /// Runs until the control can be tapped; the test ends if it cannot within `seconds`.
    void WaitForControl(const std::string& id, float seconds = 10) { Do(fmt::format("until {} {}", id, seconds)); }
    /// Runs until the text is shown; false if it is not within `seconds`.
    bool WaitForText(const std::string& text, float seconds = 10) {
        for (float waited = 0; waited <= seconds; waited += kLookEvery) {
            if (std::ranges::count(Texts(), text) > 0) return true;
            Do(fmt::format("wait {}", kLookEvery));
        }
        return false;
    }
    /// What "state" says of the player: position, active, dead, frozen.
    ContentNode PlayerState() { return State()["player"]; }
    Vec3 PlayerPosition() {
        const std::vector<float> xyz = PlayerState()["position"].AsList<float>();
        return {xyz.at(0), xyz.at(1), xyz.at(2)};
    }

    /// Closes the game as a player would. The next command starts it again.
    void Quit() {
        if (game) game->Quit();
        Kill();
    }
    /// Ends the game without telling it.
    void Kill() {
        if (!game) return;
        EXPECT_THAT(Faults::Messages(), testing::IsEmpty());
        settings.unixTime = Time::UnixNow();
        game.reset();
    }
    /// Quits, lets that much time pass, and starts again on the same data folder.
    void Restart(double secondsAway = 0) {
        Quit();
        settings.unixTime += secondsAway;
        Running();
    }

    TempDir data;
    PlaytestSettings settings;
    std::vector<std::string> logged;

private:
    static constexpr float kLookEvery = 0.1f;

    std::optional<Playtest> game;
};
