/*
 * Checks that reading bad content throws a ContentError that says where the fault lies, down to
 * the field and list index, and what is wrong.
 */
#include "engine/base/Content.h"

#include "support/EngineTest.h"

TEST(Content, ABadValueIsRefusedWithItsFileFieldAndReason) {
    const ContentNode table =
        ContentNode::Parse(R"({"levels": [{"time": 0, "clock": "Sun", "tint": "red"}]})", "a.json");
    const ContentNode level = table["levels"].Items()[0];
    // The reads are wrapped in functions so that each one throws inside the matcher below, not
    // while this list is being built.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { level["time"].Within(1, 60); }, "a.json: levels[0].time: must be from 1 to 60"},
        {[&] { level["clock"].As<Clock>(); }, "levels[0].clock: \"Sun\" is not a known name"},
        {[&] { level["tint"].As<Color>(); }, "levels[0].tint: must be a color"},
        {[&] { level["size"]; }, "levels[0]: \"size\" is missing"},
        {[] { ContentNode::Parse("{,", "b.json"); }, "b.json: parse error at line 1"},
        {[] { ContentNode::Load("tables/none.json"); }, "none.json cannot be read"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}
