// Adult, point-of-contact and counselor records: scrambled files built from
// the layouts, resets, the adult's lists and age rule, and the training dates
// that an adult and the counselor record linked to it share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_text.h"
#include "program/records/user_list.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Places values at fixed byte offsets in an image, writes it scrambled and reads it back through
// the record classes, or compares a reset record with an image byte for byte. The later tests go
// through the adult's sorted lists and then store an adult and a counselor that link to each
// other, to see which dates each read brings over. The sizes here are those of whole records, so a
// field that moves or grows shows up as a difference.
constexpr size_t kAdultBytes = 12900;
constexpr size_t kPOCBytes = 2620;
constexpr size_t kMBCBytes = 2164;

// Fixes the date because the rule for the class 2 physical depends on the adult's age today; with
// the real clock the cases around the fortieth birthday would soon fail.
class AdultRecordTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    UserList.Reset();
    // Today is 15 June 2025 in every test here.
    SetTestClock(CTime(2025, 6, 15, 12, 0, 0).GetTime());
  }
  // Without this the fixed date would stay in force for tests that run later in the same process.
  void TearDown() override {
    ClearTestClock();
    RecordFileTest::TearDown();
  }
};

// Offsets are written as the start of a block plus a place in it, or plus the entry size times the
// index. Many values go into the second entry of a list, since a wrong entry size would not show
// in the first.
TEST_F(AdultRecordTest, ReadsAnAdultBuiltFromTheLayout) {
  RecordImage adult(kAdultBytes);
  // The name block starts at byte 4, with the first name 5 bytes into it and the last name 39.
  adult.Text(4 + 5, "Ann").Text(4 + 39, "Ortiz").Text(84, "12345678").Text(104, "Luis");
  adult.Text(180, "Springfield").Text(200, "IL").Text(277, "Peoria");
  // This is Phone[1], whose block starts at 342: the type as a short, then the area code at 2, the
  // number at 7 and the extension at 21.
  adult.Short(342, 3).Text(342 + 2, "217").Text(342 + 7, "555-0100").Text(342 + 21, "12");
  adult.Text(426, "ann@example.org").Int(548, 1).Text(556, "19900304").Text(595, "20080101");
  adult.Text(720 + 11, "Ford").Text(796 + 27, "Civic").Int(872, 1).Int(876, 1).Int(880, 7).Int(888, 2);
  // The values are 4 bytes each, so 928 + 4 * 2 = 936 is RecharterValue[2].
  adult.Int(904, 41).Int(908, -1).Int(912, -1).Int(916, 1).Int(924, 3).Int(928 + 4 * 2, 5);
  // Dates take 9 bytes, eight digits and the closing zero, so PriorFrom[1] lies at 948 + 9 = 957.
  adult.Text(948 + 9 * 1, "20000101").Text(1092 + 5 * 1, "123").Text(1204, "117");
  adult.Int(1236 + 4 * 1, 10).Int(1252, 24).Int(1252 + 4 * 1, 3).Text(1268 + 25 * 1, "Scoutmaster");
  adult.Text(1368 + 9 * 1, "20240901").Text(1404, "Asst Scoutmaster").Text(1704, "20200101");
  adult.Text(1839, "20240831").Text(1974, "A01").Text(2974, "20220510").Text(1974 + 10, "Y01");
  adult.Int(3876, 1).Text(4276, "Scouter's Key").Text(7276, "20230101");
  adult.Text(8176, "Mo Ortiz").Text(8292, "Dr. Lee").Text(8448, "none").Text(8767, "20250101");
  adult.Text(8794, "Needs shade").Int(10296, 1).Int(10300, 2).Text(10304 + 30, "Tall").Int(10424 + 4, 1);
  adult.Text(10440, "notes.txt").Text(11480, "Long-time leader").Text(12880, "");
  WriteScrambled("AdultData.qv4", adult, 2);

  // The last argument turns off reconciling with a counselor, so the fields are compared as
  // stored.
  ASSERT_TRUE(AdultData.Read(2, "", false));
  EXPECT_STREQ(AdultData.Name.First, "Ann");
  EXPECT_STREQ(AdultData.Name.Last, "Ortiz");
  EXPECT_STREQ(AdultData.BSAID, "12345678");
  EXPECT_STREQ(AdultData.SpouseName, "Luis");
  EXPECT_STREQ(AdultData.HomeAddress.City, "Springfield");
  EXPECT_STREQ(AdultData.MailAddress.City, "Peoria");
  EXPECT_EQ(AdultData.Phone[1].Type, 3);
  EXPECT_STREQ(AdultData.Phone[1].Number, "555-0100");
  EXPECT_STREQ(AdultData.Phone[1].Extension, "12");
  EXPECT_EQ(AdultData.EmailReports1, 1);
  EXPECT_STREQ(AdultData.BirthDate, "19900304");
  EXPECT_STREQ(AdultData.Vehicle[0].Make, "Ford");
  EXPECT_STREQ(AdultData.Vehicle[1].Model, "Civic");
  EXPECT_EQ(AdultData.LinkVehicles, 1);
  EXPECT_EQ(AdultData.Sex, 1);
  EXPECT_EQ(AdultData.HighestRank, 7);
  EXPECT_EQ(AdultData.SwimmingLevel, 2);
  EXPECT_EQ(AdultData.RelativeLink, 41);
  EXPECT_EQ(AdultData.MBCLink, -1);
  EXPECT_EQ(AdultData.LeaderReports, 1);
  EXPECT_EQ(AdultData.RecharterValue[2], 5);
  // Nothing was put into the image for this field, so it has to stay empty beside the filled
  // PriorFrom.
  EXPECT_STREQ(AdultData.PriorTo[0], "");
  EXPECT_STREQ(AdultData.PriorFrom[1], "20000101");
  EXPECT_STREQ(AdultData.PriorUnit[1], "123");
  EXPECT_STREQ(AdultData.PriorCouncil[0], "117");
  EXPECT_EQ(AdultData.PositionCode[1], 10);
  EXPECT_EQ(AdultData.PositionPatrol[1], 3);
  EXPECT_STREQ(AdultData.PositionTitle[1], "Scoutmaster");
  EXPECT_STREQ(AdultData.PositionDate[1], "20240901");
  EXPECT_STREQ(AdultData.HistoryName[0], "Asst Scoutmaster");
  EXPECT_STREQ(AdultData.HistoryTo[0], "20240831");
  EXPECT_STREQ(AdultData.TrainingCode[1], "Y01");
  EXPECT_STREQ(AdultData.TrainingDate[0], "20220510");
  EXPECT_EQ(AdultData.AwardPresented[0], 1);
  EXPECT_STREQ(AdultData.AwardName[0], "Scouter's Key");
  EXPECT_STREQ(AdultData.EmergencyContact1, "Mo Ortiz");
  EXPECT_STREQ(AdultData.Doctor, "Dr. Lee");
  EXPECT_STREQ(AdultData.Class2Physical, "20250101");
  EXPECT_STREQ(AdultData.SpecialNeeds, "Needs shade");
  EXPECT_EQ(AdultData.SpecialNeedsCategory, 2);
  EXPECT_STREQ(AdultData.OtherFields.Text[1], "Tall");
  EXPECT_EQ(AdultData.OtherFields.Check[1], 1);
  EXPECT_STREQ(AdultData.OtherFields.Link[0], "notes.txt");
  EXPECT_STREQ(AdultData.Remarks, "Long-time leader");
}

