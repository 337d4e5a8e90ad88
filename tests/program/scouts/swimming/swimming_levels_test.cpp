// "Swimming Levels": filtering the members, assigning a level with its date
// to every selected member at once, and what the member records and the
// index keep afterwards; the adults' twin.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "program/scouts/swimming_levels_dlg.h"
#include "tests/program/scouts/unit_fixture.h"

namespace {

// Plays a scripted user against the scout and adult swimming dialogs, without real windows.
// ExpectDialog takes the script before ScoutSwimmingLevels or AdultSwimmingLevels opens the
// dialog, so checks inside it see the open dialog and checks after the call see what was saved. A
// level is kept both in the member's record and in the index file, and the set-up fills the two
// alike. Levels are 0 for Non-Swimmer, 1 for Beginner and 2 for Swimmer, and dates are stored as
// yyyymmdd text.
constexpr int IDC_SCOUTS = 2575, IDC_ADULTS = 1052, IDC_LEVELS = 1941, IDC_DISPLAY = 1508, IDC_DATE = 1456,
              IDC_ASSIGN = 1157;
constexpr size_t kScoutLevel = 460, kScoutDate = 464;
// Start of the level array in each index file, with four bytes per member slot: slot 2 of the
// scouts is at 11012 + 8 = 11020.
constexpr size_t kScoutIndexLevel = 11012, kAdultIndexLevel = 10012;

// Gives one scout per level: Adams has none set and so counts as a Non-Swimmer, Baker is a
// Beginner and Clark a Swimmer.
class SwimmingTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    adams = AddScout("Adams", "Sam");
    baker = AddScout("Baker", "Sam");
    clark = AddScout("Clark", "Sam");
    ScoutIndex.SwimmingLevel[baker] = 1;
    ScoutIndex.SwimmingLevel[clark] = 2;
    ASSERT_TRUE(ScoutIndex.Write());
    // Eagles is named but gets no members, which gives the patrol filter an empty case; Adams and
    // Baker are in patrol 5, Hawks.
    WriteUnit(0, {{0, "Eagles"}, {5, "Hawks"}, {24, "Unassigned"}}, {{adams, 5}, {baker, 5}});
    RecordImage b = ScoutImage("Baker", "Sam"), c = ScoutImage("Clark", "Sam");
    b.Int(kScoutLevel, 1).Text(kScoutDate, "20250601");
    c.Int(kScoutLevel, 2).Text(kScoutDate, "19990704");
    WriteMembers("ScoutData.qv4", unit_layout::kScoutBytes, {{adams, ScoutImage("Adams", "Sam")}, {baker, b}, {clark, c}});
  }
  // Reads the number from the file's bytes, not from the index in memory, so a change that was
  // never written would be noticed.
  int32_t FileInt(const char* file, size_t offset) {
    RecordImage image(0);
    image.bytes() = FileBytes(file);
    return image.IntAt(offset);
  }
  // The scout's level and date as its record holds them.
  std::pair<int, std::string> ScoutSwimming(int slot) {
    // Loads the slot into the shared ScoutData, replacing what it held. ASSERT_TRUE would not
    // compile here, because it needs a function returning void.
    EXPECT_TRUE(ScoutData.Read(slot));
    return {ScoutData.SwimmingLevel, ScoutData.SwimmingDate};
  }

  int adams = 0, baker = 0, clark = 0;
};

TEST_F(SwimmingTest, TheListShowsEachDateUnderItsLevelAndTheFiltersOfferTheNamedPatrols) {
  ExpectDialog(CScoutSwimmingLevelsDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Swimming Levels");
    EXPECT_EQ(user.Items(IDC_DISPLAY),
              (std::vector<CString>{" All Scouts", "Swimming Level", "   Non-Swimmer", "   Beginner", "   Swimmer",
                                    "Patrol", "   Eagles", "   Hawks", "   Unassigned"}));
    EXPECT_EQ(user.Items(IDC_LEVELS), (std::vector<CString>{"Non-Swimmer", "Beginner", "Swimmer"}));
    // The number of tabs puts the date under its level: two for Beginner, three for Swimmer. A
    // Non-Swimmer's row has neither tabs nor date.
    EXPECT_EQ(user.Items(IDC_SCOUTS), (std::vector<CString>{"Adams,   Sam", "Baker,   Sam\t\t06/01/25",
                                                           "Clark,   Sam\t\t\t07/04/99"}));
    // A header stands for the first choice below it.
    user.Choose(IDC_DISPLAY, "Swimming Level");
    EXPECT_EQ(user.Selection(IDC_DISPLAY), "   Non-Swimmer");
    EXPECT_EQ(user.Items(IDC_SCOUTS), std::vector<CString>{"Adams,   Sam"});
    user.Choose(IDC_DISPLAY, "Patrol");
    EXPECT_EQ(user.Selection(IDC_DISPLAY), "   Eagles");
    EXPECT_TRUE(user.Items(IDC_SCOUTS).empty());
    user.Choose(IDC_DISPLAY, "   Hawks");
    EXPECT_EQ(user.Items(IDC_SCOUTS).size(), 2u);
    user.Click(IDCANCEL);
  });
  ScoutSwimmingLevels();
}

