/*
 * Checks that navigating a link hands its address to the shell and reports success only when there
 * is an address and the shell open succeeds.
 */
#include <gtest/gtest.h>

#include "library/foundation/hyperlink.h"

namespace {

TEST(CHyperlink, NavigatesOnlyToNonEmptyLinksThatOpen) {
  RecordedShellOpens().clear();
  CHyperlink link("https://example.org/unit");
  EXPECT_TRUE(link.Navigate());
  CHyperlink empty;
  EXPECT_FALSE(empty.Navigate());
  link = empty;
  EXPECT_STREQ(static_cast<const char*>(link), "");
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{"https://example.org/unit"});

  // The handler stays in force after this link is gone, so it is set back to null below.
  SetShellOpenHandler([](const CString&, const CString&, const ShellOpenFailed&) { return false; });
  EXPECT_FALSE(CHyperlink("mailto:leader@example.org").Navigate());
  SetShellOpenHandler(nullptr);
  RecordedShellOpens().clear();
}

}  // namespace