TEST_F(AdultRecordTest, ReadsAContactAndACounselorBuiltFromTheLayout) {
  RecordImage poc(kPOCBytes);
  poc.Text(4, "Rev.").Text(4 + 39, "Hale").Text(84, "June").Text(160, "Peoria").Short(226, 1);
  poc.Text(226 + 7, "555-0199").Text(310, "hale@example.org").Int(436, 1).Text(440, "Pastor");
  poc.Text(500, "First Church").Text(530, "church.example.org").Text(600, "Hosts us");
  // The last skill, index 19, starts at 1004 + 30 * 19 = 1574 and ends where the link at 1604
  // begins, so this checks the length of the list as well as its entry size.
  poc.Int(1000, 4).Text(1004, "Camping").Text(1004 + 30 * 19, "Typing").Int(1604, 12).Int(1608, -1);
  poc.Int(1612, 7).Int(1616, 1);
  WriteScrambled("POCData.qv4", poc, 1);
  ASSERT_TRUE(POCData.Read(1, ""));
  EXPECT_STREQ(POCData.Name.Title, "Rev.");
  EXPECT_STREQ(POCData.SpouseName, "June");
  EXPECT_STREQ(POCData.Address.City, "Peoria");
  EXPECT_STREQ(POCData.Phone[1].Number, "555-0199");
  EXPECT_EQ(POCData.EmailReports2, 1);
  EXPECT_STREQ(POCData.Organization, "First Church");
  EXPECT_STREQ(POCData.Website, "church.example.org");
  EXPECT_EQ(POCData.Category, 4);
  EXPECT_STREQ(POCData.Skill[19], "Typing");
  EXPECT_EQ(POCData.RelativeLink, 12);
  EXPECT_EQ(POCData.AdultLink, -1);
  EXPECT_EQ(POCData.MBCLink, 7);
  EXPECT_EQ(POCData.ListByOrganization, 1);

  RecordImage mbc(kMBCBytes);
  mbc.Text(4 + 5, "Cal").Text(4 + 39, "Ng").Text(144, "Peoria").Text(294, "cal@example.org");
  mbc.Int(424, 14).Int(428, 9).Int(432, 106).Int(968, -1).Int(972, -1).Int(976, 3).Int(980, 1);
  mbc.Text(988, "998877").Text(1029, "20190101").Text(1038, "20240101").Text(1065, "20180301");
  mbc.Text(1074, "20230301").Text(1083, "Evenings only");
  WriteScrambled("MBCData.qv4", mbc, 0);
  ASSERT_TRUE(MBCData.Read(0, ""));
  EXPECT_STREQ(MBCData.Name.Last, "Ng");
  EXPECT_STREQ(MBCData.Address.City, "Peoria");
  // Takes two entries more than were written, to show that the unused ones read as 0.
  const std::vector<int> taught(MBCData.BadgeTaught, MBCData.BadgeTaught + 5);
  EXPECT_EQ(taught, (std::vector<int>{14, 9, 106, 0, 0}));
  EXPECT_EQ(MBCData.POCLink, 3);
  EXPECT_EQ(MBCData.Active, 1);
  EXPECT_STREQ(MBCData.BSAID, "998877");
  EXPECT_STREQ(MBCData.OrientationDate, "20190101");
  EXPECT_STREQ(MBCData.YouthProtectionDate, "20240101");
  EXPECT_STREQ(MBCData.CertificationDate, "20180301");
  EXPECT_STREQ(MBCData.RecertificationDate, "20230301");
  EXPECT_STREQ(MBCData.Remarks, "Evenings only");
}

