// The shape every report dialog shares, on the report unit: the member combo
// and its filter, a member list of a per-member report, dates checked on OK,
// remembered choices kept only after a report with pages, OK again and again,
// a rebuild from the viewer that finds nothing, and Help.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "library/reporting/page_composition.h"
#include "library/reporting/report_layouts.h"
#include "platform/dlgtemplate.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "program/records/dialogs/scout_filter_dlg.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"
#include "program/reports/report_lines.h"
#include "program/reports/report_start.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Plays scripted users through two report dialogs, one from the program and one defined here, and
// checks the reports, message boxes and preferences they leave. A script for a dialog, viewer or
// message box is queued before the step that opens it, so the expectations stand ahead of the
// clicks. Viewer scripts copy the report's dump into a local string, which is searched once the
// dialog has closed. The dialogs, records and preferences work on global state, which the fixture
// fills again for each fixture-based test.
constexpr UINT IDC_SCOUTS = 1510, IDC_BY_RANK = 1703, IDC_RANKS = 1705, IDC_LEGEND = 1709, IDC_HELP = 16000;
constexpr UINT IDC_MEMBERS = 1001, IDC_LIST = 1002, IDC_ALL = 1003, IDC_FROM = 1004;

// A per-member report of the chosen scouts: one line each on pages of his own.
class CTestMemberReport : public CReportDialog {
 public:
  // Must equal the number after DIALOG in kTestTemplate, just as the control constants must equal
  // the numbers there.
  enum { IDD = 29901 };
  // Ties the edit field to m_from, so a date that cannot be read stops OK before a report is
  // built.
  CTestMemberReport() : CReportDialog(IDD, nullptr, "12.99") { AttachDate(IDC_FROM, m_from); }
  bool BuildReport() override {
    if (!BeginReport(true, 0, 0)) return false;
    CopyText(Header.Title, UnitTitle("Member Test"));
    StartPerMemberReport("MT");
    StartPage(0, true);
    for (int slot : ChosenMembers()) {
      // A failed read ends the loop, but the pages printed so far still go through FinishReport.
      if (!ScoutData.Read(slot)) break;
      // Lives for one pass of the loop, so each scout's pages are closed off before the next
      // scout's begin. The block is declared after it and therefore destroyed first.
      CScoutPages pages(slot);
      CReportBlock block(1);
      block.Add(ScoutIndex.GetName(slot, true) + "\t" + m_from, {30, 10});
      block.Print(false);
    }
    return FinishReport();
  }

 protected:
  BOOL OnInitDialog() override {
    CReportDialog::OnInitDialog();
    SetupMemberCombo(IDC_MEMBERS, MEMBERS_SCOUTS);
    // Keeps the Venturer, Gus Ford, out of the list: five of the fixture's six scouts remain.
    SetupMemberList(IDC_LIST, IDC_ALL, "Scouts", [](int slot) { return ScoutIndex.BoyScout[slot] != 0; });
    return TRUE;
  }

 private:
  CString m_from;
};

constexpr const char* kTestTemplate = R"(DIALOG 29901 "Member Test"
SIZE 200 150
COMBOBOX 1001 "" 7 7 186 12 CBS_DROPDOWNLIST WS_VSCROLL WS_TABSTOP
LISTBOX 1002 "" 7 24 130 80 LBS_EXTENDEDSEL LBS_NOTIFY WS_VSCROLL WS_TABSTOP
PUSHBUTTON 1003 "Select All" 143 24 50 14
EDITTEXT 1004 "" 143 44 50 12 WS_TABSTOP
DEFPUSHBUTTON IDOK "OK" 31 128 50 14 WS_GROUP
PUSHBUTTON IDCANCEL "Cancel" 87 128 50 14
PUSHBUTTON 16000 "Help" 143 128 50 14
END
)";

class ReportDialogTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // Being static, the registration runs once per process although SetUp runs before each test;
    // its result is still checked each time.
    static const bool registered = RegisterDialogTemplates(kTestTemplate, "report_dialog_test");
    ASSERT_TRUE(registered);
    // No scout is assigned patrol 2, so choosing it gives an empty selection.
    CopyText(UnitInfo.PatrolName[2], "Owls");  // a patrol without scouts
  }
  static void RunStatus(DialogScript script) {
    // The script has to be queued first because DoModal returns only after the dialog has ended.
    ExpectDialog(CRepAdvancementStatus::IDD, std::move(script));
    CRepAdvancementStatus dialog(nullptr);
    dialog.DoModal();
  }
  static void RunMembers(DialogScript script) {
    ExpectDialog(CTestMemberReport::IDD, std::move(script));
    CTestMemberReport dialog;
    dialog.DoModal();
  }
};

// True when each name occurs somewhere in the dump, in whatever order.
bool Lists(const std::string& dump, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (dump.find(name) == std::string::npos) return false;
  return true;
}

TEST_F(ReportDialogTest, ACancelledFilterDialogFallsBackToAllScouts) {
  std::string dump;
  RunStatus([&](CHeadlessUser& user) {
    // Choosing the filtered entry opens the filter dialog at once, so its script is queued from
    // within the outer one.
    ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& filter) { filter.Click(IDCANCEL); });
    user.Choose(IDC_SCOUTS, "Filtered Selection");
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_TRUE(Lists(dump, {"Adams", "Baker", "Clark", "Davis", "Evans"})) << dump;
}

