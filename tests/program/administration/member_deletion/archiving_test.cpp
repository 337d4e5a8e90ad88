// Archiving a scout or an adult before his delete: the archive's records
// (service entry, positions in the history, a family of his own), his
// attendance as a text file and the totals that travel; the transfer set's
// file says "Transfer" and keeps the totals unfolded. A failed copy leaves
// both sets as before.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/file_utils.h"
#include "program/administration/member_archiving.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/records/killed_saves.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kSlot = 2;  // the member's slot in the active set
const LEAVING kLeaving = {"20260520", "Troop", "42", "0123"};

class Archiving : public DeletionTest {
protected:
  void SetUp() override {
    DeletionTest::SetUp();
    // Camping (with cabin nights), Serv Proj with a marker, a "*" that does
    // not count, and a type that is no category.
    AddActivity("20250510", "Camping", 20, 1, 30);
    AddActivity("20250601", "Hiking", 50, 0, -'*');
    AddActivity("20250701", "Serv Proj", 40, 0, -'X');
    AddActivity("20250801", "Swim", 10, 0, 1);
    ASSERT_TRUE(Activity.Write());
    ActivityTotals.ScoutPrior[kSlot][0] = 100;
    ActivityTotals.ScoutPrior[kSlot][1] = 40;
    ActivityTotals.ScoutPrior[kSlot][2] = 20;
    ActivityTotals.PriorCabinNights[kSlot] = 10;
    ActivityTotals.AdultPrior[kSlot][0] = 7;
    ASSERT_TRUE(ActivityTotals.Write());
  }
  void AddActivity(const char* date, const char* type, int amount, int cabin, int value) {
    const int slot = Activity.Order[Activity.Add(date, "", type)];
    CopyText(Activity.Date[slot], date);
    CopyText(Activity.Type[slot], type);
    Activity.Amount[slot] = amount;
    Activity.CabinCamp[slot] = cabin;
    Attend.Reset();
    Attend.Value[kSlot] = value;
    Attend.Value[ATTEND_SCOUTS + kSlot] = value;
    ASSERT_TRUE(Attend.Write(slot));
    slots_.push_back(slot);
  }
  // Scout kSlot of family 0, joined 2020, two positions; with a full
  // prior-units table when asked.
  void PutRobert(bool priorUnitsFull) {
    RecordImage scout = Scout("Robert", "Baden", 0);
    scout.Text(kScoutJoined, "20200115");
    scout.Int(kScoutPositions, 3).Int(kScoutCredits, 1).Text(kScoutPositionDates, "20240101");
    scout.Int(kScoutPositions + 4, 5).Text(kScoutPositionDates + 9, "20250301");
    if (priorUnitsFull)
      for (size_t k = 0; k < 4; ++k) scout.Text(kScoutPriorFrom + 9 * k, "20100101");
    PutScout(scout, kSlot);
    PutFamilyRecord(FamilyOf(0, {kSlot}), 0);
  }
  // The dialog lists the numbered archives of the active folder.
  void UseArchiveOne() {
    archive = BuildArchivePath(1);
    ASSERT_TRUE(MakeDirectory(archive));
    FileSet = 2;
    ASSERT_TRUE(CreateEmptyDataSet(archive));
    FileSet = 1;
    ReadOpenSet();
    CopyText(FileDir[2], archive);
  }
  // The scout archived through the delete, with the dialog's values.
  bool ArchiveRobert() {
    Answer([](CHeadlessUser& user) {
      user.Type(CDeleteArchiveMemberDlg::IDC_DATE_LEFT, "05/20/2026");
      user.Type(CDeleteArchiveMemberDlg::IDC_UNIT_NUMBER, "42");
      user.Type(CDeleteArchiveMemberDlg::IDC_COUNCIL_NUMBER, "0123");
      user.Choose(CDeleteArchiveMemberDlg::IDC_ARCHIVE_LIST, "Archive 1");
    });
    QueueMessageBoxAnswer(IDOK);  // "Archive complete"
    return DeleteScoutAt(kSlot);
  }
  // Robert, 17 and of a family with an address and a phone, archived and
  // made a leader; the new adult's slot, -1 when there is none.
  int MakeRobertALeader(bool transferAttendance) {
    UseArchiveOne();
    PutRobert(false);
    RecordImage family = FamilyOf(0, {kSlot});
    family.Text(kHomeAddress, "12 Oak Lane").Text(kHomePhone + 7, "555-1212");
    PutFamilyRecord(family, 0);
    RecordImage scout = ScoutRecord(kSlot);
    scout.Text(kScoutBirth, "20080101").Text(kScoutEmail1, "robert@example.org");
    Put("ScoutData", scout, kSlot);
    Preferences.TransferAttendance = 0;
    Answer([transferAttendance](CHeadlessUser& user) {
      user.Type(CDeleteArchiveMemberDlg::IDC_DATE_LEFT, "05/20/2026");
      user.Click(CDeleteArchiveMemberDlg::IDC_TO_ADULT);
      EXPECT_FALSE(user.IsEnabled(CDeleteArchiveMemberDlg::IDC_ARCHIVE));
      if (transferAttendance) user.Click(CDeleteArchiveMemberDlg::IDC_TRANSFER_ATTENDANCE);
    });
    QueueMessageBoxAnswer(IDOK);  // "Archive complete"
    if (!DeleteScoutAt(kSlot)) return -1;
    AdultIndex.Read();
    return AdultIndex.Count == 1 ? AdultIndex.Order[1] : -1;
  }
  // Record n of a scrambled file of the archive set.
  RecordImage ArchiveRecord(const char* file, size_t size, int n) {
    const std::string bytes = ReadBytes(JoinPath(archive, CString(file) + ".qv4a"));
    RecordImage image(size);
    if (bytes.size() < (n + 1) * size) return image;
    image.bytes() = bytes.substr(n * size, size);
    DecryptRecord(image.bytes().data(), static_cast<int>(size), n);
    return image;
  }
  std::string AttendanceLines(const char* date0, const char* date2, const char* date3) {
    return std::to_string(slots_[0]) + "\t" + date0 + "\tCamping\t20\t30\n" + std::to_string(slots_[2]) + "\t" +
           date2 + "\tServ Proj\t40\t-88\n" + std::to_string(slots_[3]) + "\t" + date3 + "\tSwim\t10\t1\n";
  }