// An unset link has to be -1, because 0 is the number of a real record. Comparing all the bytes
// also catches any other field that a reset leaves filled.
TEST_F(AdultRecordTest, ResetsSetLinksAndPatrols) {
  AdultData.Reset();
  RecordImage adult(kAdultBytes);
  adult.Int(904, -1).Int(908, -1).Int(912, -1);
  for (int i = 0; i < 4; ++i) adult.Int(1252 + 4 * i, 24);
  EXPECT_EQ(BytesOf(AdultData, kAdultBytes), adult.bytes());

  POCData.Reset();
  // Besides the three links, the category at 1000 also resets to -1, not to 0.
  const RecordImage poc = RecordImage(kPOCBytes).Int(1000, -1).Int(1604, -1).Int(1608, -1).Int(1612, -1);
  EXPECT_EQ(BytesOf(POCData, kPOCBytes), poc.bytes());
  MBCData.Reset();
  EXPECT_EQ(BytesOf(MBCData, kMBCBytes), RecordImage(kMBCBytes).Int(968, -1).Int(972, -1).Int(976, -1).bytes());

  // The counselor and contact files belong to the active set only.
  FileSet = 2;
  // Both calls report success with this set chosen, although the write leaves no counselor file in
  // the archive. A result of true is therefore no proof that anything was stored.
  EXPECT_TRUE(POCData.Read(3, ""));
  EXPECT_TRUE(MBCData.Write(3, ""));
  EXPECT_TRUE(ReadBytes(Path(archive, "MBCData.qv4a")).empty());
}

