// The attendance part on a stand-in owner dialog: the list choices and their
// fallbacks, the lines and the count, the marker entries, crediting,
// toggling and crediting member groups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "program/activities/activity_attendance.h"
#include "program/records/activity.h"
#include "program/records/dialogs/select_member_groups_dlg.h"
#include "program/records/dialogs/scout_filter_dlg.h"
#include "program/records/member_filters.h"
#include "program/records/member_indexes.h"
#include "program/records/unit_info.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Runs the attendance part, CActivityAttendance, inside a bare dialog without real windows. Each
// test fills the shared Attend record, opens the dialog through Run with a script that works the
// controls and reads them back, then checks Attend once the dialog has closed. A value above zero
// is an amount in tenths, a negative one is a marker character's code negated, and 0 is a member
// without credit. Scouts are stored by slot, adults by ATTEND_SCOUTS plus slot.
constexpr UINT IDC_LIST_CHOICE = 1508, IDC_ATTENDANCE = 1962, IDC_MARKER = 1999, IDC_CREDIT_MEMBERS = 1139;
constexpr UINT IDC_CREDIT_GROUP = 1140, IDC_ATTENDANCE_COUNT = 3127;

// Holds nothing but the part under test, so whatever a test sees comes from that part. The part
// finds its controls in this dialog by ID, which is why the template must use the IDs above.
class CAttendanceOwner : public CDialog {
 public:
  enum { IDD = 9470 };
  CAttendanceOwner() : CDialog(IDD, nullptr) {}
  CActivityAttendance attendance;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Attached only after the base call, when the dialog's controls are set up for the part to
    // fill.
    attendance.Attach(this);
    return TRUE;
  }
  afx_msg void OnListChanged() { attendance.OnListChanged(); }
  afx_msg void OnCreditMembers() { attendance.OnCreditMembers(); }
  afx_msg void OnToggle() { attendance.OnToggleAttendance(); }
  afx_msg void OnCreditGroup() { attendance.OnCreditMemberGroup(); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAttendanceOwner, CDialog)
  ON_CBN_SELCHANGE(IDC_LIST_CHOICE, OnListChanged)
  ON_BN_CLICKED(IDC_CREDIT_MEMBERS, OnCreditMembers)
  ON_LBN_DBLCLK(IDC_ATTENDANCE, OnToggle)
  ON_BN_CLICKED(IDC_CREDIT_GROUP, OnCreditGroup)
END_MESSAGE_MAP()

class ActivityAttendanceTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    // A static local registers the template once per process and keeps the result, so after a
    // failed load every test stops at the assertion below.
    static const bool loaded = [] {
      const CString path = JoinPath(QV_SOURCE_DIR, "tests/program/activities/attendance/fixtures/attendance_owner.dlg");
      return RegisterDialogTemplates(ReadBytes(path), path);
    }();
    ASSERT_TRUE(loaded);
    UnitInfo.Reset();
    CopyText(UnitInfo.PatrolName[0], "Eagles");
    // Index 1 stays blank between the two patrols; the list of choices is expected to pass over
    // it.
    CopyText(UnitInfo.PatrolName[2], "Hawks");
    ScoutIndex.Reset();
    AdultIndex.Reset();
    ScoutFilter.Reset(true);
    AdultFilter.Reset(true);
    Attend.Reset();
    // The filters read the members' personal records.
    for (const char* file : {"ScoutData.qv4", "AdultData.qv4"}) ASSERT_TRUE(WriteBytes(Path(active, file), ""));
    for (const char* last : {"Ames", "Bell", "Cobb"}) ScoutIndex.Add(last, "Pat", "", "", false, -1);
    AdultIndex.Add("Fox", "Lee", "", "", false, -1);
    // SlotAt turns a position, counted from 1 in list order, into the slot that indexes Patrol and
    // Attend.Value. The tests use these slots and never assume that position and slot agree.
    ames_ = ScoutIndex.SlotAt(1);
    bell_ = ScoutIndex.SlotAt(2);
    cobb_ = ScoutIndex.SlotAt(3);
    fox_ = AdultIndex.SlotAt(1);
    UnitInfo.Patrol[ames_] = 0;  // Eagles
    UnitInfo.Patrol[bell_] = 2;
    UnitInfo.Patrol[cobb_] = 2;
  }
  // The indexes, filters and records are globals, so they are emptied here for whichever test runs
  // next in the process.
  void TearDown() override {
    ScoutIndex.Reset();
    AdultIndex.Reset();
    UnitInfo.Reset();
    ScoutFilter.Reset(true);
    AdultFilter.Reset(true);
    Attend.Reset();
    RecordFileTest::TearDown();
  }
  // The values shown after the tab, in list order.
  static std::vector<std::string> Shown(CHeadlessUser& user) {
    std::vector<std::string> out;
    for (const CString& line : user.Items(IDC_ATTENDANCE)) {
      const std::string text = line.GetString();
      // A member without credit has nothing after the tab and gives "". A line with no tab at all
      // would come back whole, since npos + 1 is 0, and so fail the comparison.
      out.push_back(text.substr(text.find('\t') + 1));
    }
    return out;
  }
  // The script has to be registered before DoModal, which returns only when the dialog closes.
  // Cancel is clicked here, so scripts don't close the dialog themselves. It does not undo
  // credits: the part writes to Attend directly, and tests read the results there afterwards.
  static int Run(const std::function<void(CHeadlessUser&)>& script) {
    ExpectDialog(CAttendanceOwner::IDD, [&](CHeadlessUser& user) {
      script(user);
      user.Click(IDCANCEL);
    });
    CAttendanceOwner owner;
    owner.DoModal();
    return owner.attendance.Changed() ? 1 : 0;
  }
  int ames_ = -1, bell_ = -1, cobb_ = -1, fox_ = -1;
};

TEST_F(ActivityAttendanceTest, ListChoicesLinesAndTheCountFollowTheFilter) {
  Attend.Value[ames_] = -'X';
  Attend.Value[bell_] = -'*';
  Attend.Value[cobb_] = -'0';
  // An amount of 1.5 in tenths, shown as "1.5" below.
  Attend.Value[ATTEND_SCOUTS + fox_] = 15;
  Run([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_LIST_CHOICE),
              (std::vector<CString>{"All Adults", "Adult Leaders", "Adult Filtered Selection", "All Scouts", "Eagles",
                                    "Hawks", "Scout Filtered Selection"}));
    EXPECT_EQ(user.Selection(IDC_LIST_CHOICE), "All Scouts");
    EXPECT_EQ(user.Text(IDC_MARKER), "X");
    const std::vector<CString> lines = user.Items(IDC_ATTENDANCE);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], ScoutIndex.GetName(ames_, false) + "\tX");
    EXPECT_EQ(Shown(user), (std::vector<std::string>{"X", "*", "0"}));
    // '*' is not expected: not counted; '0' attended without credit.
    EXPECT_EQ(user.Text(IDC_ATTENDANCE_COUNT), "Scout Attendance: 2");
    user.Choose(IDC_LIST_CHOICE, "Hawks");
    EXPECT_EQ(Shown(user), (std::vector<std::string>{"*", "0"}));
    // Of the two Hawks, Bell's '*' is left out and Cobb's '0' counts, which gives 1.
    EXPECT_EQ(user.Text(IDC_ATTENDANCE_COUNT), "Scout Attendance: 1");
    user.Choose(IDC_LIST_CHOICE, "All Adults");
    EXPECT_EQ(Shown(user), (std::vector<std::string>{"1.5"}));
    EXPECT_EQ(user.Text(IDC_ATTENDANCE_COUNT), "Adult Attendance: 1");
    // A cancelled filter dialog falls back to all scouts.
    ExpectDialog(CScoutFilterDlg::IDD, [](CHeadlessUser& filter) { filter.Click(IDCANCEL); });
    user.Choose(IDC_LIST_CHOICE, "Scout Filtered Selection");
    EXPECT_EQ(user.Selection(IDC_LIST_CHOICE), "All Scouts");
    EXPECT_EQ(user.Items(IDC_ATTENDANCE).size(), 3u);
  });
}