  std::vector<int> slots_;
};

TEST_F(Archiving, AScoutArrivesWithHisServicePositionsFamilyAttendanceAndTotals) {
  UseArchiveOne();
  PutRobert(false);
  ASSERT_TRUE(ArchiveRobert());
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Archive complete - Quorvane will now remove this member from your active database",
                                    "Info"}}));

  const RecordImage scout = ArchiveRecord("ScoutData", kScoutBytes, 0);
  EXPECT_EQ(Text(scout, kScoutName + kFirst), "Robert");
  EXPECT_EQ(Text(scout, kScoutJoined), "");
  EXPECT_EQ(Text(scout, kScoutPriorFrom), "20200115");
  EXPECT_EQ(Text(scout, kScoutPriorTo), "20260520");
  EXPECT_EQ(Text(scout, kScoutPriorUnit), "42");
  EXPECT_EQ(Text(scout, kScoutPriorLevel), "Crew");
  EXPECT_EQ(Text(scout, kScoutPriorCouncil), "012");  // 3 characters and the terminator
  EXPECT_EQ(scout.IntAt(kScoutPositions), 0);
  EXPECT_EQ(scout.IntAt(kScoutPositions + 4), 0);
  // Both positions in the history, newest first, ending on the date left.
  EXPECT_EQ(Text(scout, kScoutHistoryFrom), "20250301");
  EXPECT_EQ(Text(scout, kScoutHistoryFrom + 9), "20240101");
  EXPECT_EQ(Text(scout, kScoutHistoryTo), "20260520");
  EXPECT_EQ(Text(scout, kScoutHistoryTo + 9), "20260520");
  EXPECT_EQ(scout.IntAt(kScoutHistoryCredit + 4), 1);
  // A family of his own, without links.
  EXPECT_EQ(scout.IntAt(kScoutFamily), 0);
  const RecordImage family = ArchiveRecord("ParentData", kFamilyBytes, 0);
  EXPECT_EQ(family.IntAt(kScoutCount), 1);
  EXPECT_EQ(family.IntAt(kScoutList), 0);
  EXPECT_EQ(family.IntAt(kParentAdultLink), -1);
  // The attendance file: the totals at the start, then what he attended.
  EXPECT_EQ(ReadBytes(JoinPath(archive, "ScoutAttend000.qv4a")),
            "10\tCamping,100\tHiking,40\tServ Proj,20\tMeeting,0\n" +
                AttendanceLines("20250510", "20250701", "20250801"));
  // The archived totals fold in what counted: 30 camping (cabin too), 40 service.
  FileSet = 2;
  ActivityTotals.Read();
  EXPECT_EQ(ActivityTotals.ScoutPrior[0][0], 130);
  EXPECT_EQ(ActivityTotals.ScoutPrior[0][1], 40);
  EXPECT_EQ(ActivityTotals.ScoutPrior[0][2], 60);
  EXPECT_EQ(ActivityTotals.PriorCabinNights[0], 40);
  FileSet = 1;
  // Gone from the active set, with his totals.
  ActivityTotals.Read();
  EXPECT_EQ(ActivityTotals.ScoutPrior[kSlot][0], 0);
  EXPECT_EQ(IndexOnFile()->Count, 0);
  EXPECT_EQ(FileSet, 1);
}

