// Repairing the open data set: files built byte by byte from the layouts
// with a damaged index, unreadable records, a missing file and broken links,
// and what the repair lists, prints and leaves in the files.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "library/foundation/file_utils.h"
#include "program/administration/database_repair.h"
#include "program/records/preferences.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kIndexCount = 4;
// Adult record: the relative, contact and counselor links.
constexpr size_t kAdultName = 4, kAdultPOC = 908, kAdultMBC = 912;
constexpr size_t kMBCName = 4;
// Contact record: listed by its organization.
constexpr size_t kPOCName = 4, kPOCOrganization = 500, kPOCByOrganization = 1616;

const std::string kDamaged = "Database Damaged: Your database was damaged.";
const std::string kNoDamage = "Damage Summary: No damage was detected.";

class DatabaseRepairTest : public DeletionTest {
protected:
  void SetUp() override {
    DeletionTest::SetUp();
    ASSERT_TRUE(Preferences.Write(FileDir[0]));
  }

  // The repair with the damage message answered and the summary looked at.
  static std::vector<CString> Repair(std::string* summary = nullptr, bool damaged = true) {
    CDatabaseRepair repair;
    if (damaged) {
      QueueMessageBoxAnswer(IDOK);
      ExpectReportViewer([summary] {
        if (summary) *summary = report_test::Dump();
      });
    } else {
      QueueMessageBoxAnswer(IDOK);
    }
    EXPECT_TRUE(repair.RunRepair());
    std::vector<CString> lines;
    for (const REPAIR_RESULT& r : repair.Results()) lines.push_back(r.line);
    return lines;
  }
  static std::string FirstBox() {
    const std::vector<std::string> boxes = MessageBoxLines();
    return boxes.empty() ? std::string() : boxes[0].substr(0, boxes[0].find(". ") + 1);
  }
};

TEST_F(DatabaseRepairTest, AnIntactSetShowsOnlyThatNoDamageWasFound) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Ann", "Able", 0), 0);
  const std::vector<CString> results = Repair(nullptr, false);
  EXPECT_TRUE(results.empty()) << (results.empty() ? "" : results[0].GetString());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNoDamage});
  EXPECT_FALSE(FileExists(DataJournalPath(active)));
}

// A new empty data set, as the program makes it, is intact.
TEST_F(DatabaseRepairTest, ANewEmptySetIsIntact) {
  const CString fresh = JoinPath(active, "fresh");
  ASSERT_TRUE(MakeDirectory(fresh));
  ASSERT_TRUE(CreateEmptyDataSet(fresh));
  CopyText(FileDir[1], fresh);
  EXPECT_TRUE(Repair(nullptr, false).empty());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNoDamage});
}