TEST_F(ActivityAttendanceTest, MarkerEntriesAreStoredAndShown) {
  struct CASE {
    const char* entry;
    int stored;  // 0 with a message: refused
    const char* shown;
    const char* message;
  };
  // 2.5 is stored as 25 tenths; X, 0 and * as their negated character codes 88, 48 and 42. A typed
  // 0 is thus a marker and not an amount of zero, which could not be told from no credit. The
  // blanks around it are dropped first.
  const CASE cases[] = {
      {"2.5", 25, "2.5", nullptr},
      {"X", -88, "X", nullptr},
      {" 0 ", -48, "0", nullptr},
      {"*", -42, "*", nullptr},
      {"XY", 0, "", "Info: Only single characters may be used for attendance markers"},
      {"10000", 0, "", "Info: Value must be between 0 and 9999"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.entry);
    // Without this, a refused entry would find the marker of the case before it instead of 0.
    Attend.Reset();
    ClearMessageBoxes();
    const int changed = Run([&](CHeadlessUser& user) {
      // Row 1 is Bell, so the checks below look at Shown(user)[1] and bell_.
      user.ToggleItem(IDC_ATTENDANCE, 1);
      user.Type(IDC_MARKER, c.entry);
      // Queued before the click, because the message box opens and waits for its answer during the
      // click.
      if (c.message) user.AnswerNextBox(IDOK);
      user.Click(IDC_CREDIT_MEMBERS);
      EXPECT_EQ(Shown(user)[1], c.shown);
      if (!c.message) {
        EXPECT_EQ(user.FocusId(), IDC_MARKER);
      }
    });
    EXPECT_EQ(Attend.Value[bell_], c.stored);
    EXPECT_EQ(changed, c.message ? 0 : 1);
    EXPECT_EQ(MessageBoxLines(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
}

TEST_F(ActivityAttendanceTest, CreditingNeedsASelectionAndDoubleClickToggles) {
  Attend.Value[ames_] = -'X';
  Attend.Value[bell_] = -'X';
  Run([&](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    // No row is selected yet, so this only brings up the message and both X markers stay.
    user.Click(IDC_CREDIT_MEMBERS);
    user.DoubleClickItem(IDC_ATTENDANCE, 0);  // 'X' over 'X' clears
    EXPECT_EQ(Shown(user), (std::vector<std::string>{"", "X", ""}));
    user.Type(IDC_MARKER, "2.5");
    user.DoubleClickItem(IDC_ATTENDANCE, 1);  // 2.5 over 'X' sets it
    EXPECT_EQ(Shown(user), (std::vector<std::string>{"", "2.5", ""}));
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No Members selected."});
  EXPECT_EQ(Attend.Value[ames_], 0);
  EXPECT_EQ(Attend.Value[bell_], 25);
}

TEST_F(ActivityAttendanceTest, MemberGroupIsCreditedAndTheListKeepsItsChoice) {
  // The group file has one byte per member, and 1 marks a member of the group. Scouts are found at
  // their slot, adults at 250 plus theirs.
  std::string group(3800, '\0');
  group[static_cast<size_t>(cobb_)] = 1;
  group[250 + static_cast<size_t>(fox_)] = 1;
  ASSERT_TRUE(WriteBytes(JoinPath(CustomFolder(), "Climbers.mbr"), group));
  Run([&](CHeadlessUser& user) {
    // Neither Cobb, a Hawk, nor the adult Fox is in the list shown, yet both must be credited;
    // Ames, who is shown but not in the group, must not be.
    user.Choose(IDC_LIST_CHOICE, "Eagles");
    user.Type(IDC_MARKER, "3");
    ExpectDialog(CSelectMemberGroupsDlg::IDD, [](CHeadlessUser& groups) {
      groups.ToggleItem(1102, 0);  // the only group
      groups.Click(IDOK);
    });
    user.Click(IDC_CREDIT_GROUP);
    EXPECT_EQ(Shown(user), (std::vector<std::string>{""}));  // still the Eagles
  });
  EXPECT_EQ(Attend.Value[cobb_], 30);
  EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + fox_], 30);
  EXPECT_EQ(Attend.Value[ames_], 0);
}

}  // namespace
