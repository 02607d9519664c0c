#pragma once

#include <cstdlib>

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

/// Whether two colours differ by at most `tolerance` in red, green and blue.
inline testing::AssertionResult NearColor(Color actual, Color expected, float tolerance = 0.05f) {
    const float furthest =
        std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (furthest <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({:.2f}, {:.2f}, {:.2f}) is not within {} of ({}, {}, {})",
                                                      actual.r, actual.g, actual.b, tolerance, expected.r, expected.g,
                                                      expected.b);
}

/// An engine whose frames can be looked at. It draws off screen, and needs no display.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(ScreenSize size = {}) { Screen::SetSize(size); }

    /// Runs a frame and draws it. If BLOCKABOUT_SHOTS names a folder, the picture is also saved there,
    /// under the test's name and `suffix`.
    Bitmap Shot(const std::string& suffix = "") {
        Frames(1);
        Bitmap picture = Renderer::Capture();
        if (const char* folder = std::getenv("BLOCKABOUT_SHOTS")) {
            const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
            picture.Save(fmt::format("{}/{}{}.png", folder, test.name(), suffix));
        }
        return picture;
    }
};
