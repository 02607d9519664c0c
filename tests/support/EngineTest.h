#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

/// Whether two points lie within `tolerance` of each other: `EXPECT_TRUE(Near(a, {1, 2, 3}))`.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

/// A running engine on a virtual clock of 60 frames a second. Any fault fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest() { Restart(); }
    ~EngineTest() override { EXPECT_THAT(Faults::Messages(), testing::IsEmpty()); }

    /// Ends the engine, without telling the game that it quits, and starts a new one.
    void Restart(EngineSettings settings = {}) {
        if (engine) {
            EXPECT_THAT(Faults::Messages(), testing::IsEmpty());
        }
        engine.reset();
        engine.emplace(std::move(settings));
        Log::Redirect([this](Log::Level, std::string_view message) { logged.emplace_back(message); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(kFrame);
    }
    void Run(float seconds) { Frames(int(std::lround(seconds / kFrame))); }
    /// Runs until the condition holds; false if it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds) {
        for (float left = seconds; left > 0 && !condition(); left -= kFrame) Frames(1);
        return condition();
    }

    /// A new object with one component.
    template <class T, class... Args> static T& Spawn(Args&&... args) {
        return SceneObject::Create("Test").Add<T>(std::forward<Args>(args)...);
    }

    std::vector<std::string> logged;
    std::optional<Engine> engine;
};