TEST_F(Archiving, AFullPriorUnitsTableGetsNoEntryButTheStartDateEmpties) {
  PutRobert(true);
  ScoutIndex.Current = ScoutIndex.GetIndex(kSlot);
  ASSERT_TRUE(ScoutData.Read(kSlot));
  ASSERT_TRUE(CopyScoutToFileSet(2, kSlot, kLeaving, false));
  const RecordImage scout = ArchiveRecord("ScoutData", kScoutBytes, 0);
  EXPECT_EQ(Text(scout, kScoutJoined), "");
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(Text(scout, kScoutPriorFrom + 9 * k), "20100101");
  EXPECT_EQ(Text(scout, kScoutPriorTo), "");
}

TEST_F(Archiving, AnAdultWithoutBecameLeaderGetsNoServiceEntry) {
  struct CASE {
    const char* first;  // in name order, so each lands last in the archive's index
    const char* becameLeader;
    const char* priorFrom;
  };
  for (const CASE c : {CASE{"Agnes", "", ""}, CASE{"Olave", "20190301", "20190301"}}) {
    SCOPED_TRACE(c.becameLeader);
    RecordImage adult = Adult().Text(kAdultLeader, c.becameLeader).Text(kAdultJoined, "20180101");
    Name(adult, kAdultName, c.first, "Baden", c.first);
    PutAdult(adult, kSlot, "Baden", c.first);
    ASSERT_TRUE(AdultData.Read(kSlot));
    ASSERT_TRUE(CopyAdultToFileSet(2, kSlot, kLeaving, false));
    FileSet = 2;
    AdultIndex.Read();
    const int newSlot = AdultIndex.Order[AdultIndex.Listed()];
    FileSet = 1;
    ReadOpenSet();
    const RecordImage archived = ArchiveRecord("AdultData", kAdultBytes, newSlot);
    EXPECT_EQ(Text(archived, kAdultName + kFirst), c.first);
    EXPECT_EQ(Text(archived, kAdultPriorFrom), c.priorFrom);
    EXPECT_EQ(Text(archived, kAdultLeader), "");
    EXPECT_EQ(Text(archived, kAdultJoined), "");
    // The adult's header starts with 0 and his own totals.
    CString name;
    name.Format("AdultAttend%03d.qv4a", newSlot);
    EXPECT_EQ(ReadBytes(JoinPath(archive, name)).substr(0, 14), "0\tCamping,7\tHi");
    AdultIndex.Remove(AdultIndex.GetIndex(kSlot), true);
    ASSERT_TRUE(AdultIndex.Write());
  }
}

TEST_F(Archiving, TheTransferSetListsTransferForEachDateAndKeepsTheTotalsUnfolded) {
  const CString transfer = JoinPath(active, "Transfer");
  ASSERT_TRUE(MakeDirectory(transfer));
  CopyText(FileDir[3], transfer);
  FileSet = 3;
  ASSERT_TRUE(CreateEmptyDataSet(transfer));
  FileSet = 1;
  ReadOpenSet();
  PutRobert(false);
  ASSERT_TRUE(ScoutData.Read(kSlot) && ParentData.Read(0));
  ASSERT_TRUE(CopyScoutToFileSet(3, kSlot, kLeaving, false));
  EXPECT_EQ(ReadBytes(JoinPath(transfer, "ScoutAttend000.qv4t")),
            "10\tCamping,100\tHiking,40\tServ Proj,20\tMeeting,0\n" +
                AttendanceLines("Transfer", "Transfer", "Transfer"));
  FileSet = 3;
  ActivityTotals.Read();
  EXPECT_EQ(ActivityTotals.ScoutPrior[0][0], 100);
  EXPECT_EQ(ActivityTotals.ScoutPrior[0][2], 20);
  EXPECT_EQ(ActivityTotals.PriorCabinNights[0], 10);
  FileSet = 1;
}

