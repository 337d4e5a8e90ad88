// The Reports menu's commands: every item of the menu is guarded by the data
// state alone (any user may run a report), and the few with further checks
// stop at the protected fields, the ScoutNET data or their note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "platform/winres.h"
#include "program/shared/feature_notes.h"
#include "program/reports/advancement/rep_advancement_status_dlg.h"
#include "program/reports/advancement/rep_blue_cards_dlg.h"
#include "program/reports/advancement/rep_court_of_honor_dlg.h"
#include "program/reports/advancement/rep_individual_history_dlg.h"
#include "program/reports/advancement/rep_individual_progress_dlg.h"
#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"
#include "program/reports/advancement/rep_merit_badges_earned_dlg.h"
#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "program/reports/general/rep_fundraiser_matrix_dlg.h"
#include "program/reports/general/rep_fundraiser_payments_dlg.h"
#include "program/reports/general/rep_fundraiser_sales_dlg.h"
#include "program/reports/members/rep_medical_dlg.h"
#include "program/reports/members/rep_photo_directory_dlg.h"
#include "program/reports/members/rep_scout_leadership_dlg.h"
#include "tests/program/frame/frame_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

enum ReportState { REPORT_ACTIVE, REPORT_ARCHIVE, REPORT_DAMAGED };
constexpr int kChief = 0, kSatellite = 1;  // the administrator; a password holding only advancement

const std::string kReportArchived = "Info: This option not available when working with Archived data.";
const std::string kReportFatal =
    "Fatal Error: A problem has occurred that is preventing you from working with these data files. Would you like "
    "to exit the program at this time?";
const std::string kReportRestoreOnly =
    "Database Error: You will only have access to the 'File/Restore' and 'File/Repair' menu items until this "
    "problem is resolved.";
const std::string kMissingScoutNet =
    "Missing ScoutNET Data: Your unit does not have all of the data items required for the ScoutNET interface. You "
    "will not be permitted to run ScoutNET reports until all of the required items are entered.\n\nWould you like "
    "to see a list of the missing items?";
std::string ProtectedFields(const char* report, const char* fields) {
  return std::string("Protected Fields: The ") + report +
         " Report includes some of the sensitive data fields in your system.\n\nOnly users who have access to the "
         "following sensitive fields are allowed to run this report:\n\n" +
         fields;
}

// Activities, fundraisers, counselors, contacts and the council recharter
// need the active data.
const std::set<UINT> kActiveDataReports = {32961, 32809, 32810, 32959, 33015, 32811, 32812, 32814,
                                           32815, 32816, 32982, 32954, 33020, 32836, 32837, 32911,
                                           32840, 32841, 32842, 32843, 32844, 32996, 32849, 32850,
                                           32860, 32861};

// Report dialogs by their menu command (template numbers).
const std::map<UINT, int> kReportDialogs = {
    {32817, CRepAdultPhoneList::IDD},    {32822, CRepAdvancementStatus::IDD},  {32825, CRepIndividualHistory::IDD},
    {32827, CRepIndividualProgress::IDD}, {32828, CRepMeritBadgesEarned::IDD}, {32829, CRepMeritBadgeMatrix::IDD},
    {32854, 327},                         {32930, 328},                        {32913, 330},  {32858, 326},
    {32957, 311},                         {32958, 312},                        {33024, 2522},
    {32982, CRepFundraiserSales::IDD},    {32954, CRepFundraiserPayments::IDD}, {33020, CRepFundraiserMatrix::IDD},
    {32956, CRepScoutLeadershipHistory::IDD}, {32929, CRepScoutLeadershipRoster::IDD}, {32855, CRepMedicalSpecialNeeds::IDD},
    {32921, CRepPhysicalExamStatus::IDD},    {32941, CRepPhotoDirectory::IDD},
    {32869, 291},  // Permission Form
    {32922, 287},                            {32833, 288},
    {33017, CRepBlueCards::IDD},
    {32824, CRepCourtOfHonor::IDD},
    {32832, 279}, {32993, 284}, {32998, 285}, {32831, 277},
    // Eagle, palm and World Conservation applications; the Eagle honor roll.
    {32924, 275}, {32925, 280}, {33016, 380}, {32995, 276},
    // Labels and envelopes: scouts, adults, counselors, contacts, custom, return address, custom fields.
    {32839, 302}, {32871, 295}, {32836, 300}, {32837, 301}, {32835, 296}, {32838, 296}, {32988, 297},
    // Activities: attendance matrix, activities by type, participation summary.
    {32959, 252}, {32809, 248}, {32812, 253},
    // Adult personal data and training.
    {32820, 263}, {33019, 329}, {32989, 260}, {32990, 261},
    // Adult user-defined fields.
    {32821, 265},
    // Adults having or needing awards and training; the adult worksheet.
    {32818, 262}, {32819, 266},
    // Merit badge counselors: personal data, cross reference, detailed, by badge, one badge, training.
    {32911, 306}, {32840, 303}, {32841, 304}, {32842, 305}, {32844, 307}, {32996, 3385},
    {32859, 331}, {33018, 3420}, {32991, 315},  // Unit Vehicles, Swimming Levels, Scout Training List
    {32912, 317},  // Email List
    {32926, 289}, {32927, 290},  // Custom reports: adults, scouts
    {32857, 323},  // Unit Phone List
    {32852, 332}, {32923, 320},  // General Purpose Worksheet (scouts), General Purpose Matrix
    // Order of the Arrow: eligibility, membership, adult and scout member sheets.
    {32845, 308}, {32846, 310}, {32847, 309}, {32848, 309},
    // Mic-O-Say: adult and scout member sheets, membership.
    {33005, 3386}, {33006, 3386}, {33007, 3388},
    // Activity list, totals, backpacking summary, individual participation and activity, unit calendar.
    {32810, 251}, {32815, 256}, {33015, 378}, {32961, 249}, {32811, 250}, {32816, 255},
    {32849, 314}, {32850, 313},  // Points of contact: personal data, list.
    {32972, 273}, {32971, 274},  // Duty To God: certificate, progress matrix.
    {32823, 270},  // Board of Review
    {32853, 322},  // Scout Personal Data
    // Sea Scout and Varsity: history and award matrix.
    {33009, 3392}, {33014, 3390}, {33008, 3396}, {33013, 3394},
    {32830, 281}, {32952, 282},  // Partial Merit Badges List and Matrix
    // Venturing: history, award matrix, Outdoor/Ranger, Quest and Gold details.
    {33010, 3398}, {33011, 333}, {33012, 3400}, {33021, 3424}, {33022, 3422},
};
// Menu reports that go straight to the viewer.
const std::set<UINT> kViewerReports = {32856, 32875, 32876, 32877, 32843, 32865, 32866, 32867, 32868, 32870};
// The empty unit has no birthdays to list.
const std::string kNoData = "Info: No data qualifies for this report.";

