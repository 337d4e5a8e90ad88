// The help pages the program carries land in the program folder's "Help",
// a topic opens its own page there, and a tip's Help button opens the tip's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "library/foundation/globals.h"
#include "library/foundation/program_info.h"
#include "library/foundation/tip_of_the_day.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "program/frame/help_files.h"
#include "program/frame/tip_of_the_day_command.h"
#include "program/records/preferences.h"
#include "tests/support/test_support.h"

namespace {

std::string EmbeddedPage(const char* name) {
  const EmbeddedResource* page = FindResource(std::string("help/") + name);
  return page ? std::string(page->data) : std::string();
}

class HelpPages : public testing::Test {
protected:
  void SetUp() override {
    Preferences.Reset();
    ClearMessageBoxes();
    RecordedShellOpens().clear();
  }
  void TearDown() override { RecordedShellOpens().clear(); }
  static CString Page(const char* name) { return JoinPath(HelpFolder(), name); }
};

TEST_F(HelpPages, TheStartWritesMissingAndChangedPagesAndLeavesOtherFiles) {
  ASSERT_TRUE(PlaceHelpPages());
  for (const char* name : {"00.00.html", "00.01.html", "06.04.html", "help.css"})
    EXPECT_EQ(ReadBytes(Page(name)), EmbeddedPage(name)) << name;
  ASSERT_FALSE(EmbeddedPage("06.04.html").empty());

  // An older version's page, a damaged one and a file of the user's own.
  WriteBytes(Page("06.04.html"), "<html>older</html>");
  WriteBytes(Page("00.01.html"), EmbeddedPage("00.01.html") + "tail");
  CFile::Remove(Page("help.css"));
  WriteBytes(Page("my notes.html"), "mine");
  ASSERT_TRUE(PlaceHelpPages());
  for (const char* name : {"00.01.html", "06.04.html", "help.css"})
    EXPECT_EQ(ReadBytes(Page(name)), EmbeddedPage(name)) << name;
  EXPECT_EQ(ReadBytes(Page("my notes.html")), "mine");
  CFileFind work;
  EXPECT_FALSE(work.FindFile(Page("*.~new*"))) << "a work file was left";
}

// A start whose build placed the pages checks their sizes only; a page of the
// right size but other bytes is mended once another build starts.
TEST_F(HelpPages, TheBuildThatPlacedThePagesChecksOnlyTheirSizes) {
  ASSERT_TRUE(PlaceHelpPages());
  const CString stamp = Page(".placed");
  ASSERT_FALSE(ProgramBuildId().IsEmpty());
  EXPECT_EQ(ReadBytes(stamp), ProgramBuildId().GetString());
  std::string altered = EmbeddedPage("06.04.html");
  altered[0] = altered[0] == 'x' ? 'y' : 'x';
  WriteBytes(Page("06.04.html"), altered);
  ASSERT_TRUE(PlaceHelpPages());
  EXPECT_EQ(ReadBytes(Page("06.04.html")), altered);
  WriteBytes(stamp, "an older build");
  ASSERT_TRUE(PlaceHelpPages());
  EXPECT_EQ(ReadBytes(Page("06.04.html")), EmbeddedPage("06.04.html"));
  EXPECT_EQ(ReadBytes(stamp), ProgramBuildId().GetString());
}

// The start places the pages only once its window is drawn; help asked for
// before that places them first, once for the folder.
TEST_F(HelpPages, HelpAskedForFirstPlacesThePages) {
  const std::string saved = FileDir[0];
  const CString folder = MakeTempFolder("early help");
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", folder.GetString());
  PlaceHelpPagesLater();
  ViewHelp("06.04");
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{Page("06.04.html")});
  EXPECT_EQ(ReadBytes(Page("06.04.html")), EmbeddedPage("06.04.html"));
  EXPECT_TRUE(MessageBoxLines().empty());
  // Placed once for this folder: a page removed now is not written again in this run.
  CFile::Remove(Page("12.03.html"));
  EXPECT_TRUE(PlaceHelpPagesOnce());
  EXPECT_FALSE(FileExists(Page("12.03.html")));
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", saved.c_str());
}

TEST_F(HelpPages, ATopicOpensItsOwnPage) {
  ASSERT_TRUE(PlaceHelpPages());
  ViewHelp("06.04");
  ViewHelp("08.01e");
  ViewHelp("12.03");  // the reports' overview, not the first of its reports
  EXPECT_EQ(RecordedShellOpens(),
            (std::vector<CString>{Page("06.04.html"), Page("08.01e.html"), Page("12.03.html")}));
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(HelpPages, ATipsHelpButtonOpensTheTipsPage) {
  ASSERT_TRUE(PlaceHelpPages());
  Preferences.NextTip = 1;  // "Default Settings", topic 03.17
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), "Default Settings");
    user.Click(CTipOfTheDay::kHelp);
    user.Escape();
  });
  ShowTipOfTheDay();
  EXPECT_EQ(RecordedShellOpens(), std::vector<CString>{Page("03.17.html")});
}

// The program folder's copy of the manual comes first; the one installed
// beside the program (none beside a test runner) only when it has none.
TEST_F(HelpPages, TheManualOfTheProgramFolderComesFirst) {
  const CString own = JoinPath(FileDir[0], "manual.pdf");
  CFile::Remove(own);
  EXPECT_EQ(UsersManualPath(), FileExists(JoinPath(ExecutableFolder(), "manual.pdf"))
                                   ? JoinPath(ExecutableFolder(), "manual.pdf")
                                   : own);
  WriteBytes(own, "%PDF-1.4");
  EXPECT_EQ(UsersManualPath(), own);
  CFile::Remove(own);
}

}  // namespace
