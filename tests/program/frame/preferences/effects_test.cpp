// What File > Preferences... changes in the running program once the sheet
// has closed: the library's phone settings, the area-code question and the
// Mic-O-Say note; and the home page rebuilt from the new background.
#include <gtest/gtest.h>

#include "library/foundation/globals.h"
#include "platform/msgbox.h"
#include "program/shared/feature_notes.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

void RunPreferences(DialogScript script) {
  ExpectPropertySheet(std::move(script), "Preferences");
  OnPreferences();
}

TEST_F(PreferencesTest, ClosingCopiesThePhoneSettingsIntoTheLibrary) {
  USTroop = 1;
  IncludeAreaCode = 1;
  DefaultAreaCode = "434";
  RunPreferences([](CHeadlessUser& user) {
    user.Click(IDC_US_FORMAT);
    user.Click(IDC_INCLUDE_AREA_CODE);
    user.Type(IDC_AREA_CODE, "");
    user.Click(IDOK);
  });
  EXPECT_EQ(USTroop, 0);
  EXPECT_EQ(IncludeAreaCode, 0);
  EXPECT_EQ(DefaultAreaCode, "");
  EXPECT_TRUE(MessageBoxLines().empty());  // from a code to none asks nothing
}

TEST_F(PreferencesTest, ANewAreaCodeOffersToUpdateThePhones) {
  struct AreaCase {
    const char* before;
    const char* after;
    bool asked;
  } cases[] = {{"434", "540", true}, {"", "540", false}, {"434", "434", false}};
  for (const AreaCase& c : cases) {
    CopyText(UnitInfo.AreaCode, c.before);
    RunPreferences([&](CHeadlessUser& user) {
      user.Type(IDC_AREA_CODE, c.after);
      if (c.asked) user.AnswerNextBox(IDNO);
      user.Click(IDOK);
    });
    EXPECT_EQ(MessageBoxPairs().size(), c.asked ? 1u : 0u) << c.before << " " << c.after;
    if (c.asked) {
      EXPECT_EQ(MessageBoxPairs()[0].first,
                "You have changed the default area code for the system. Would you like update the phone numbers "
                "for everyone who had the old area code?");
    }
    RecordedMessageBoxes().clear();
  }
}

TEST_F(PreferencesTest, TurningMicOSaySaysWhenTheMenusFollow) {
  for (const char* expected : {"The Mic-O-Say menus will become inactive the next time you start the program.",
                               "The Mic-O-Say menus will become active the next time you start the program."}) {
    RunPreferences([](CHeadlessUser& user) {
      user.Click(IDC_MIC_O_SAY);
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
    });
    EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{expected, "Info"}}));
    RecordedMessageBoxes().clear();
  }
  RunPreferences([](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(PreferencesTest, RefusedWhileTheDataAreDamaged) {
  DataFilesDamaged = true;
  QueueMessageBoxAnswer(IDNO);  // do not exit
  QueueMessageBoxAnswer(IDOK);
  OnPreferences();  // no sheet
  EXPECT_EQ(MessageBoxLines().front().rfind("Fatal Error: ", 0), 0u);
  DataFilesDamaged = false;
}

class HomePageAfterPreferences : public ProgramTest {};

// Only the colour of the page changes, in both places it is written; the
// toolbar takes its new size while the window stays open.
TEST_F(HomePageAfterPreferences, ANewColourRebuildsThePageAndCancelLeavesIt) {
  StorePreferences([] { Preferences.NoteShown[NOTE_ADMINISTRATOR_SETTINGS] = 1; });
  StartWithEmptyDataSet();
  std::string before, after;
  Run([&](CHeadlessUser& user) {
    user.Wait(10);
    before = HomePage();
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      sheet.SelectPage(1);
      sheet.Choose(IDC_COLOR_LIST, "Red, Dark");
      sheet.Click(IDOK);
    });
    user.ChooseMenu(ID_FILE_PREFERENCES);
    user.Wait(10);
    after = HomePage();
    EXPECT_EQ(Frame(user)->ToolBar().GetButtonSize(), CSize(60, 67));
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      sheet.Click(IDC_LARGE_TOOLBAR);
      sheet.Click(IDOK);
    });
    user.ChooseMenu(ID_FILE_PREFERENCES);
    EXPECT_EQ(Frame(user)->ToolBar().GetButtonSize(), CSize(44, 50)) << "the small pictures at once";
    std::remove(JoinPath(TestHome(), "background.html"));
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      sheet.SelectPage(1);
      sheet.Click(IDCANCEL);
    });
    user.ChooseMenu(ID_FILE_PREFERENCES);
    user.Wait(10);
    EXPECT_EQ(HomePage(), "") << "an unchanged page is not rebuilt";
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  });
  ASSERT_NE(before.find("#206040"), std::string::npos);
  std::string expected = before;
  for (size_t at; (at = expected.find("#206040")) != std::string::npos;) expected.replace(at, 7, "#600000");
  EXPECT_EQ(after, expected);
  // Both watercolours the page offers are in the program folder.
  for (const char* name : {"quorvane.gif", "quorvane.jpg"})
    EXPECT_FALSE(ReadBytes(JoinPath(TestHome(), name)).empty()) << name;
}

}  // namespace
}  // namespace preferences_test