// The reports built so far open their dialog or their viewer once the
// guard has passed; true when the command opens one.
bool ExpectReportOpens(UINT id) {
  if (const auto dialog = kReportDialogs.find(id); dialog != kReportDialogs.end()) {
    ExpectDialog(dialog->second, [](CHeadlessUser& user) { user.Click(IDCANCEL); });
    return true;
  }
  if (kViewerReports.count(id)) {
    ExpectReportViewer([] {});
    return true;
  }
  if (id == 32814) {
    ExpectPropertySheet([](CHeadlessUser& sheet) { sheet.Click(IDCANCEL); });
    return true;
  }
  return false;
}

void CollectCommands(CMenu* menu, std::vector<UINT>& ids) {
  for (UINT i = 0; i < menu->GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu->GetSubMenu(static_cast<int>(i))) CollectCommands(sub, ids);
    else if (UINT id = menu->GetMenuItemID(static_cast<int>(i)); id != 0) ids.push_back(id);
  }
}

// Every command of the Reports menu, in menu order.
std::vector<UINT> ReportsMenuCommands() {
  CMenu bar;
  EXPECT_TRUE(bar.LoadMenu(IDR_MAINFRAME));
  std::vector<UINT> ids;
  for (UINT i = 0; i < bar.GetMenuItemCount(); ++i) {
    CString text;
    bar.GetMenuString(i, text, MF_BYPOSITION);
    if (text == "&Reports") CollectCommands(bar.GetSubMenu(static_cast<int>(i)), ids);
  }
  return ids;
}

CString ReportName(UINT id) {
  CMenu bar;
  CString text;
  bar.LoadMenu(IDR_MAINFRAME);
  bar.GetMenuString(id, text, MF_BYCOMMAND);
  text.Remove('&');
  text.TrimRight(".");
  return text;
}

class ReportCommandTable : public ProgramTest {
protected:
  static void Enter(ReportState state, int user) {
    DataFilesDamaged = state == REPORT_DAMAGED;
    FileSet = state == REPORT_ARCHIVE ? 2 : 1;
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[user], sizeof Preferences.DataAccessPassword);
  }
  void StartWithTwoUsers() {
    StartWithEmptyDataSet([] {
      DBAccess.SetPassword(kChief, DefaultAdministratorPassword());
      DBAccess.SetPassword(kSatellite, "satellite");
      DBAccess.Rights[ACCESS_ADVANCEMENT - 1][kSatellite] = 1;
    });
  }
  // Plays one command; the boxes it shows are answered in turn.
  static void Choose(CHeadlessUser& user, UINT id, const std::vector<int>& answers = {}) {
    ClearMessageBoxes();
    for (int answer : answers) QueueMessageBoxAnswer(answer);
    user.ChooseMenu(id);
    EXPECT_EQ(PendingDialogScripts(), 0);
  }
  static void Leave(CHeadlessUser& user) {
    Enter(REPORT_ACTIVE, kChief);
    user.AnswerNextBox(IDNO);  // no backup at exit
    user.Close();
  }
};