TEST_F(ReportDialogTest, NothingListedTellsSoAndKeepsTheRememberedChoices) {
  // A copy of the whole block, compared byte by byte at the end: the click on IDC_BY_RANK must not
  // reach the preferences when no report came out.
  const ADVANCEMENT_STATUS_OPTIONS before = Preferences.AdvancementStatus;
  RunStatus([&](CHeadlessUser& user) {
    user.Choose(IDC_SCOUTS, "Owls");
    user.Click(IDC_BY_RANK);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
  EXPECT_EQ(std::memcmp(&before, &Preferences.AdvancementStatus, sizeof before), 0);
}

TEST_F(ReportDialogTest, OkTwiceBuildsTwoReportsAndTheDialogStaysOpen) {
  int shown = 0;
  RunStatus([&](CHeadlessUser& user) {
    for (int i = 0; i < 2; ++i) {
      // Each OK opens a viewer of its own, so the expectation is renewed in each pass.
      ExpectReportViewer([&] { ++shown; });
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
    }
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(shown, 2);
}

// The settings changed in the viewer held only for the report on the
// screen; a rebuild with them that finds nothing puts them back as well.
TEST_F(ReportDialogTest, ARebuildFindingNothingLeavesThePreferencesAsBefore) {
  const PAGE_SETTINGS before = Preferences.PageSettings;
  RunStatus([&](CHeadlessUser& user) {
    ExpectViewerSettingsChange(
        "1.25",
        [] { ScoutIndex.Count = 0; },  // every scout gone by the rebuild
        [&] { user.AnswerNextBox(IDOK); });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
  EXPECT_EQ(Preferences.PageSettings.LeftMargin, before.LeftMargin);
  // True again once the settings are restored, so the next report sets aside a fresh copy.
  EXPECT_TRUE(ReportSettingsSnapshotDue());
}

TEST_F(ReportDialogTest, HelpAndF1OpenTheReportsTopic) {
  const CString help = JoinPath(FileDir[0], "Help");
  ASSERT_TRUE(CreateFolder(help));
  ASSERT_TRUE(WriteBytes(JoinPath(help, "12.03a Advancement Status.html"), "<html></html>"));
  // The record of opened files is global; entries left by earlier tests would spoil the exact
  // comparison below.
  RecordedShellOpens().clear();
  RunStatus([](CHeadlessUser& user) {
    user.Click(IDC_HELP);
    user.PressKey(VK_F1);
    user.Click(IDCANCEL);
  });
  const CString topic = JoinPath(help, "12.03a Advancement Status.html");
  EXPECT_EQ(RecordedShellOpens(), (std::vector<CString>{topic, topic}));
}

TEST_F(ReportDialogTest, TheMemberListSelectsTheCurrentScoutAndSelectAllTakesEveryOne) {
  ScoutIndex.Current = ScoutIndex.GetIndex(kStar);
  ASSERT_TRUE(ScoutData.Read(kStar));
  CopyText(ScoutData.Email1, "dan@example.org");
  // Without this flag the address would be left off the scout's pages.
  ScoutData.EmailReports1 = 1;
  ASSERT_TRUE(ScoutData.Write(kStar));
  std::string current, all;
  RunMembers([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_LIST),
              (std::vector<CString>{"Adams, Ben", "Baker, Carl", "Clark, Dan", "Davis, Eli", "Evans, Fred"}));
    ExpectReportViewer([&] { current = report_test::Dump(); });
    // Nothing was clicked in the list, so this report shows the preselected scout alone: one page.
    user.Click(IDOK);
    user.Click(IDC_ALL);
    ExpectReportViewer([&] {
      all = report_test::Dump();
      EXPECT_TRUE(Report.PerMember);
      EXPECT_STREQ(Report.OutputName, "MT");
    });
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_NE(current.find("1 pages"), std::string::npos) << current;
  EXPECT_NE(current.find("Clark, Dan"), std::string::npos) << current;
  // Each scout on pages of his own, with his own addressees.
  EXPECT_NE(all.find("5 pages"), std::string::npos) << all;
  const size_t clark = all.find("member: \"Clark, Dan\"");
  ASSERT_NE(clark, std::string::npos) << all;
  // Equal positions mean the address occurs at most once. Were it missing, both would be npos and
  // this would still hold, but the EXPECT_LT below would fail.
  EXPECT_EQ(all.find("dan@example.org"), all.rfind("dan@example.org"));
  EXPECT_GT(all.find("dan@example.org"), clark);
  EXPECT_LT(all.find("dan@example.org"), all.find("member: \"Davis, Eli\""));
  EXPECT_TRUE(Lists(all, {"Adams, Ben", "Evans, Fred"}));
}

TEST_F(ReportDialogTest, ADoubleClickOnAMemberIsOk) {
  std::string dump;
  RunMembers([&](CHeadlessUser& user) {
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    // Items count from 0, so 1 is Baker, Carl.
    user.DoubleClickItem(IDC_LIST, 1);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_NE(dump.find("Baker, Carl"), std::string::npos) << dump;
  EXPECT_NE(dump.find("1 pages"), std::string::npos) << dump;
}

TEST_F(ReportDialogTest, NoMemberChosenOrABadDateIsRefused) {
  RunMembers([](CHeadlessUser& user) {
    user.Choose(IDC_MEMBERS, "Owls");
    EXPECT_TRUE(user.Items(IDC_LIST).empty());
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // With scouts to choose from again, the next OK gets past the member check and reaches the
    // date.
    user.Choose(IDC_MEMBERS, " All Scouts");
    user.Type(IDC_FROM, "13/45/24");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No Scouts selected.", "Info: Invalid date."}));
}

TEST(ReportLines, MonthsToAge18CountFromToday) {
  SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
  // 18 years are 216 months, less the whole months lived: 14 years and 5 months are 173, leaving
  // 43. An empty date counts as no months lived, and an age past 18 turns the result negative.
  EXPECT_EQ(MonthsToAge18("20100101"), 43);
  EXPECT_EQ(MonthsToAge18("20060601"), 0);
  // 17 years and 4 whole months old: 8 months to go, though his birthday is 7 and a half months away.
  EXPECT_EQ(MonthsToAge18("20070115"), 8);
  EXPECT_EQ(MonthsToAge18(""), 216);
  EXPECT_EQ(MonthsToAge18("20050101"), -17);
  // No fixture tears this test down, so it must release the fixed clock itself.
  ClearTestClock();
}

TEST(ReportLines, TheCountNoteSaysScoutOrScouts) {
  SetCountNote(1, "Scout");
  EXPECT_STREQ(Report.Legend, "( 1 Scout )");
  SetCountNote(3, "Scout");
  EXPECT_STREQ(Report.Legend, "( 3 Scouts )");
}

}  // namespace
