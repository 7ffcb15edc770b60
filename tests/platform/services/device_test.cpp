/*
 * Tests that opening a link passes on only the permitted address and logs an error for each of the
 * other four, among them one that merely starts with a space.
 */
#include "platform/services/device.h"

#include "support/testing.h"

namespace paws {
namespace {

TEST(DeviceTest, OpensOnlyWebAndStoreLinks) {
  const test::LogCapture log;
  std::vector<std::string> opened;
  Device::OnUrlOpened().Add(&opened, [&](const std::string& url) { opened.push_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", "", " https://a", "https://a/b?c;d"}) {
    Device::OpenUrl(url);
  }
  // The listener writes to a local list, so it must be removed before the test ends.
  Device::OnUrlOpened().RemoveAll(&opened);
  EXPECT_THAT(opened, testing::ElementsAre("https://a/b?c;d"));
  EXPECT_EQ(log.Count(LogLevel::Error, "only http, https and market"), 4);
}

}  // namespace
}  // namespace paws
