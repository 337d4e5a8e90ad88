// Order of the Arrow, Mic-O-Say and fundraiser records: one class for a scout
// file and an adult file, chosen by the kind stored in the record.
#include <gtest/gtest.h>

#include "program/records/oa_mos_fund.h"
#include "program/records/user_list.h"  // both record headers in one file
#include "record_fixture.h"

namespace {

class PairedRecordTest : public RecordFileTest {};

TEST_F(PairedRecordTest, TheKindChoosesTheFileAndItsRange) {
  RecordImage adult(1500);
  adult.Text(18, "20010512").Text(45, "Wapiti Runner").Text(85, "Chapter Chief").Int(492, 1).Int(1496, 1);
  WritePlain("AdultOA.qv4", adult, 499);

  COA record(1);
  ASSERT_TRUE(record.Read(499, ""));
  EXPECT_STREQ(record.OrdealDate, "20010512");
  EXPECT_STREQ(record.VigilName, "Wapiti Runner");
  EXPECT_STREQ(record.Position, "Chapter Chief");
  EXPECT_EQ(record.Active, 1);
  EXPECT_EQ(record.Kind, 1);

  ScoutOA.Reset(true);
  std::strcpy(ScoutOA.CallOutDate, "20200101");
  ASSERT_TRUE(ScoutOA.Create(""));
  EXPECT_STREQ(ScoutOA.CallOutDate, "");
  EXPECT_EQ(ReadBytes(Path(active, "ScoutOA.qv4")), RecordImage(1500).bytes());
  ExpectFatalError();
  EXPECT_FALSE(ScoutOA.Read(250, ""));
  EXPECT_EQ(RecordedMessageBoxes().at(0).caption, CString("Record Out of Range: 250"));
}

TEST_F(PairedRecordTest, CreateKeepsTheAdultKindAndWritesIt) {
  CMOS record(1);
  std::strcpy(record.TribalName, "Gray Owl");
  ASSERT_TRUE(record.Create(""));
  EXPECT_EQ(record.Kind, 1);
  EXPECT_EQ(ReadBytes(Path(active, "AdultMOS.qv4")), RecordImage(1640).Int(1636, 1).bytes());
  EXPECT_FALSE(FileExists(Path(active, "ScoutMOS.qv4")));
}

TEST_F(PairedRecordTest, FundraiserFilesExistOnlyInTheActiveSet) {
  FileSet = 2;
  ScoutFund.Ordered[0][0] = 12;
  EXPECT_TRUE(ScoutFund.Write(3, ""));
  EXPECT_TRUE(ScoutFund.Read(3, ""));
  EXPECT_EQ(ScoutFund.Ordered[0][0], 12);
  EXPECT_FALSE(FileExists(Path(archive, "ScoutFund.qv4a")));
  ScoutFund.Reset(true);
  // The Order of the Arrow files travel with archives.
  EXPECT_TRUE(AdultOA.Create(""));
  EXPECT_TRUE(FileExists(Path(archive, "AdultOA.qv4a")));
}

TEST_F(PairedRecordTest, FundRecordReadFromItsLayout) {
  RecordImage fund(36256);
  fund.Text(45 * 3 + 9 * 1, "20240310").Text(2250 + 80 * 3, "Free popcorn").Text(6250 + 80 * 3, "Paid late");
  fund.Int(10252 + 20 * 3 + 4 * 1, 2550).Int(11252 + 240 * 3 + 4 * 23, 9999).Int(23252 + 240 * 3, 2);
  ASSERT_TRUE(WriteBytes(Path(active, "ScoutFund.qv4"), fund.bytes()));
  ASSERT_TRUE(ScoutFund.Read(0, ""));
  EXPECT_STREQ(ScoutFund.PaymentDate[3][1], "20240310");
  EXPECT_STREQ(ScoutFund.Prize[3], "Free popcorn");
  EXPECT_STREQ(ScoutFund.Remarks[3], "Paid late");
  EXPECT_EQ(ScoutFund.PaymentAmount[3][1], 2550);
  EXPECT_EQ(ScoutFund.Ordered[3][23], 9999);
  EXPECT_EQ(ScoutFund.Returned[3][0], 2);
  ScoutFund.Reset(true);
}

TEST_F(PairedRecordTest, AScoutBecomingAnAdultTakesAllThreeRecordsAlong) {
  ScoutOA.Reset(true);
  ScoutMOS.Reset(true);
  ScoutFund.Reset(true);
  std::strcpy(ScoutOA.OrdealDate, "20190801");
  std::strcpy(ScoutMOS.BraveDate, "20180701");
  ScoutFund.Returned[49][59] = 3;
  ASSERT_TRUE(AdultOA.Create("") && AdultMOS.Create("") && AdultFund.Create(""));
  ASSERT_TRUE(CopyScoutSocietyRecordsToAdult(2));

  EXPECT_EQ(ScoutOA.Kind, 0);
  std::string scout = BytesOf<OA_RECORD>(ScoutOA, 1500), adult = BytesOf<OA_RECORD>(AdultOA, 1500);
  EXPECT_EQ(scout.substr(0, 1496), adult.substr(0, 1496));
  EXPECT_EQ(AdultOA.Kind, 1);
  EXPECT_EQ(AdultMOS.Kind, 1);
  EXPECT_EQ(AdultFund.Kind, 1);
  EXPECT_EQ(ReadBytes(Path(active, "AdultOA.qv4")).substr(2 * 1500), adult);
  EXPECT_EQ(ReadBytes(Path(active, "AdultFund.qv4")).size(), 3u * 36256);
  ScoutOA.Reset(true);
  ScoutMOS.Reset(true);
  ScoutFund.Reset(true);
}

TEST(PairedRecord, ResetKeepsTheKindOnlyWhenAsked) {
  COA adult(1);
  std::strcpy(adult.VigilName, "x");
  EXPECT_TRUE(adult.Reset(true));
  EXPECT_EQ(adult.Kind, 1);
  EXPECT_STREQ(adult.VigilName, "");
  EXPECT_FALSE(adult.Reset(false));
  EXPECT_EQ(adult.Kind, 0);
  EXPECT_EQ(AdultOA.Kind, 1);
  EXPECT_EQ(ScoutMOS.Kind, 0);
  EXPECT_EQ(AdultMOS.Kind, 1);
  EXPECT_EQ(AdultFund.Kind, 1);
}

TEST(MicOSay, LevelIsTheHighestStageTheRecordShows) {
  struct Case {
    const char* responsibility;
    int tribalCouncil, sheSheBe;
    const char *foxman, *brave, *warrior, *honoredWoman;
    int level;
  };
  const Case cases[] = {
      {"Directing Chief", 0, 0, "", "", "", "", 7},
      {"chief cook", 0, 0, "", "", "", "", 0},
      {"", 1, 0, "", "", "", "", 6},
      {"", 0, 0, "", "20100101", "20110101", "", 5},
      {"", 0, 0, "", "", "20110101", "", 4},
      {"", 0, 0, "", "20100101", "", "20120101", 3},
      {"", 0, 0, "", "20100101", "", "", 2},
      {"", 0, 0, "x", "", "", "", 1},
      {"", 0, 1, "", "", "", "", 0},
      {"", 0, 0, "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    CMOS record;
    std::strcpy(record.Responsibility, c.responsibility);
    record.TribalCouncil = c.tribalCouncil;
    record.SheSheBeCouncil = c.sheSheBe;
    std::strcpy(record.FoxmanDate, c.foxman);
    std::strcpy(record.BraveDate, c.brave);
    std::strcpy(record.WarriorDate, c.warrior);
    std::strcpy(record.HonoredWomanDate, c.honoredWoman);
    EXPECT_EQ(record.GetLevel(), c.level) << c.responsibility << c.tribalCouncil << c.brave << c.warrior;
  }
}

TEST(OrderOfTheArrow, LaterStagesCompleteTheEarlierOnes) {
  struct Case {
    const char *election, *callOut, *ordeal, *brotherhood, *vigil;
    const char *wantElection, *wantCallOut, *wantOrdeal, *wantBrotherhood;
    int flag;
  };
  const Case cases[] = {
      {"", "", "", "", "20200101", "Complete", "Complete", "Complete", "Complete", 1},
      {"20150101", "", "", "", "", "20150101", "", "", "", 0},
      {"", "", "20160101", "", "", "Complete", "Complete", "20160101", "", 1},
      {"20150101", "", "", "20170101", "", "20150101", "Complete", "Complete", "20170101", 1},
      {"", "", "", "", "", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    COA record;
    std::strcpy(record.ElectionDate, c.election);
    std::strcpy(record.CallOutDate, c.callOut);
    std::strcpy(record.OrdealDate, c.ordeal);
    std::strcpy(record.BrotherhoodDate, c.brotherhood);
    std::strcpy(record.VigilDate, c.vigil);
    EXPECT_EQ(record.ApplyCompletionRule(), c.flag);
    EXPECT_STREQ(record.ElectionDate, c.wantElection);
    EXPECT_STREQ(record.CallOutDate, c.wantCallOut);
    EXPECT_STREQ(record.OrdealDate, c.wantOrdeal);
    EXPECT_STREQ(record.BrotherhoodDate, c.wantBrotherhood);
    EXPECT_STREQ(record.VigilDate, c.vigil);
  }
}

TEST(Fundraiser, ClearEntryTouchesOnlyThatFundraisersPaymentsAndOrders) {
  CFund record;
  for (int f = 0; f < FUNDRAISERS; ++f) {
    std::strcpy(record.PaymentDate[f][4], "20240101");
    std::strcpy(record.Prize[f], "prize");
    std::strcpy(record.Remarks[f], "note");
    record.PaymentAmount[f][4] = 100;
    record.Ordered[f][59] = 5;
    record.Returned[f][59] = 1;
  }
  CFund expected = record;
  std::memset(expected.PaymentDate[3], 0, sizeof expected.PaymentDate[3]);
  std::memset(expected.PaymentAmount[3], 0, sizeof expected.PaymentAmount[3]);
  std::memset(expected.Ordered[3], 0, sizeof expected.Ordered[3]);
  EXPECT_EQ(record.ClearEntry(3), 0);
  EXPECT_EQ(BytesOf<FUND_RECORD>(record, 36256), BytesOf<FUND_RECORD>(expected, 36256));
  EXPECT_EQ(record.ClearEntry(50), 0);
  EXPECT_EQ(BytesOf<FUND_RECORD>(record, 36256), BytesOf<FUND_RECORD>(expected, 36256));
}

}  // namespace