TEST_F(AdultRecordTest, CreateWritesOneScrambledResetRecord) {
  // Dirties the record in memory, so the test fails if Create writes it without resetting it
  // first.
  CopyText(AdultData.Name.Last, "Leftover");
  ASSERT_TRUE(AdultData.Create(""));
  RecordImage reset(kAdultBytes);
  reset.Int(904, -1).Int(908, -1).Int(912, -1);
  for (int i = 0; i < 4; ++i) reset.Int(1252 + 4 * i, 24);
  // Comparing the whole file also shows that it holds one record and nothing after it.
  EXPECT_EQ(ReadBytes(Path(active, "AdultData.qv4")), reset.Scrambled(0).bytes());
  // The scrambling may touch only what goes to the file; the record in memory stays readable.
  EXPECT_EQ(BytesOf(AdultData, kAdultBytes), reset.bytes());
}

// From forty an adult without a class 2 date reads with "N/A", which a
// write leaves out of the file; a stored date, or an "N/A" typed for one
// under forty, reads and writes as stored.
TEST_F(AdultRecordTest, ClassTwoPhysicalIsNotNeededFromFortyAndReadingKeepsTheStoredDate) {
  // The flag and the text read are separate results: an adult of forty with a stored date needs
  // none, yet still reads with that date.
  struct Case { const char* birth; const char* stored; bool notNeeded; const char* read; };
  const Case cases[] = {
      {"19850615", "20250101", true, "20250101"},  // forty today
      {"19850616", "20250101", false, "20250101"},  // forty tomorrow
      {"19850615", "", true, "N/A"},
      {"19850616", "", false, ""},
      {"19850616", "N/A", false, "N/A"},  // typed under forty: kept
      {"19500101", "", true, "N/A"},
      {"20000101", "20250101", false, "20250101"},
      {"", "", false, ""},
  };
  for (const auto& c : cases) {
    // Starts each case with a fresh file of one record, so the bytes compared below are its own.
    ASSERT_TRUE(AdultData.Create(""));
    CopyText(AdultData.BirthDate, c.birth);
    CopyText(AdultData.Class2Physical, c.stored);
    ASSERT_TRUE(AdultData.Write(0, ""));
    // Clears the memory so that the text checked after the read can only come from the file.
    AdultData.Reset();
    // Taken before the read, as the measure for the second write.
    const std::string stored = ReadBytes(Path(active, "AdultData.qv4"));
    ASSERT_TRUE(AdultData.Read(0, ""));
    EXPECT_STREQ(AdultData.Class2Physical, c.read) << c.birth;
    EXPECT_EQ(AdultData.NeedsNoClass2Physical(), c.notNeeded) << c.birth;
    ASSERT_TRUE(AdultData.Write(0, ""));
    // Writing back what was read must not change a byte. For the birth date 19850615 without a
    // stored date, the "N/A" in memory may not reach the file.
    EXPECT_EQ(ReadBytes(Path(active, "AdultData.qv4")), stored) << c.birth;
    // The write must also leave the "N/A" in the record, where it would still be shown.
    EXPECT_STREQ(AdultData.Class2Physical, c.read) << c.birth;
  }
}