TEST_F(Archiving, AFailedArchiveAndDeleteLeaveBothSetsAsBefore) {
  UseArchiveOne();
  PutRobert(false);
  const auto activeBefore = killed_saves::Read(active);
  const auto archiveBefore = killed_saves::Read(archive);
  Answer([](CHeadlessUser& user) { user.Choose(CDeleteArchiveMemberDlg::IDC_ARCHIVE_LIST, "Archive 1"); });
  QueueMessageBoxAnswer(IDOK);  // the failure
  EXPECT_FALSE(sabotage::FailingAt(2, [] { return DeleteScoutAt(kSlot); }));
  EXPECT_NE(MessageBoxLines().back().find("Nothing has been saved."), std::string::npos);
  const auto activeAfter = killed_saves::Read(active), archiveAfter = killed_saves::Read(archive);
  EXPECT_TRUE(activeAfter == activeBefore) << killed_saves::Differing(activeAfter, activeBefore);
  EXPECT_TRUE(archiveAfter == archiveBefore) << killed_saves::Differing(archiveAfter, archiveBefore);
  EXPECT_EQ(FileSet, 1);
  EXPECT_EQ(ScoutIndex.Count, 1);
}

// Scout to adult: a scout of 17 becomes an adult leader of the active set,
// with his attendance and totals, before he is archived.
TEST_F(Archiving, AnOlderScoutBecomesALeaderWithHisAttendance) {
  const int adult = MakeRobertALeader(true);
  ASSERT_GE(adult, 0);
  EXPECT_EQ(AdultIndex.LeaderReports[adult], 1);
  const RecordImage record = StoredAdult(adult);
  EXPECT_EQ(Text(record, kAdultName + kFirst), "Robert");
  EXPECT_EQ(Text(record, kAdultAddress1), "12 Oak Lane");
  EXPECT_EQ(Text(record, kAdultPhone + 7), "555-1212");
  EXPECT_EQ(Text(record, kAdultEmail1), "robert@example.org");
  EXPECT_EQ(Text(record, kAdultBirth), "20080101");
  EXPECT_EQ(Text(record, kAdultJoined), "20200115");
  EXPECT_EQ(Text(record, kAdultLeader), "20260520");
  EXPECT_EQ(record.IntAt(916), 1);
  EXPECT_EQ(record.IntAt(kAdultRelativeLink), -1);
  const int values[] = {30, -'*', -'X', 1};
  for (size_t i = 0; i < slots_.size(); ++i) {
    ASSERT_TRUE(Attend.Read(slots_[i]));
    EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + adult], values[i]);
    EXPECT_EQ(Attend.Value[kSlot], 0);
  }
  ActivityTotals.Read();
  EXPECT_EQ(ActivityTotals.AdultPrior[adult][0], 100);
  EXPECT_EQ(ActivityTotals.AdultPrior[adult][2], 20);
  EXPECT_TRUE(Preferences.TransferAttendance);
}

TEST_F(Archiving, WithoutTransferAttendanceTheNewLeaderStartsWithNone) {
  const int adult = MakeRobertALeader(false);
  ASSERT_GE(adult, 0);
  for (int slot : slots_) {
    ASSERT_TRUE(Attend.Read(slot));
    EXPECT_EQ(Attend.Value[ATTEND_SCOUTS + adult], 0);
  }
  ActivityTotals.Read();
  EXPECT_EQ(ActivityTotals.AdultPrior[adult][0], 0);
  EXPECT_FALSE(Preferences.TransferAttendance);
}

TEST_F(Archiving, AFailedArchiveAfterScoutToAdultLeavesNoAdult) {
  UseArchiveOne();
  PutRobert(false);
  RecordImage scout = ScoutRecord(kSlot);
  Put("ScoutData", scout.Text(kScoutBirth, "20080101"), kSlot);
  const auto before = killed_saves::Read(active);
  Answer([](CHeadlessUser& user) { user.Click(CDeleteArchiveMemberDlg::IDC_TO_ADULT); });
  QueueMessageBoxAnswer(IDOK);  // the failure
  EXPECT_FALSE(sabotage::FailingAt(2, [] { return DeleteScoutAt(kSlot); }));
  const auto after = killed_saves::Read(active);
  EXPECT_TRUE(after == before) << killed_saves::Differing(after, before);
  EXPECT_EQ(AdultIndex.Count, 0);
}

}  // namespace
