// The recharter report of a charter run as page dumps against goldens
// written from the report's line tables, and the pieces it computes.
#include <cstdio>
#include <string>

#include "program/exchange/recharter_reports.h"
#include "tests/program/exchange/scoutnet_charter_file/charter_file_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// The second number counts from 1: with 5, Member05 gets the extra street line. Changing either
// number changes the pages that the annual golden holds.
const int kMembers = 16, kThreeLines = 5;
const std::string kGoldens = "tests/program/exchange/recharter_reports/goldens/";

// The tests run the whole of WriteScoutNetFile and take the report from the viewer it opens. The
// boxes and dialogs on the way are arranged beforehand, in the order in which they will appear.
class RecharterReportTest : public CharterFileTest {
 protected:
  void SetUp() override {
    CharterFileTest::SetUp();
    // The entries are matched by their place in the structure, so their order must follow its
    // fields. They are set after the base class's SetUp so that they stand for the run.
    ScoutNetReports = {PrintRecharterReport,    PrintTransmittalReport, PrintRecharterAdultLine,
                       PrintRecharterYouthLine, PrintAdultApplication,  PrintScoutApplication};
  }
  // Committee members enough for two pages of adults, one of them with a
  // second street line, and the Executive Officer.
  void AddCommittee(int members, int threeLines) {
    // The officer takes record 2 and the members follow from 3, so Member01 is in record 3 and
    // Member16 in record 18.
    const int officer = 2, first = 3;
    ASSERT_GT(AdultIndex.Add("Irwin", "Eve", "", "", false, officer), 0);
    AddAdult(officer, "Eve", "Irwin", kExecutiveOfficer, "40 Court Sq", "Floor 2");
    for (int i = 0; i < members; ++i) {
      char last[20];
      std::snprintf(last, sizeof last, "Member%02d", i + 1);
      ASSERT_GT(AdultIndex.Add(last, "Pat", "", "", false, first + i), 0);
      AddAdult(first + i, "Pat", last, kCommitteeMember, "8 Mill Rd", i + 1 == threeLines ? "Unit 4" : "");
    }
    ASSERT_TRUE(AdultIndex.Write());
  }
  // This writes the adult's record and marks the first position Paid, but does not touch the
  // index. The caller has to add the name under the same record number, as AddCommittee does.
  void AddAdult(int record, const char* first, const char* last, int position, const char* line1, const char* line2) {
    AdultData.Reset();
    Name(AdultData.Name, first, last);
    CopyText(AdultData.BirthDate, "19700101");
    Address(AdultData.HomeAddress, line1, line2, "Oldtown", "VA", "22901");
    Phone(AdultData.Phone[0], "434", "555-0110");
    AdultData.PositionCode[0] = position;
    CopyText(AdultData.PositionTitle[0], UserList.AdultPosition[position]);
    ASSERT_TRUE(AdultData.Write(record));
    RecharterInfo.AdultStatus[record][0] = CHARTER_PAID;
  }
  enum { kExecutiveOfficer = 1, kCommitteeMember = 4 };
  // A whole run (a renewal's problems shown); the report's page dump.
  std::string Run(int mode) {
    std::string dump;
    // Only a renewal is given an answer, since an enrollment is not expected to ask about
    // problems.
    if (mode == 0) QueueMessageBoxAnswer(IDYES);
    // The dump has to be taken while the viewer is open, so it is done inside the callback and
    // handed out through the local variable.
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    ExpectTransfer();
    EXPECT_FALSE(WriteScoutNetFile(mode));
    return dump;
  }
  // A run that prints the transmittal report too; its page dump.
  std::string RunWithTransmittal(int mode) {
    RecharterInfo.PrintTransmittal = 1;
    std::string dump;
    if (mode == 0) QueueMessageBoxAnswer(IDYES);
    // The first viewer holds the recharter report and is passed over. OK to the question that
    // follows opens the second one, whose pages are dumped.
    ExpectReportViewer([] {});
    QueueMessageBoxAnswer(IDOK);
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    ExpectTransfer();
    EXPECT_FALSE(WriteScoutNetFile(mode));
    return dump;
  }
};

TEST_F(RecharterReportTest, AnAnnualRecharter) {
  AddCommittee(kMembers, kThreeLines);
  report_test::ExpectGoldenAt(kGoldens + "annual_recharter.txt", Run(0));
}

TEST_F(RecharterReportTest, AnAdditionalEnrollment) {
  report_test::ExpectGoldenAt(kGoldens + "additional_enrollment.txt", Run(1));
}

TEST_F(RecharterReportTest, TheTransmittalOfARenewal) {
  report_test::ExpectGoldenAt(kGoldens + "transmittal_renewal.txt", RunWithTransmittal(0));
}