TEST_F(ReportCommandTable, EveryReportIsGuardedByTheDataStateAloneForAnyUser) {
  const std::vector<UINT> ids = ReportsMenuCommands();
  ASSERT_EQ(ids.size(), 110u);
  StartWithTwoUsers();
  Run([&](CHeadlessUser& user) {
    // The notes were switched off earlier, so only the guards and checks speak.
    for (int& shown : Preferences.NoteShown) shown = 1;
    for (UINT id : ids) {
      SCOPED_TRACE(testing::Message() << id << " " << ReportName(id).GetString());
      const bool recharter = id == 32860 || id == 32861;
      Enter(REPORT_DAMAGED, kChief);
      Choose(user, id, {IDNO, IDOK});
      EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kReportFatal, kReportRestoreOnly}));

      Enter(REPORT_ARCHIVE, kSatellite);
      const bool archived = kActiveDataReports.count(id) != 0;
      const bool opens = !archived && ExpectReportOpens(id);
      Choose(user, id, {IDOK});
      if (archived) EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kReportArchived});
      else if (id == 32851) EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNoData});
      else if (opens) EXPECT_TRUE(MessageBoxLines().empty());
      else ADD_FAILURE() << "the test knows no window of this report";

      // The empty unit lacks what the council's files need.
      Enter(REPORT_ACTIVE, kSatellite);
      if (!recharter && ExpectReportOpens(id)) {
        Choose(user, id);
        EXPECT_TRUE(MessageBoxLines().empty());
        continue;
      }
      Choose(user, id, {recharter ? IDNO : IDOK});
      const std::string answer = recharter ? kMissingScoutNet : kNoData;
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{answer});
    }
    Leave(user);
  });
}

TEST_F(ReportCommandTable, ProtectedFieldsScoutNetDataAndNotesStopTheirReports) {
  const char* const kFourFields = "Social Security Number\nDate of Birth\nDrivers License\nSpecial Needs Description";
  StartWithTwoUsers();
  Run([&](CHeadlessUser& user) {
    for (int& shown : Preferences.NoteShown) shown = 0;
    Enter(REPORT_ACTIVE, kSatellite);
    auto note = [](const char* caption, int button) {
      ExpectDialog(CFYI::IDD, [caption, button](CHeadlessUser& box) {
        EXPECT_EQ(box.Caption(), caption);
        box.Click(button);
      });
    };

    // A user who may not see drivers' licences: no note, no sheet.
    UnitInfo.ProtectLicense = 1;
    Choose(user, 32814, {IDOK});
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{ProtectedFields("Tour Permit Assistance", "Drivers License")});
    // Any one of the four fields keeps the recharter closed before its data check.
    Choose(user, 32861, {IDOK});
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{ProtectedFields("Additional Enrollment", kFourFields)});
    UnitInfo.ProtectLicense = 0;
    UnitInfo.ProtectSpecialNeeds = 1;
    Choose(user, 32860, {IDOK});
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{ProtectedFields("Annual Recharter", kFourFields)});
    UnitInfo.ProtectSpecialNeeds = 0;
    // Hidden dates of birth keep the birthday list closed.
    UnitInfo.ProtectBirthDate = 1;
    Choose(user, 32851, {IDOK});
    EXPECT_EQ(MessageBoxLines(),
              std::vector<std::string>{ProtectedFields("Birthday List", "Date of Birth")});
    UnitInfo.ProtectBirthDate = 0;

    // Cancel on the note opens nothing; OK goes on.
    note("System Message - Tour Permit Assistance", IDCANCEL);
    Choose(user, 32814);
    EXPECT_TRUE(MessageBoxLines().empty());
    note("System Message - Tour Permit Assistance", IDOK);
    ExpectReportOpens(32814);
    Choose(user, 32814);
    EXPECT_TRUE(MessageBoxLines().empty());
    note("System Message - Permission Form Disclaimer", IDCANCEL);
    Choose(user, 32869);
    EXPECT_TRUE(MessageBoxLines().empty());
    // The ScoutNET note has one button, which leads on.
    note("System Message - ScoutNET Interface", IDCANCEL);
    ExpectReportOpens(32824);
    Choose(user, 32824, {IDOK});
    EXPECT_TRUE(MessageBoxLines().empty());

    // Missing ScoutNET data: No ends the command without the note; Yes asks for the list.
    Choose(user, 32860, {IDNO});
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kMissingScoutNet});
    // Yes shows the missing items as a report.
    ExpectReportViewer([] { EXPECT_STREQ(Header.Title, "Scouts/Adults Missing ScoutNET Data Fields"); });
    Choose(user, 32861, {IDYES});
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kMissingScoutNet});
    Leave(user);
  });
}

}  // namespace