// The order is by name without regard to case, then the later date first. By plain character codes
// "district award" would come after "Silver Beaver", since small letters follow capitals there.
TEST_F(AdultRecordTest, AwardsStaySortedAndRefuseTheHundredAndFirst) {
  AdultData.Reset();
  EXPECT_TRUE(AdultData.AddAward("Silver Beaver", "20200101", 1));
  EXPECT_TRUE(AdultData.AddAward("district award", "20190101", 0));
  EXPECT_TRUE(AdultData.AddAward("Silver Beaver", "20220101", 0));
  EXPECT_STREQ(AdultData.AwardName[0], "district award");
  EXPECT_STREQ(AdultData.AwardDate[1], "20220101");
  EXPECT_EQ(AdultData.AwardPresented[1], 0);
  EXPECT_STREQ(AdultData.AwardDate[2], "20200101");
  // The mark for a presented award has to move with its entry: the 2020 award was added first and
  // is pushed down to index 2.
  EXPECT_EQ(AdultData.AwardPresented[2], 1);
  EXPECT_EQ(AdultData.CountAwards(), 3);
  // An empty date matches the award whatever its date; a given date has to match as well.
  EXPECT_TRUE(AdultData.HasAward("SILVER BEAVER", ""));
  EXPECT_TRUE(AdultData.HasAward("Silver Beaver", "20200101"));
  EXPECT_FALSE(AdultData.HasAward("Silver Beaver", "20210101"));

  // Three awards are already in. The names run from 1 to 28 letters and then repeat with the same
  // date, so equal awards are accepted and take up room.
  for (int i = 3; i < ADULT_AWARDS; ++i) ASSERT_TRUE(AdultData.AddAward(CString('x', i % 28 + 1), "20210101", 0));
  const std::string full = BytesOf(AdultData, kAdultBytes);
  EXPECT_FALSE(AdultData.AddAward("One More", "20210101", 0));
  // A refused award must leave the whole record as it was, with no entry moved or dropped.
  EXPECT_EQ(BytesOf(AdultData, kAdultBytes), full);
  EXPECT_EQ(AdultData.CountAwards(), 100);
}

TEST_F(AdultRecordTest, TrainingSortsByTheNameShown) {
  AdultData.Reset();
  // Sorted by code, ZZZ would come last; by the name shown it goes before Y01. The code a01 finds
  // the same course as A01 but is kept as typed.
  EXPECT_TRUE(AdultData.AddTraining("Y01", "20240101"));
  EXPECT_TRUE(AdultData.AddTraining("ZZZ", "20230101"));
  EXPECT_TRUE(AdultData.AddTraining("A01", "20220101"));
  EXPECT_TRUE(AdultData.AddTraining("a01", "20240101"));
  // "New Leader Essentials", "Unknown/Discontinued", "Youth Protection Training";
  // the same course twice, the later first.
  const char* codes[] = {"a01", "A01", "ZZZ", "Y01", ""};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(AdultData.TrainingCode[i], codes[i]) << i;
  EXPECT_STREQ(AdultData.TrainingDate[1], "20220101");
  EXPECT_EQ(AdultData.CountTraining(), 4);
  EXPECT_TRUE(AdultData.HasTraining("A01", "20220101"));
  EXPECT_FALSE(AdultData.HasTraining("D76", ""));

  // Repeats one course with one date until the list is full, so duplicates count toward the limit
  // too.
  for (int i = 4; i < ADULT_TRAINING; ++i) ASSERT_TRUE(AdultData.AddTraining("D76", "20200101"));
  EXPECT_FALSE(AdultData.AddTraining("S11", "20200101"));
  EXPECT_FALSE(AdultData.HasTraining("S11", ""));
}