TEST_F(RecharterReportTest, TheTransmittalOfAnEnrollmentHasNoFees) {
  report_test::ExpectGoldenAt(kGoldens + "transmittal_enrollment.txt", RunWithTransmittal(1));
}

TEST_F(RecharterReportTest, TheTransmittalIsAskedForFirst) {
  RecharterInfo.PrintTransmittal = 1;
  QueueMessageBoxAnswer(IDYES);
  ExpectReportViewer([] {});
  // Cancel at the transmittal question skips that report without stopping the run, so the transfer
  // still follows.
  QueueMessageBoxAnswer(IDCANCEL);
  ExpectTransfer();  // no second viewer: the transfer follows at once
  EXPECT_FALSE(WriteScoutNetFile(0));
  ASSERT_EQ(MessageBoxPairs().size(), 2u);
  EXPECT_EQ(MessageBoxPairs()[1].second, "Electronic Transmittal Report");
}

TEST_F(RecharterReportTest, SavedAsScoutNetTheFileGoesToTheTransferAtOnce) {
  RecharterInfo.PrintTransmittal = 1;
  CString pages;
  QueueMessageBoxAnswer(IDYES);
  ExpectDialog(CScrollDialog::IDD, [&](CHeadlessUser& user) {
    // The path is noted while the viewer is open, so that the transfer step can check that this
    // page file is gone.
    pages = Report.FilePath;
    // The menu opens inside the click on Save, so the choice has to be set before it.
    ChooseFromNextPopupMenu(CScrollDialog::ID_SAVE_SCOUTNET);
    user.Click(CScrollDialog::IDC_SAVE);
    EXPECT_TRUE(user.Ended());
  });
  // The transfer comes before the transmittal question.
  ExpectDialog(CScoutNetTransferDlg::IDD, [&](CHeadlessUser& user) {
    EXPECT_FALSE(FileExists(pages)) << "no page file is left";
    // One box so far is the question about problems; a second would mean that the transmittal
    // question had come too early.
    EXPECT_EQ(MessageBoxPairs().size(), 1u);
    user.Type(CScoutNetTransferDlg::IDC_PATH, target);
    user.Click(IDOK);
  });
  ExpectDialog(kSuccessBox, [](CHeadlessUser& user) { user.Click(IDOK); });
  QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_FALSE(WriteScoutNetFile(0));
  EXPECT_EQ(ReadBytes(JoinPath(target, "CHTS0123.CSV")), Golden("CHTS0123.CSV"));
  EXPECT_EQ(Report.OutputMode, OUTPUT_SCREEN);
}

TEST(RecharterReportPieces, BoysLifeTerm) {
  // The end is two months after the expiry month, and the beginning counts the term back with the
  // end month included. Expiry 03/2026 gives the end 05/2026; 12 months back is 06/2025 and 6
  // months is 12/2025. Terms of 0 and 1 leave the beginning blank but still give an end.
  struct CASE {
    const char* expiry;
    int term;
    const char* begin;
    const char* end;
  } const cases[] = {
      {"20261130", 12, "02/2026", "01/2027"},  // November: the end carries into the next year
      {"20261231", 12, "03/2026", "02/2027"},
      {"20260331", 12, "06/2025", "05/2026"},  // the beginning counted back across the year end
      {"20260331", 6, "12/2025", "05/2026"},
      {"20260331", 1, "__/____", "05/2026"},
      {"20260331", 0, "__/____", "05/2026"},
  };
  for (const CASE& c : cases) {
    EXPECT_EQ(BoysLifeTermBegin(c.expiry, c.term), c.begin) << c.expiry << " " << c.term;
    EXPECT_EQ(BoysLifeTermEnd(c.expiry), c.end) << c.expiry;
  }
}

TEST(RecharterReportPieces, TenureAndDisabilityCode) {
  EXPECT_EQ(CharterTenure("", "20261231"), "_____");
  // The months of 17 full years, 2010 to 2026, make 204. Without a start date a blank to fill in
  // is printed instead of a number.
  EXPECT_EQ(CharterTenure("20100101", "20261231"), "204");
  EXPECT_EQ(CharterTenure("20250201", "20260131"), "12");
  EXPECT_EQ(SpecialNeedsLetter(0), "_____");
  EXPECT_EQ(SpecialNeedsLetter(1), "D");
  EXPECT_EQ(SpecialNeedsLetter(8), "V");
  // Codes 1 and 8 have letters, while 0 and 9 on either side of them give the blank.
  EXPECT_EQ(SpecialNeedsLetter(9), "_____");
}

}  // namespace