TEST_F(SwimmingTest, ADateIsRequiredExceptForNonSwimmersAndEveryAssignmentIsWrittenAtOnce) {
  ExpectDialog(CScoutSwimmingLevelsDlg::IDD, [&](CHeadlessUser& user) {
    user.Choose(IDC_DISPLAY, "   Non-Swimmer");
    // The answer must be queued before the click, because the message box opens and waits inside
    // that click.
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ASSIGN);  // nobody selected
    // This selection outlasts the refused attempts below: it is not toggled again before the
    // assignment succeeds.
    user.ToggleItem(IDC_SCOUTS, 0);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ASSIGN);  // no level
    user.Choose(IDC_LEVELS, "Swimmer");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ASSIGN);  // no date
    user.Type(IDC_DATE, "5/30/26");
    user.Click(IDC_ASSIGN);
    // Filtered by level, the new swimmer leaves the list.
    EXPECT_TRUE(user.Items(IDC_SCOUTS).empty());
    user.Choose(IDC_DISPLAY, " All Scouts");
    // A non-swimmer may have a date, which the list does not show.
    user.ToggleItem(IDC_SCOUTS, 1);
    user.ToggleItem(IDC_SCOUTS, 2);
    user.Choose(IDC_LEVELS, "Non-Swimmer");
    user.Type(IDC_DATE, "5/31/26");
    user.Click(IDC_ASSIGN);
    EXPECT_EQ(user.Items(IDC_SCOUTS), (std::vector<CString>{"Adams,   Sam\t\t\t05/30/26", "Baker,   Sam", "Clark,   Sam"}));
    user.Click(IDCANCEL);
  });
  ScoutSwimmingLevels();
  // Exactly three boxes also shows that the two accepted assignments raised none.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Scouts selected.", "Info: No Swimming Level selected.",
                                                         "Info: Date required"}));
  EXPECT_EQ(ScoutSwimming(adams), std::make_pair(2, std::string("20260530")));
  EXPECT_EQ(ScoutSwimming(baker), std::make_pair(0, std::string("20260531")));
  EXPECT_EQ(ScoutSwimming(clark), std::make_pair(0, std::string("20260531")));
  // Adams went from 0 to 2 and Clark from 2 to 0, so both values differ from those the set-up
  // wrote.
  EXPECT_EQ(FileInt("ScoutIndex.qv4", kScoutIndexLevel + 4 * static_cast<size_t>(adams)), 2);
  EXPECT_EQ(FileInt("ScoutIndex.qv4", kScoutIndexLevel + 4 * static_cast<size_t>(clark)), 0);
}

TEST_F(SwimmingTest, ACrewOrShipOffersNoUnassignedFilter) {
  WriteUnit(3, {{0, "Eagles"}}, {});
  ExpectDialog(CScoutSwimmingLevelsDlg::IDD, [&](CHeadlessUser& user) {
    // Unassigned was the last filter in the first test; here the list must end with the only named
    // patrol.
    EXPECT_EQ(user.Items(IDC_DISPLAY).back(), "   Eagles");
    user.Click(IDCANCEL);
  });
  ScoutSwimmingLevels();
}

TEST_F(SwimmingTest, WithoutTheRightAssignIsLocked) {
  LogIn(USER_ADV);
  ExpectDialog(CScoutSwimmingLevelsDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_ASSIGN), "Locked");
    EXPECT_FALSE(user.IsEnabled(IDC_ASSIGN));
    // A double-click does not get round the lock.
    user.ToggleItem(IDC_SCOUTS, 0);
    user.Choose(IDC_LEVELS, "Non-Swimmer");
    // Double-clicking a level normally assigns it, as the adults' test shows. Non-Swimmer needs no
    // date, so a missing date cannot be what stops the change here.
    user.DoubleClickItem(IDC_LEVELS, 0);
    user.Click(IDCANCEL);
  });
  // Taken after the set-up and before the dialog runs, so the comparison covers the whole member
  // file.
  const std::string before = FileBytes("ScoutData.qv4");
  ScoutSwimmingLevels();
  EXPECT_EQ(FileBytes("ScoutData.qv4"), before);
}

TEST_F(SwimmingTest, TheAdultsTwinWritesTheAdultRecordsAndIndex) {
  const int green = AddAdult("Green", "Pat");
  ASSERT_TRUE(AdultIndex.Write());
  WriteMembers("AdultData.qv4", unit_layout::kAdultBytes, {{green, AdultImage("Green", "Pat")}});
  ExpectDialog(CAdultSwimmingLevelsDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_DISPLAY), (std::vector<CString>{" All Adults", "Swimming Level", "   Non-Swimmer",
                                                            "   Beginner", "   Swimmer"}));
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ASSIGN);
    user.ToggleItem(IDC_ADULTS, 0);
    user.Choose(IDC_LEVELS, "Beginner");
    user.Type(IDC_DATE, "4/1/26");
    // Assigns by double-click alone, with no click on Assign; item 1 is Beginner, the level
    // already chosen.
    user.DoubleClickItem(IDC_LEVELS, 1);
    EXPECT_EQ(user.Items(IDC_ADULTS), std::vector<CString>{"Green,   Pat\t\t04/01/26"});
    user.Click(IDCANCEL);
  });
  AdultSwimmingLevels();
  // The single box comes from the first click, made with nobody selected.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Adults selected."});
  ASSERT_TRUE(AdultData.Read(green));
  EXPECT_EQ(AdultData.SwimmingLevel, 1);
  EXPECT_STREQ(AdultData.SwimmingDate, "20260401");
  EXPECT_EQ(FileInt("AdultIndex.qv4", kAdultIndexLevel + 4 * static_cast<size_t>(green)), 1);
}

}  // namespace
