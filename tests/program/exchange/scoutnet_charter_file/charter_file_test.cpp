// The charter renewal, additional enrollment and advancement files of a
// small troop against goldens written from the record tables; the ways a
// run ends and what each leaves; the prior unit of a transfer; the reports'
// part in the walks and the run; a member who cannot be read.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "library/foundation/data_file.h"
#include "platform/headless.h"
#include "tests/program/exchange/scoutnet_file/scoutnet_written.h"
#include "tests/program/exchange/scoutnet_charter_file/charter_file_fixture.h"

namespace {

using Boxes = std::vector<std::pair<std::string, std::string>>;
// Runs the charter file writer from start to end with scripted answers and checks the file, the
// boxes shown, the stored codes and the leftovers. Answers, dialogs and report hooks are set up
// first, because the run uses them as it goes. Argument 0 of WriteScoutNetFile makes a renewal and
// 1 an enrollment. It returns true when the user turned back or kept the file, and false after a
// transfer, a cancelled run or a failure. Other tests call the member walks and record writers
// directly, with ScoutNetMode set by hand.
const std::pair<std::string, std::string> kProblems = {
    "Unit currently does not meet the BSA requirements for recharter. Problems will be listed on the report.\n\n"
    "Would you like to view the report at this time?",
    "Problems Encountered"};

// "ERRORS.TXT" as the recharter report reads it.
std::string problemsListed;
bool ReadProblems() {
  // Copied while the run is still going, since the list is deleted before WriteScoutNetFile
  // returns.
  problemsListed = ReadBytes(CScoutNetErrorList::Path());
  // False means that the report was only looked at, not saved as a ScoutNET file from the viewer.
  return false;
}

TEST_F(CharterFileTest, TheRenewalGoesToTheCouncilAndTheCharterIntoTheMembers) {
  const std::vector<std::string> before = LeftBehind();
  ScoutNetReports.recharter = ReadProblems;
  // Yes to the problems box, which leads to the recharter report and from there to the transfer
  // dialog.
  QueueMessageBoxAnswer(IDYES);
  ExpectTransfer();
  EXPECT_FALSE(WriteScoutNetFile(0));
  EXPECT_EQ(ReadBytes(JoinPath(target, "CHTS0123.CSV")), Golden("CHTS0123.CSV"));
  // Exactly one message box: the success notice is a dialog and was answered by ExpectTransfer.
  EXPECT_EQ(MessageBoxPairs(), Boxes{kProblems});
  // Most of these lines come from the fixture's gaps. Cole is not chartered, so there is no
  // Scoutmaster, and Adams and Evans make two scouts where five are needed.
  EXPECT_EQ(problemsListed,
            "Unit must register an Executive Officer\n"
            "Unit must register a Chartered Organization Representative\n"
            "Unit must register at least 2 Committee Members\n"
            "Troop must register a Scoutmaster\n"
            "Unit must charter at least 5 scouts\n");
  // Every member takes his code for the troop, the unit its new expiry.
  EXPECT_EQ(RecordedCodes(), (std::vector<int>{CHARTER_PAID, CHARTER_TRANSFER, 0, CHARTER_PAID, 0}));
  // Cleared first, so the date compared below must come from the file and not from memory.
  UnitInfo.Reset();
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_STREQ(UnitInfo.ExpirationDate, "20271231");
  // Nothing with the members' SSNs stays behind, nor the list of problems.
  EXPECT_EQ(LeftBehind(), before);
  // The stored records keep what the user typed.
  ASSERT_TRUE(AdultData.Read(kBaker));
  // The file has the normalised name, but normalising must not reach the stored record.
  EXPECT_STREQ(AdultData.Name.First, "ANN");
}

TEST_F(CharterFileTest, AnEnrollmentRecordsOnlyTheMembersItCharters) {
  // Older codes are planted on Adams, Fox and Cole. The enrollment must replace that of Adams with
  // his new one and leave the other two, who are not in it, as they were.
  for (int scout : {kAdams, kFox}) {
    ASSERT_TRUE(ScoutData.Read(scout));
    ScoutData.RecharterValue[0] = CHARTER_MULTIPLE;
    ASSERT_TRUE(ScoutData.Write(scout));
  }
  ASSERT_TRUE(AdultData.Read(kCole));
  AdultData.RecharterValue[0] = CHARTER_MULTIPLE;
  ASSERT_TRUE(AdultData.Write(kCole));
  // An enrollment asks for no positions and no five scouts: no problems.
  ExpectTransfer();
  EXPECT_FALSE(WriteScoutNetFile(1));
  EXPECT_EQ(ReadBytes(JoinPath(target, "ADRS0123.CSV")), Golden("ADRS0123.CSV"));
  EXPECT_EQ(MessageBoxPairs(), Boxes{});
  EXPECT_EQ(RecordedCodes(),
            (std::vector<int>{CHARTER_PAID, CHARTER_TRANSFER, CHARTER_MULTIPLE, CHARTER_PAID, CHARTER_MULTIPLE}));
  UnitInfo.Reset();
  ASSERT_TRUE(UnitInfo.Read());
  // Still the old expiry: the new date belongs to a renewal alone.
  EXPECT_STREQ(UnitInfo.ExpirationDate, "20261231");
}

TEST_F(CharterFileTest, TheAdvancementFileOfTheSameTroop) {
  ScoutNetMode = 1;  // after an enrollment its phones still have no "H"
  CScoutNetOutput output;
  ASSERT_TRUE(output.Open("ADVS0123.CSV"));
  // The records follow the order of the file: header, unit, scout, trailer.
  WriteScoutNetHeader("A");
  WriteScoutNetAdvancementUnit();
  // WriteScoutNetAdvancement takes the scout's name and birth date from the shared ScoutData, so
  // he must be read first.
  ASSERT_TRUE(ScoutData.Read(kAdams));
  WriteScoutNetAdvancement("1st Class", "20260315");
  WriteScoutNetTrailer();
  ASSERT_TRUE(output.Close());
  // Read while output still exists, because its folder is removed together with it.
  EXPECT_EQ(ReadBytes(JoinPath(output.Folder(), output.FileName())), Golden("ADVS0123.CSV"));
}

// "No" to the unit's problems keeps the file for the user, private, and
// says where; nothing is recorded.
TEST_F(CharterFileTest, NoToTheProblemsKeepsThePrivateFileAndSaysWhere) {
  const CString kept = JoinPath(JoinPath(FileDir[0], "ScoutNET"), "CHTS0123.CSV");
  for (int run = 0; run < 2; ++run) {  // the second replaces the first
    SCOPED_TRACE(run);
    ClearMessageBoxes();
    // Two answers in the order of the boxes: No to the problems, then OK to the notice of where
    // the file was kept.
    QueueMessageBoxAnswer(IDNO);
    QueueMessageBoxAnswer(IDOK);
    EXPECT_TRUE(WriteScoutNetFile(0));
    EXPECT_EQ(MessageBoxPairs(),
              (Boxes{kProblems,
                     {"The ScoutNET file was kept as " + std::string(kept) +
                          " (readable by you alone). It holds members' Social Security numbers and birth dates: "
                          "delete it once it is no longer needed.",
                      "Info"}}));
    // Looks only at the start of the header record, which shows that the second run left a proper
    // file and did not add to the first.
    EXPECT_EQ(ReadBytes(kept).substr(0, 4), "001,");
    struct stat info {};
    ASSERT_EQ(::stat(kept, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(PathFolder(kept), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  // Keeping the file is not a transfer, so not one member receives a code.
  EXPECT_EQ(RecordedCodes(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(FileExists(CScoutNetErrorList::Path()));
  std::error_code ec;
  // With an error code is_empty does not throw when the folder is missing; it returns false, and
  // the second half accepts that case.
  EXPECT_TRUE(std::filesystem::is_empty(TempFolder().GetString(), ec) || !FolderExists(TempFolder()));
}

TEST_F(CharterFileTest, EveryOtherWayOutLeavesNoFileAndNoCharter) {
  const struct {
    // Both rows answer the problems box with Yes and leave at the transfer dialog. They differ in
    // the return value: Back gives true, cancelling the run false.
    int problemsAnswer;
    UINT transferButton;  // 0: no transfer dialog
    bool wentBack;
  } cases[] = {
      {IDYES, CScoutNetTransferDlg::IDC_BACK, true},
      {IDYES, CScoutNetTransferDlg::IDC_CANCEL_RUN, false},
  };
  const std::vector<std::string> before = LeftBehind();
  for (const auto& c : cases) {
    QueueMessageBoxAnswer(c.problemsAnswer);
    if (c.transferButton) ExpectTransferLeft(c.transferButton);
    EXPECT_EQ(WriteScoutNetFile(0), c.wentBack) << c.transferButton;
    EXPECT_EQ(RecordedCodes(), (std::vector<int>{0, 0, 0, 0, 0})) << c.transferButton;
    // Compared after each round, so a leftover is reported for the button that caused it.
    EXPECT_EQ(LeftBehind(), before) << c.transferButton;
    EXPECT_FALSE(FileExists(JoinPath(target, "CHTS0123.CSV")));
  }
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_STREQ(UnitInfo.ExpirationDate, "20261231");
}

TEST_F(CharterFileTest, ATransferNamesTheUnitItLeftLessThanAYearAgo) {
  const struct {
    int code;
    const char* latest;
    const char* fields;
  } cases[] = {
      {CHARTER_TRANSFER, "20250701", "Y,Crew,99,082,\r\n"},  // 11 months back
      {CHARTER_TRANSFER, "20250501", "Y,,,,\r\n"},           // 13 months back
      {CHARTER_PAID, "20250701", "Y,,,,\r\n"},
  };
  ScoutNetMode = 1;
  for (const auto& c : cases) {
    // Each round starts again from the stored record. The changes below stay in memory and are
    // never written.
    ASSERT_TRUE(AdultData.Read(kBaker));
    // The latest row may be any of the eight.
    CopyText(AdultData.PriorTo[0], "20240101");
    CopyText(AdultData.PriorLevel[0], "Troop");
    // The latest date stands in the last row and an older one in the first, so taking simply the
    // first row would give "Troop" instead of "Crew".
    CopyText(AdultData.PriorTo[7], c.latest);
    CopyText(AdultData.PriorLevel[7], "Crew");
    CopyText(AdultData.PriorUnit[7], "99");
    CopyText(AdultData.PriorCouncil[7], "082");
    // The last case has a date as recent as the first, but a paid member is no transfer, so the
    // four fields of the prior unit stay empty.
    RecharterInfo.AdultStatus[kBaker][0] = c.code;
    const std::string line = ScoutNetWritten([] { WriteScoutNetAdultMember(kBaker, 0); });
    // Keeps the first record only, including its line end.
    const std::string member = line.substr(0, line.find("\r\n") + 2);
    // The sizes are unsigned. A shorter record would make the subtraction below wrap round to a
    // huge position.
    ASSERT_GE(member.size(), std::string(c.fields).size());
    EXPECT_EQ(member.substr(member.size() - std::string(c.fields).size()), c.fields) << c.latest;
  }
}

// What the reports were asked for, in order.
std::vector<std::string> reportCalls;

TEST_F(CharterFileTest, TheWalksHandEachChartedMemberToTheReports) {
  reportCalls.clear();
  // False says that the line was not printed; the count of 2 below must hold all the same.
  ScoutNetReports.adultLine = [](int record, int slot) {
    reportCalls.push_back("line " + std::string(AdultData.Name.Last) + " " + std::to_string(record) + "/" +
                          std::to_string(slot));
    return false;
  };
  ScoutNetReports.youthLine = [](int record) {
    // The street is recorded to show that the scout's own family is already loaded when the hook
    // is called.
    reportCalls.push_back("youth " + std::string(ScoutData.Name.First) + " " + std::to_string(record) + " " +
                          std::string(ParentData.HomeAddress.Line1));
  };
  ScoutNetReports.adultApplication = [] { reportCalls.push_back("adult " + std::string(AdultData.Name.Last)); };
  ScoutNetReports.scoutApplication = [] { reportCalls.push_back("scout " + std::string(ScoutData.Name.Last)); };
  ScoutNetMode = 1;
  // An enrollment's roster counts every line, printed or not.
  EXPECT_EQ(WriteScoutNetAdults(SCOUTNET_REPORT_LINES), 2);
  EXPECT_EQ(WriteScoutNetScouts(SCOUTNET_REPORT_LINES), 2);
  // Baker gets one application although she has two chartered positions, and the adult walk
  // returns 0 here, unlike the walk over the scouts, which returns 2.
  EXPECT_EQ(WriteScoutNetAdults(SCOUTNET_APPLICATIONS), 0);
  EXPECT_EQ(WriteScoutNetScouts(SCOUTNET_APPLICATIONS), 2);
  EXPECT_EQ(reportCalls, (std::vector<std::string>{"line Baker 0/0", "line Baker 0/1", "youth Ben 0 34 Oak Ave",
                                                   "youth Carl 1 5 Birch Ln", "adult Baker", "scout Adams",
                                                   "scout Evans"}));
}

bool RecharterShown() {
  reportCalls.push_back("recharter");
  return false;
}
bool RecharterSavedAsScoutNet() {
  reportCalls.push_back("recharter");
  // True tells the run that the user chose the ScoutNET file in the viewer, so the remaining
  // reports are passed over.
  return true;
}

TEST_F(CharterFileTest, TheFileIsOfferedFromTheReportViewerOrAfterTheReports) {
  for (bool savedFromViewer : {false, true}) {
    reportCalls.clear();
    // Asks for the transmittal too, so that its absence in the second round comes from the
    // viewer's answer.
    RecharterInfo.PrintTransmittal = 1;
    ScoutNetReports.recharter = savedFromViewer ? RecharterSavedAsScoutNet : RecharterShown;
    ScoutNetReports.transmittal = [] { reportCalls.push_back("transmittal"); };
    QueueMessageBoxAnswer(IDYES);
    ExpectDialog(CScoutNetTransferDlg::IDD, [](CHeadlessUser& user) {
      reportCalls.push_back("transfer");
      user.Click(CScoutNetTransferDlg::IDC_CANCEL_RUN);
    });
    EXPECT_FALSE(WriteScoutNetFile(0));
    // Saved from the viewer, the transfer follows at once; otherwise the transmittal comes in
    // between.
    EXPECT_EQ(reportCalls, savedFromViewer ? (std::vector<std::string>{"recharter", "transfer"})
                                           : (std::vector<std::string>{"recharter", "transmittal", "transfer"}));
  }
}

TEST_F(CharterFileTest, AMemberWhoCannotBeReadStopsTheRunWithoutAFile) {
  const std::vector<std::string> before = LeftBehind();
  // Evans's record is gone from the scout file.
  const CString scouts = JoinPath(active, CString("ScoutData") + FileExt[1]);
  // Cut to the length of one record: Adams, record 0, can still be read, while Evans, record 1,
  // lies beyond the end.
  ASSERT_TRUE(WriteBytes(scouts, ReadBytes(scouts).substr(0, sizeof(SCOUT_DATA))));
  // Must be announced before the run, since the failed read raises the fatal error inside it.
  ExpectFatalError();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(WriteScoutNetFile(0));
  // Stops here if no box was shown, because back() on an empty vector is undefined.
  ASSERT_FALSE(MessageBoxPairs().empty());
  EXPECT_EQ(MessageBoxPairs().back(),
            (std::pair<std::string, std::string>{"Unable to create electronic charter file.", "Error"}));
  EXPECT_EQ(LeftBehind(), before);
  // Cleared before the test reads the files again, and so that the damage does not follow it into
  // later tests.
  DataFilesDamaged = false;
  ASSERT_TRUE(AdultData.Read(kBaker));
  // Baker's record is whole, yet it has no code: one unreadable scout keeps the charter from being
  // recorded for the others as well.
  EXPECT_EQ(AdultData.RecharterValue[0], 0);
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_STREQ(UnitInfo.ExpirationDate, "20261231");
}

}  // namespace