TEST_F(AdultRecordTest, LeadershipHistoryKeepsTheNewestFifteen) {
  AdultData.Reset();
  // Monthly from January 2010 to March 2011, in the positions 10, 11, 12.
  for (int i = 0; i < ADULT_HISTORY; ++i) {
    CString from;
    // Entry 0 gives 20100101, entry 12 turns the year to 20110101, and entry 14, the last, gives
    // 20110301.
    from.Format("%d%02d01", 2010 + i / 12, i % 12 + 1);
    AdultData.AddLeadership(10 + i % 3, from, "", true);
  }
  // Filling the list exactly to its limit must not raise the message; only a further entry does.
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_STREQ(AdultData.HistoryFrom[0], "20110301");
  EXPECT_STREQ(AdultData.HistoryName[0], "Bulk B/L Recipient");
  EXPECT_STREQ(AdultData.HistoryName[1], "Asst Scoutmaster");
  EXPECT_STREQ(AdultData.HistoryFrom[14], "20100101");

  // Full: an older position is not added, a newer one drops the oldest.
  QueueMessageBoxAnswer(IDOK);
  // This date is one day older than the oldest entry. The message still appears, although the list
  // then stays as it was.
  AdultData.AddLeadership(3, "20091231", "20100101", true);
  EXPECT_STREQ(AdultData.HistoryFrom[14], "20100101");
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].text,
            "Leadership History is full. Deleting oldest position to make room for new one.");
  // A newer date goes to the top and pushes out 20100101, which leaves 20100201 at the end. With
  // false as the last argument no further answer is queued.
  AdultData.AddLeadership(3, "20120101", "", false);
  EXPECT_STREQ(AdultData.HistoryName[0], "Committee Chair");
  EXPECT_STREQ(AdultData.HistoryFrom[14], "20100201");

  // The entries below move up one place, so the former top returns to index 0 and the last place
  // has to be emptied, or its old entry would appear twice.
  AdultData.RemoveLeadership(0);
  EXPECT_STREQ(AdultData.HistoryFrom[0], "20110301");
  EXPECT_EQ(AdultData.HistoryName[14][0], 0);
  EXPECT_EQ(AdultData.HistoryFrom[14][0], 0);

  AdultData.ClearPositions();
  EXPECT_EQ(AdultData.PositionPatrol[3], NO_PATROL);
}

// The training dates an adult and a counselor share, after each reads the
// other: the adult's D76 and Y01 entries and the counselor's two dates.
struct ReconcileCase {
  // The first three fields are what is stored on both sides, the last three what each side reads.
  // The adult's entries after the read are listed in their sorted order, as they are compared by
  // position.
  std::vector<std::pair<const char*, const char*>> adultTraining;  // code, date
  const char* orientation;
  const char* youthProtection;
  std::vector<std::pair<const char*, const char*>> adultAfter;
  const char* orientationAfter;
  const char* youthProtectionAfter;
};

class ReconcileTest : public AdultRecordTest, public testing::WithParamInterface<ReconcileCase> {};

TEST_P(ReconcileTest, BothReadsBringTheLaterDates) {
  const ReconcileCase& c = GetParam();
  // Two different numbers, so that a read following the wrong link would not find its partner.
  constexpr int kAdult = 4, kCounselor = 2;
  CMBCData counselor;
  ASSERT_TRUE(counselor.Create(""));
  // Each read follows the link in its own record, so both records have to point at each other.
  counselor.AdultLink = kAdult;
  CopyText(counselor.OrientationDate, c.orientation);
  CopyText(counselor.YouthProtectionDate, c.youthProtection);
  ASSERT_TRUE(counselor.Write(kCounselor, ""));
  CAdultData adult;
  ASSERT_TRUE(adult.Create(""));
  adult.MBCLink = kCounselor;
  for (const auto& [code, date] : c.adultTraining) ASSERT_TRUE(adult.AddTraining(code, date));
  ASSERT_TRUE(adult.Write(kAdult, ""));

  // A fresh object, so that the entries can only come from the file and from the counselor.
  CAdultData adultRead;
  ASSERT_TRUE(adultRead.Read(kAdult, ""));
  std::vector<std::pair<std::string, std::string>> entries, expected;
  for (int i = 0; i < adultRead.CountTraining(); ++i)
    entries.emplace_back(adultRead.TrainingCode[i], adultRead.TrainingDate[i]);
  for (const auto& [code, date] : c.adultAfter) expected.emplace_back(code, date);
  EXPECT_EQ(entries, expected);

  // The counselor compares with the adult as stored, not as read above.
  CMBCData counselorRead;
  // The adult's read changed only its own copy in memory, so the counselor's dates do not depend
  // on the order of the two reads.
  ASSERT_TRUE(counselorRead.Read(kCounselor, ""));
  EXPECT_STREQ(counselorRead.OrientationDate, c.orientationAfter);
  EXPECT_STREQ(counselorRead.YouthProtectionDate, c.youthProtectionAfter);

  // Without reconciling, both come back as stored.
  ASSERT_TRUE(adultRead.Read(kAdult, "", false));
  EXPECT_EQ(adultRead.CountTraining(), static_cast<int>(c.adultTraining.size()));
  ASSERT_TRUE(counselorRead.Read(kCounselor, "", false));
  EXPECT_STREQ(counselorRead.OrientationDate, c.orientation);
}

