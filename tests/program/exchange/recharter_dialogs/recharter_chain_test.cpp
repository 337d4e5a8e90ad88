// Reports > Council Recharter run as a user runs them in the program: from
// the menu item through the recharter (or enrollment) dialog, the
// selection, the recharter report's viewer and the transfer dialog to the
// council's file in the folder the user named, and the charter recorded in
// the members.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "library/services/burn_cd.h"
#include "platform/single_instance.h"
#include "program/exchange/recharter_reports.h"
#include "program/frame/main_frame.h"
#include "program/frame/qv4_app.h"
#include "program/records/activity.h"
#include "program/records/advancement_records.h"
#include "program/records/db_access.h"
#include "program/records/tour_permit.h"
#include "program/shared/frame_ids.h"
#include "tests/program/exchange/recharter_dialogs/recharter_dialogs_fixture.h"
#include "tests/library/services/burn_cd/iso_reader.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT kAnnualRecharter = 32860, kAdditionalEnrollment = 32861;

class RecharterChainTest : public RecharterDialogTest {
 protected:
  void SetUp() override {
    RecharterDialogTest::SetUp();
    ScoutNetReports = {PrintRecharterReport,    PrintTransmittalReport, PrintRecharterAdultLine,
                       PrintRecharterYouthLine, PrintAdultApplication,  PrintScoutApplication};
    // The unit and every member have what the council needs: the charter's
    // county, the area code of the Evans family's phone and Fox, who is
    // not chartered, with his birth date, family and grade.
    CopyText(UnitInfo.County, "Albemarle");
    ASSERT_TRUE(UnitInfo.Write());
    ASSERT_TRUE(ParentData.Read(1));
    CopyText(ParentData.HomePhone.AreaCode, "434");
    ASSERT_TRUE(ParentData.Write(1));
    ASSERT_TRUE(ScoutData.Read(kFox));
    CopyText(ScoutData.BirthDate, "20140805");
    CopyText(ScoutData.Grade, "6");
    ScoutData.FamilyRecord = 1;
    ASSERT_TRUE(ScoutData.Write(kFox));
    Advancement.Reset();
    ASSERT_TRUE(Advancement.Write(kFox, CString(), true));
  }

  // The program with this data set open; the script plays the user at its
  // main window and ends by leaving it.
  void RunQuorvane(DialogScript script) {
    CloseInstanceMarkers();
    WriteBytes(JoinPath(TestHome(), "builtin_settings.txt"), "UpdateServer=https://localhost:1\n");
    const CString folder = active;
    const std::function<void()> startUp = std::exchange(MainWindowStartUp(), [folder] {
      std::snprintf(FileDir[1], sizeof FileDir[1], "%s", folder.GetString());
      // The frame read the preferences: a user who has seen the transfer's note.
      Preferences.NoteShown[NOTE_SCOUTNET_FILE] = 1;
      for (bool made : {EagleHonorRoll.Create(), POCIndex.Create(), MBCIndex.Create(), Activity.Create(),
                        ActivityTotals.Create(), TourPermit.Create()})
        EXPECT_TRUE(made);
      ProgramStarting = false;
      AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_REFRESH_BACKGROUND);
    });
    {
      CQV4App app;
      ExpectMainWindow([script](CHeadlessUser& user) {
        script(user);
        user.AnswerNextBox(IDNO);  // no backup at exit
        user.Close();
      });
      ASSERT_TRUE(app.InitInstance());
      EXPECT_EQ(app.Run(), 0);
    }
    MainWindowStartUp() = startUp;
    CloseInstanceMarkers();
  }
  static void ExpectNote() {
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) {
      EXPECT_EQ(note.Caption(), "System Message - ScoutNET Interface");
      note.Click(IDCANCEL);  // its one button
    });
  }
  // In the selection: the scouts, then Baker as Committee Chair with a
  // subscription. Also Treasurer first, which OK refuses beside the chair.
  static void ChooseTheTroop(CHeadlessUser& user) {
    Mark(user, {"Adams"}, Selection::IDC_PAID);
    Mark(user, {"Adams"}, Selection::IDC_BOYS_LIFE);
    Mark(user, {"Evans"}, Selection::IDC_TRANSFER);
    user.Click(Selection::IDC_ADULTS);
    Mark(user, {"Baker,   Ann\tCC"}, Selection::IDC_PAID);
    Mark(user, {"Baker,   Ann\tCC"}, Selection::IDC_BOYS_LIFE);
    Mark(user, {"Baker,   Ann\tMC"}, Selection::IDC_MULTIPLE);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    Mark(user, {"Baker,   Ann\tMC"}, Selection::IDC_CLEAR);
  }
};