// Scouts Able (0, family 0) and Baker (1, family 1, but listed by family 0
// as well), a scout without a first name (2) and one whose last name runs
// past its field (3); a scout index counting 251; an advancement file cut
// after its first record; no Varsity file; an adult whose contact link lies
// past the contact file and a family whose parent names an adult that does
// not point back.
TEST_F(DatabaseRepairTest, DamagedFilesAreListedPrintedAndRepaired) {
  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  RecordImage family1 = FamilyOf(1, {1});
  PutFamilyRecord(family1.Int(kBlock[1] + 416, 7), 1);
  PutScout(Scout("Ann", "Able", 0), 0);
  PutScout(Scout("Bob", "Baker", 1), 1);
  Put("ScoutData", Scout("", "Cole", 0), 2);
  RecordImage longName = Scout("Dan", "", 0);
  Put("ScoutData", longName.Text(kScoutName + kLast, "Dawsonwilliamsonsmit"), 3);
  std::string index = FileBytes("ScoutIndex");
  RecordImage count(4);
  index.replace(kIndexCount, 4, count.Int(0, 251).bytes());
  ASSERT_TRUE(WriteBytes(FilePath("ScoutIndex"), index));
  ASSERT_TRUE(WriteBytes(FilePath("Advancement"), FileBytes("Advancement").substr(0, 43816)));
  std::filesystem::remove(FilePath("Varsity").GetString());
  RecordImage adult = Adult().Int(kAdultPOC, 500);
  Name(adult, kAdultName, "Carl", "Cole", "");
  PutAdult(adult, 0, "Cole", "Carl");

  std::string summary;
  const std::vector<CString> results = Repair(&summary);
  EXPECT_EQ(results, (std::vector<CString>{"Scout Index\tFile damaged - Rebuilt index",
                                           "Scout Data\tUnable to read - Recovered as many records as possible",
                                           "Advancement\tUnable to read - Recovered as many records as possible",
                                           "Varsity\tUnable to read - Recovered as many records as possible",
                                           "Parent Data\tUnable to read - Recovered as many records as possible"}));
  EXPECT_EQ(FirstBox(), kDamaged);
  // Sorted by group, a blank line between groups, the link note last.
  const size_t body = summary.find("   2: ");
  ASSERT_NE(body, std::string::npos);
  EXPECT_EQ(summary.substr(body),
            "   2: left f0 1col \"\"\n"
            "   3: left f0 20col \"Scout Index\" | left f0 70col \"File damaged - Rebuilt index\"\n"
            "   4: left f0 20col \"Scout Data\" | left f0 70col \"Unable to read - Recovered as many records as possible\"\n"
            "   5: left f0 1col \"\"\n"
            "   6: left f0 20col \"Advancement\" | left f0 70col \"Unable to read - Recovered as many records as possible\"\n"
            "   7: left f0 20col \"Varsity\" | left f0 70col \"Unable to read - Recovered as many records as possible\"\n"
            "   8: left f0 1col \"\"\n"
            "   9: left f0 20col \"Parent Data\" | left f0 70col \"Unable to read - Recovered as many records as possible\"\n"
            "  10: left f0 20col \"Family Links:\" | left f0 70col \"Some of your family links were damaged and may need "
            "to be reestablished.\"\n");
  EXPECT_NE(summary.find("center f4 720u \"Damage Summary\""), std::string::npos);

  // The index lists Able and Baker, then the free slots in order.
  const std::unique_ptr<CScoutIndex> stored = IndexOnFile();
  EXPECT_EQ(stored->Count, 2);
  EXPECT_EQ(stored->Order[1], 0);
  EXPECT_EQ(stored->Order[2], 1);
  for (int p = 3; p <= SCOUT_SLOTS; ++p) EXPECT_EQ(stored->Order[p], p - 1);
  EXPECT_EQ(Text(ScoutRecord(2), kScoutName + kLast), "");
  EXPECT_EQ(Text(ScoutRecord(3), kScoutName + kLast), "");
  EXPECT_EQ(FileBytes("Advancement").size(), 10u * 43816);
  EXPECT_EQ(FileBytes("Varsity").size(), 10u * 4936);
  // Baker left family 0's list; family 1 no longer names adult 7.
  EXPECT_EQ(FamilyRecord(0).IntAt(kScoutCount), 1);
  EXPECT_EQ(FamilyRecord(0).IntAt(kScoutList), 0);
  EXPECT_EQ(FamilyRecord(1).IntAt(kBlock[1] + 416), -1);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOC), -1);
  EXPECT_FALSE(FileExists(DataJournalPath(active)));
}

// A scout whose family link names no family joins the family that lists
// him; an adult's counselor link that the counselor does not answer goes.
TEST_F(DatabaseRepairTest, LostFamiliesAndUnansweredLinksAreMended) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Ann", "Able", 300), 0);
  RecordImage adult = Adult().Int(kAdultMBC, 1);
  Name(adult, kAdultName, "Carl", "Cole", "");
  PutAdult(adult, 0, "Cole", "Carl");
  RecordImage mbc = MBC();
  Name(mbc, kMBCName, "Mia", "Moss", "");
  PutMBC(mbc, 1, "Moss", "Mia");
  EXPECT_EQ(Repair(), std::vector<CString>{"Scout Data\tUnable to read - Recovered as many records as possible"});
  EXPECT_EQ(ScoutRecord(0).IntAt(kScoutFamily), 0);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultMBC), -1);
}

// Links are kept from -1 up to one below the records of the linked file.
TEST_F(DatabaseRepairTest, ALinkOutsideItsFileBecomesNone) {
  struct CASE {
    int32_t link;
    int bound;
    int32_t kept;
  };
  for (const CASE& c : {CASE{-1, 10, -1}, CASE{0, 10, 0}, CASE{9, 10, 9}, CASE{10, 10, -1}, CASE{500, 500, -1},
                        CASE{-2, 10, -1}}) {
    SCOPED_TRACE(c.link);
    int32_t link = c.link;
    bool damaged = false;
    CDatabaseRepair::CheckLink(link, damaged, c.bound);
    EXPECT_EQ(link, c.kept);
    EXPECT_EQ(damaged, c.kept != c.link);
  }
}