// D76 pairs with the orientation date and Y01 with the youth protection date; A01 pairs with
// neither. The sides differ in how they take a later date: the adult gains a further entry and
// keeps the old one, while the counselor has one place for each date and replaces it. An adult's
// D76 of 2019 against a counselor's 2020 thus gives the adult two entries.
INSTANTIATE_TEST_SUITE_P(
    TrainingStates, ReconcileTest,
    testing::Values(
        // Neither side has anything.
        ReconcileCase{{}, "", "", {}, "", ""},
        // Only the counselor: the adult gains both courses.
        ReconcileCase{{}, "20200101", "20210101", {{"D76", "20200101"}, {"Y01", "20210101"}}, "20200101", "20210101"},
        // The adult's course is older: a second entry with the counselor's date.
        ReconcileCase{{{"D76", "20190101"}},
                      "20200101",
                      "",
                      {{"D76", "20200101"}, {"D76", "20190101"}},
                      "20200101",
                      ""},
        // The adult's course is newer, in any letter case: the counselor takes it.
        ReconcileCase{{{"d76", "20210101"}, {"Y01", "20230101"}},
                      "20200101",
                      "20220101",
                      {{"d76", "20210101"}, {"Y01", "20230101"}},
                      "20210101",
                      "20230101"},
        // The same dates on both sides change nothing.
        ReconcileCase{{{"D76", "20200101"}}, "20200101", "", {{"D76", "20200101"}}, "20200101", ""},
        // Only the adult: the latest of several entries reaches the counselor.
        ReconcileCase{{{"Y01", "20180101"}, {"Y01", "20220101"}, {"A01", "20250101"}},
                      "",
                      "",
                      {{"A01", "20250101"}, {"Y01", "20220101"}, {"Y01", "20180101"}},
                      "",
                      "20220101"}));

TEST_F(AdultRecordTest, AnUnreadableCounselorLeavesTheAdultAsRead) {
  CAdultData adult;
  ASSERT_TRUE(adult.Create(""));
  // The link is set but leads nowhere, unlike -1, so the read does try to fetch the counselor.
  adult.MBCLink = 9;
  ASSERT_TRUE(adult.AddTraining("D76", "20190101"));
  ASSERT_TRUE(adult.Write(0, ""));
  CMBCData counselor;
  ASSERT_TRUE(counselor.Create(""));  // record 0 only: record 9 is past the end

  // Has to be announced before the read, which raises the error.
  ExpectFatalError();
  CAdultData read;
  // The adult's own record was read, so the result is true even though the counselor could not be
  // fetched, and the one course stays.
  EXPECT_TRUE(read.Read(0, ""));
  EXPECT_EQ(read.CountTraining(), 1);
  EXPECT_EQ(RecordedMessageBoxes().front().caption, "Unable to Read File");
}

TEST_F(AdultRecordTest, AnArchiveHasNoCounselorsToReconcileWith) {
  CAdultData adult;
  ASSERT_TRUE(adult.Create(""));
  // Record 0 exists and holds an orientation date in the active set, so a read that did reconcile
  // would add a D76 entry.
  adult.MBCLink = 0;
  ASSERT_TRUE(adult.Write(0, ""));
  CMBCData counselor;
  ASSERT_TRUE(counselor.Create(""));
  CopyText(counselor.OrientationDate, "20200101");
  ASSERT_TRUE(counselor.Write(0, ""));
  // The archive gets the same scrambled bytes under its own file name, so both sets hold the same
  // adult with the same link.
  ASSERT_TRUE(WriteBytes(Path(archive, "AdultData.qv4a"), ReadBytes(Path(active, "AdultData.qv4"))));

  FileSet = 2;
  CAdultData read;
  ASSERT_TRUE(read.Read(0, ""));
  // No course was gained, so the link was not followed into the active set's counselors.
  EXPECT_EQ(read.CountTraining(), 0);
}

}  // namespace