TEST_F(RecharterChainTest, AnnualRecharterFromTheMenuToTheCouncilFile) {
  std::string report;
  RunQuorvane([&](CHeadlessUser& frame) {
    ExpectNote();
    ExpectDialog(Recharter::IDD, [&](CHeadlessUser& user) {
      // The Scoutmaster's training is not on record: the user knows better.
      EXPECT_EQ(user.Checked(Recharter::IDC_LEADER_TRAINED), BST_UNCHECKED);
      user.Click(Recharter::IDC_LEADER_TRAINED);
      user.Type(Recharter::IDC_NEW_EXPIRE, "12/31/27");
      user.AnswerNextBox(IDYES);  // 19 months on is right
      ExpectDialog(Selection::IDD, [&](CHeadlessUser& selection) {
        ChooseTheTroop(selection);
        selection.AnswerNextBox(IDYES);  // see the unit's problems
        ExpectReportViewer([&] { report = Header.Title; });
        ExpectTransfer();
        selection.Click(IDOK);
        EXPECT_TRUE(selection.Ended());
      });
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    frame.ChooseMenu(kAnnualRecharter);
    EXPECT_EQ(PendingDialogScripts(), 0);
  });
  EXPECT_EQ(report, "Charter Renewal Report");
  EXPECT_EQ(ReadBytes(JoinPath(target, "CHTS0123.CSV")),
            ReadBytes(JoinPath(JoinPath(QV_SOURCE_DIR, "tests/program/exchange/recharter_dialogs/goldens"),
                               "CHTS0123.CSV")));
  EXPECT_EQ(RecordedCodes(), (std::vector<int>{CHARTER_PAID, CHARTER_TRANSFER, 0, CHARTER_PAID, 0}));
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_STREQ(UnitInfo.ExpirationDate, "20271231");
  ASSERT_TRUE(RecharterInfo.Read());
  EXPECT_STREQ(RecharterInfo.SelectionDate, "20260601");
  EXPECT_EQ(RecharterInfo.AdultStatus[kBaker][1], NOT_CHARTERED);
}

TEST_F(RecharterChainTest, AdditionalEnrollmentStartsAfreshEachTimeAndGoesOntoADisc) {
  const std::string image = std::string(JoinPath(target, "disc"));
  RunQuorvane([&](CHeadlessUser& frame) {
    ExpectNote();
    ExpectDialog(Enrollment::IDD, [&](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(Enrollment::IDC_EFFECTIVE_DATE), "06/01/26");
      EXPECT_EQ(user.Text(Enrollment::IDC_UNIT_EXPIRES), "12/31/26");
      EXPECT_EQ(user.Text(Enrollment::IDC_UNIT_NUMBER), "0123");
      user.Type(Enrollment::IDC_EFFECTIVE_DATE, "");
      user.AnswerNextBox(IDOK);
      user.Click(IDOK);
      EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Effective Date required"});
      user.Type(Enrollment::IDC_EFFECTIVE_DATE, "06/15/26");
      // The earlier run's choices are gone; Back keeps this dialog.
      ExpectDialog(Selection::IDD, [](CHeadlessUser& selection) {
        EXPECT_EQ(Entries(selection)[0], "Adams,   Ben\t13\t\t");
        Mark(selection, {"Fox"}, Selection::IDC_PAID);
        selection.Click(IDCANCEL);
      });
      user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      ExpectDialog(Selection::IDD, [&](CHeadlessUser& selection) {
        EXPECT_EQ(Entries(selection)[2], "Fox,   Dave\t11\t\t");
        Mark(selection, {"Fox"}, Selection::IDC_PAID);
        ExpectReportViewer([] { EXPECT_STREQ(Header.Title, "Additional Enrollment Roster"); });
        // The file goes onto a disc in the writer.
        ExpectDialog(CScoutNetTransferDlg::IDD, [&](CHeadlessUser& transfer) {
          transfer.Type(CScoutNetTransferDlg::IDC_PATH, ("stdio:" + image).c_str());
          transfer.Click(IDOK);
        });
        ExpectDialog(CBurnCD::IDD, [](CHeadlessUser& disc) { isotest::WriteAndWait(disc); });
        ExpectDialog(kSuccessBox, [](CHeadlessUser& box) { box.Click(IDOK); });
        selection.Click(IDOK);
        EXPECT_TRUE(selection.Ended());
      });
      user.Click(IDOK);
      EXPECT_TRUE(user.Ended());
    });
    frame.ChooseMenu(kAdditionalEnrollment);
    EXPECT_EQ(PendingDialogScripts(), 0);
  });
  ASSERT_TRUE(RecharterInfo.Read());
  EXPECT_STREQ(RecharterInfo.EffectiveDate, "20260615");
  EXPECT_STREQ(RecharterInfo.OldExpireDate, "20261231");
  EXPECT_EQ(RecharterInfo.ScoutStatus[kFox], CHARTER_PAID);
  EXPECT_EQ(RecharterInfo.ScoutStatus[kAdams], NOT_CHARTERED);
  // Only the member enrolled takes his code.
  EXPECT_EQ(RecordedCodes(), (std::vector<int>{0, 0, CHARTER_PAID, 0, 0}));
  EXPECT_EQ(isotest::IsoPaths(image), (std::vector<std::string>{"/", "/ADRS0123.CSV"}));
  const std::string extracted = std::string(JoinPath(target, "ADRS0123.CSV"));
  RunProgram({"xorriso", "-osirrox", "on", "-indev", "stdio:" + image, "-extract", "/ADRS0123.CSV", extracted},
             (extracted + ".log").c_str());
  const std::string file = ReadBytes(extracted.c_str());
  // Fox alone, laid out as the enrollment file's scouts are, with the home
  // of his family (record 1).
  EXPECT_EQ(file,
            "001,1,A,20260601,120000,Quorvane KE,02.00,\r\n"
            "010,2,Troop,0123,202612,Blue Ridge,First Church  Oldtown,\r\n"
            "011,3,P,,,,,,Dave,,Fox,,,,,20140805,M, ,,M,,,6,N,,,,\r\n"
            "012,4,2,Y,5 Birch Ln,,,,Oldtown,VA,22901,US,H,434,555,0103,,,,,,\r\n"
            "900,5,\r\n");
}

}  // namespace