// Unreadable whole-record files are made anew; a new access record lets the
// administrator see the fields the unit does not protect.
TEST_F(DatabaseRepairTest, MissingWholeFilesAreCreatedAnew) {
  UnitInfo.ProtectSSN = 1;
  ASSERT_TRUE(UnitInfo.Write());
  for (const char* file : {"DBAccess", "TourPermit"}) std::filesystem::remove(FilePath(file).GetString());
  ASSERT_TRUE(WriteBytes(FilePath("UserList"), "short"));
  EXPECT_EQ(Repair(), (std::vector<CString>{"User List\tUnable to read - Created new file",
                                            "Database Access\tUnable to read - Created new file",
                                            "Tour Permit\tUnable to read - Created new file"}));
  EXPECT_EQ(FileBytes("UserList").size(), sizeof(CUserList));
  const std::string access = FileBytes("DBAccess");
  ASSERT_EQ(access.size(), sizeof(CDBAccess));
  const auto right = [&](int area) {
    RecordImage image(access.size());
    image.bytes() = access;
    return image.IntAt(offsetof(DB_ACCESS_RECORD, Rights) + 4 * ACCESS_COLUMNS * (area - 1));
  };
  EXPECT_EQ(right(ACCESS_SSN), 0);
  for (int area = ACCESS_BIRTH_DATE; area <= ACCESS_REMARKS; ++area) EXPECT_EQ(right(area), 1) << area;
}

// A contact listed by its organization needs no person's name: it stays.
TEST_F(DatabaseRepairTest, AContactListedByItsOrganizationIsKept) {
  RecordImage poc = POC().Text(kPOCOrganization, "Hardware Store").Int(kPOCByOrganization, 1);
  PutPOC(poc, 2, "Hardware Store", "", 1);
  RecordImage nameless = POC();
  Name(nameless, kPOCName, "", "Lone", "");
  Put("POCData", nameless, 3);
  Repair(nullptr, false);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNoDamage});
  const std::string index = FileBytes("POCIndex");
  RecordImage image(index.size());
  image.bytes() = index;
  EXPECT_EQ(image.IntAt(offsetof(POC_INDEX, Count)), 1);
  EXPECT_EQ(image.IntAt(offsetof(POC_INDEX, Order) + 4), 2);
  EXPECT_EQ(Text(Get("POCData", kPOCBytes, 2), kPOCOrganization), "Hardware Store");
  EXPECT_EQ(Text(Get("POCData", kPOCBytes, 3), kPOCName + kLast), "");
}

// An activity table counting past its size keeps the activities whose type
// and date are sound, with their record numbers; the others become free.
TEST_F(DatabaseRepairTest, ADamagedActivityTableIsRebuiltFromItsSoundActivities) {
  Activity.Reset();
  CopyText(Activity.Type[4], "Camping");
  CopyText(Activity.Date[4], "20251101");
  CopyText(Activity.Location[4], "Lake");
  Activity.Amount[4] = 20;
  CopyText(Activity.Type[6], "Hiking");
  CopyText(Activity.Date[6], "2025-11");
  Activity.Order[1] = 6;
  Activity.Order[2] = 4;
  Activity.Count = 2001;
  ASSERT_TRUE(WriteBytes(FilePath("Activity"),
                         std::string(reinterpret_cast<const char*>(static_cast<ACTIVITY_TABLE*>(&Activity)),
                                     sizeof(ACTIVITY_TABLE))));
  // The files hold one record only: the kept activity's records are missing.
  EXPECT_EQ(Repair(), (std::vector<CString>{
                          "Activities\tFile damaged - Rebuilt index",
                          "Activity Description\tUnable to read - Recovered as many records as possible",
                          "Activity Attendance\tUnable to read - Recovered as many records as possible"}));
  ASSERT_TRUE(Activity.Read());
  EXPECT_EQ(Activity.Count, 1);
  EXPECT_EQ(Activity.Order[1], 4);
  EXPECT_STREQ(Activity.Location[4], "Lake");
  EXPECT_EQ(Activity.Amount[4], 20);
  EXPECT_STREQ(Activity.Type[6], "");
  // Attendance and descriptions of activities up to the last one kept.
  EXPECT_EQ(FileBytes("Attend").size(), 5u * sizeof(ATTEND_RECORD));
}

// A save that cannot be made leaves every file as it was.
TEST_F(DatabaseRepairTest, ARepairThatCannotBeSavedChangesNothing) {
  PutScout(Scout("Ann", "Able", 0), 0);
  const std::string index = FileBytes("ScoutIndex"), scouts = FileBytes("ScoutData");
  CDatabaseRepair repair;
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(sabotage::FailingAt(1, [&] { return repair.RunRepair(); }));
  EXPECT_EQ(FileBytes("ScoutIndex"), index);
  EXPECT_EQ(FileBytes("ScoutData"), scouts);
  ASSERT_EQ(MessageBoxLines().size(), 1u);
  EXPECT_NE(MessageBoxLines()[0].find("Nothing has been saved."), std::string::npos);
  EXPECT_FALSE(RepairDataFiles);
}

}  // namespace
