/*
 * Checks how a locale becomes a region with a name and a flag, and which links are passed on to be
 * opened.
 */
#include "engine/platform/Device.h"

#include "engine/base/Content.h"
#include "support/EngineTest.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, ARegionHasItsEverydayNameAndEveryCountryAFlag) {
    Device::SetLocale("vi", "VN");
    EXPECT_EQ(Device::Region().name, "Vietnam");
    // 419 names no country, so the region set before it stays.
    Device::SetLocale("es", "419");
    EXPECT_EQ(Device::Region().code, "VN");
    for (const Country& country : Device::Countries()) {
        EXPECT_NO_THROW(Content::ReadFile(country.FlagPath())) << country.code;
    }
}

TEST_F(DeviceTest, OnlyWebAndStoreLinksOpen) {
    std::vector<std::string> opened;
    Device::OnOpenLink().Connect(*engine, [&](const std::string& address) { opened.push_back(address); });
    for (const char* link : {"file:///bin/sh", "--help", "/bin/sh", ""}) EXPECT_FALSE(Device::OpenLink(link)) << link;
    EXPECT_TRUE(Device::OpenLink("https://example.org/?id=a&b"));
    // Refused links must not reach the listener either, and the accepted one arrives unchanged.
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?id=a&b"));
}

} // namespace
