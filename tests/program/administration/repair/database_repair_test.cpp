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
#include "program/records/adult_data.h"
#include "program/records/mbc_data.h"
#include "program/records/member_indexes.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/poc_data.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/administration/repair/repair_fixture.h"
#include "tests/support/next_start.h"

namespace {

constexpr size_t kIndexCount = 4, kScoutIdentities = 25012;
// Adult record: the relative, contact and counselor links.
constexpr size_t kAdultPOC = 908, kAdultMBC = 912;
// Contact record: listed by its organization.
constexpr size_t kPOCByOrganization = 1616;

TEST_F(DatabaseRepairTest, AnIntactSetShowsOnlyThatNoDamageWasFound) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Ann", "Able", 0), 0);
  const std::vector<CString> results = Repair(nullptr, false);
  EXPECT_TRUE(results.empty()) << (results.empty() ? "" : results[0].GetString());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kRepairNoDamage});
  EXPECT_FALSE(FileExists(DataJournalPath(active)));
}

// A new empty data set, as the program makes it, is intact.
TEST_F(DatabaseRepairTest, ANewEmptySetIsIntact) {
  const CString fresh = JoinPath(active, "fresh");
  ASSERT_TRUE(MakeDirectory(fresh));
  ASSERT_TRUE(CreateEmptyDataSet(fresh));
  CopyText(FileDir[1], fresh);
  EXPECT_TRUE(Repair(nullptr, false).empty());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kRepairNoDamage});
}

// Scouts Able (0, family 0) and Baker (1, family 1, but listed by family 0
// as well), Cole without a first name (2), one whose last name runs past its
// field (3) and Ellis (4), whose family link names no family and whom no
// family lists; a scout index counting 251; an advancement file cut after
// its first record; no Varsity file; an adult whose contact link lies past
// the contact file and a family whose parent names an adult that does not
// point back.
TEST_F(DatabaseRepairTest, DamagedFilesAreListedPrintedAndRepaired) {
  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  RecordImage family1 = FamilyOf(1, {1});
  PutFamilyRecord(family1.Int(kBlock[1] + 416, 7), 1);
  PutScout(Scout("Ann", "Able", 0), 0);
  PutScout(Scout("Bob", "Baker", 1), 1);
  Put("ScoutData", Scout("", "Cole", 0), 2);
  RecordImage longName = Scout("Dan", "", 0);
  Put("ScoutData", longName.Text(kScoutName + kLast, "Dawsonwilliamsonsmit"), 3);
  PutScout(Scout("Eve", "Ellis", 300), 4);
  std::string index = FileBytes("ScoutIndex");
  RecordImage count(4);
  index.replace(kIndexCount, 4, count.Int(0, 251).bytes());
  // The identities of the scouts the repair keeps stay theirs; a place it
  // frees keeps none.
  RecordImage identities(40);
  identities.Int(0, 0x0A0A0A0A).Int(4, 0x0B0B0B0B).Int(12, 0x0D0D0D0D).Int(36, 0x09090909);
  index.replace(kScoutIdentities, 40, identities.bytes());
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
                                           "Parent Data\tUnable to read - Recovered as many records as possible",
                                           "Parent Index\tFile damaged - Rebuilt index"}));
  EXPECT_EQ(FirstBox(), kRepairDamaged);
  // Sorted by group, the index first, a blank line between groups, the link
  // note last.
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
            "   9: left f0 20col \"Parent Index\" | left f0 70col \"File damaged - Rebuilt index\"\n"
            "  10: left f0 20col \"Parent Data\" | left f0 70col \"Unable to read - Recovered as many records as possible\"\n"
            "  11: left f0 20col \"Family Links:\" | left f0 70col \"Some of your family links were damaged and may need "
            "to be reestablished.\"\n");
  EXPECT_NE(summary.find("center f4 720u \"Damage Summary\""), std::string::npos);

  // The index lists Able, Baker, Cole and Ellis, then the free slots in order.
  const std::unique_ptr<CScoutIndex> stored = IndexOnFile();
  EXPECT_EQ(stored->Count, 4);
  const int order[] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9};
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(stored->Order[p], order[p - 1]) << p;
  for (int p = 11; p <= SCOUT_SLOTS; ++p) EXPECT_EQ(stored->Order[p], p - 1);
  EXPECT_EQ(stored->Identities.Place[0], 0x0A0A0A0Au);
  EXPECT_EQ(stored->Identities.Place[1], 0x0B0B0B0Bu);
  EXPECT_NE(stored->Identities.Place[2], 0u);
  EXPECT_EQ(stored->Identities.Place[3], 0u);
  EXPECT_NE(stored->Identities.Place[4], 0u);
  EXPECT_EQ(stored->Identities.Place[9], 0u);
  EXPECT_EQ(Text(ScoutRecord(2), kScoutName + kLast), "Cole");
  EXPECT_EQ(Text(ScoutRecord(3), kScoutName + kLast), "");
  EXPECT_EQ(FileBytes("Advancement").size(), 10u * 43816);
  EXPECT_EQ(FileBytes("Varsity").size(), 10u * 4936);
  // Baker left family 0's list and Cole joined it; family 1 no longer names
  // adult 7.
  EXPECT_EQ(FamilyRecord(0).IntAt(kScoutCount), 2);
  EXPECT_EQ(FamilyRecord(0).IntAt(kScoutList), 0);
  EXPECT_EQ(FamilyRecord(0).IntAt(kScoutList + 4), 2);
  EXPECT_EQ(FamilyRecord(1).IntAt(kBlock[1] + 416), -1);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOC), -1);
  // Ellis has a new, empty family of his own: the first record no scout uses.
  EXPECT_EQ(ScoutRecord(4).IntAt(kScoutFamily), 2);
  const RecordImage own = FamilyRecord(2);
  EXPECT_EQ(own.IntAt(kScoutCount), 1);
  EXPECT_EQ(own.IntAt(kScoutList), 4);
  EXPECT_EQ(own.IntAt(kOwnRecord), 2);
  EXPECT_EQ(Text(own, kBlock[1] + 4 + kLast), "");
  EXPECT_EQ(own.IntAt(kBlock[1] + 416), -1);
  EXPECT_EQ(FileImage("ParentIndex").IntAt(4 * 2), 1);
  EXPECT_FALSE(FileExists(DataJournalPath(active)));
}

// With no family file every scout gets a family of his own, in the order of
// the slots.
TEST_F(DatabaseRepairTest, WithoutAFamilyFileEachScoutGetsANewFamily) {
  PutScout(Scout("Ann", "Able", 0), 0);
  PutScout(Scout("Bob", "Able", 0), 3);
  std::filesystem::remove(FilePath("ParentData").GetString());
  const std::vector<CString> results = Repair();
  EXPECT_EQ(results, (std::vector<CString>{"Scout Data\tUnable to read - Recovered as many records as possible",
                                           "Parent Data\tUnable to read - Created new file",
                                           "Parent Index\tFile damaged - Rebuilt index"}));
  for (const int slot : {0, 3}) {
    SCOPED_TRACE(slot);
    const int family = slot == 0 ? 0 : 1;
    EXPECT_EQ(ScoutRecord(slot).IntAt(kScoutFamily), family);
    EXPECT_EQ(FamilyRecord(family).IntAt(kScoutCount), 1);
    EXPECT_EQ(FamilyRecord(family).IntAt(kScoutList), slot);
    EXPECT_EQ(FamilyRecord(family).IntAt(kOwnRecord), family);
  }
  EXPECT_EQ(FileBytes("ParentData").size(), 2u * kFamilyBytes);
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
// administrator see the fields the unit does not protect, and the user who
// repairs is its administrator: his password, as stored, is entry 0, so the
// data do not open for the built-in default password.
TEST_F(DatabaseRepairTest, UnreadableWholeFilesAreCreatedAnew) {
  UnitInfo.ProtectSSN = 1;
  ASSERT_TRUE(UnitInfo.Write());
  std::filesystem::remove(FilePath("TourPermit").GetString());
  for (const char* file : {"UserList", "DBAccess"}) ASSERT_TRUE(WriteBytes(FilePath(file), "short"));
  const std::string user(Preferences.DataAccessPassword, sizeof Preferences.DataAccessPassword);
  EXPECT_EQ(Repair(), (std::vector<CString>{"User List\tUnable to read - Created new file",
                                            "Database Access\tUnable to read - Created new file",
                                            "Tour Permit\tUnable to read - Created new file"}));
  EXPECT_EQ(FileBytes("UserList").size(), sizeof(CUserList));
  const RecordImage access = FileImage("DBAccess");
  ASSERT_EQ(access.bytes().size(), sizeof(CDBAccess));
  const auto right = [&](int area) {
    return access.IntAt(offsetof(DB_ACCESS_RECORD, Rights) + 4 * ACCESS_COLUMNS * (area - 1));
  };
  EXPECT_EQ(right(ACCESS_SSN), 0);
  for (int area = ACCESS_BIRTH_DATE; area <= ACCESS_REMARKS; ++area) EXPECT_EQ(right(area), 1) << area;
  EXPECT_EQ(access.bytes().substr(20, 20), user);
  EXPECT_EQ(access.bytes().substr(40, 20 * 14), std::string(20 * 14, '\0'));
  ASSERT_TRUE(DBAccess.Read());
  EXPECT_TRUE(DBAccess.IsAdministrator());
  CDBAccess builtIn;
  builtIn.SetPassword(0, DefaultAdministratorPassword());
  EXPECT_FALSE(DefaultAdministratorPassword().IsEmpty());
  EXPECT_EQ(DBAccess.FindPassword(builtIn.Password[0]), -1);
}

// A contact listed by its organization needs no person's name, and a
// person's one name is enough: both stay and are listed. A record without
// any name is a free slot.
TEST_F(DatabaseRepairTest, AContactWithOneNameIsKept) {
  RecordImage poc = POC().Text(kPOCOrganization, "Hardware Store").Int(kPOCByOrganization, 1);
  PutPOC(poc, 2, "Hardware Store", "", 1);
  RecordImage lastOnly = POC();
  Name(lastOnly, kPOCName, "", "Lone", "");
  Put("POCData", lastOnly, 3);
  RecordImage nameless = POC().Text(kPOCCity, "Springfield");
  Put("POCData", nameless, 4);
  // Listed by an organization it lacks, with a person's name: listed by him.
  RecordImage noOrganization = POC().Int(kPOCByOrganization, 1);
  Name(noOrganization, kPOCName, "Pat", "Zorn", "");
  Put("POCData", noOrganization, 5);
  EXPECT_EQ(Repair(), std::vector<CString>{"POC Index\tFile damaged - Rebuilt index"});
  const RecordImage index = FileImage("POCIndex");
  EXPECT_EQ(index.IntAt(offsetof(POC_INDEX, Count)), 3);
  EXPECT_EQ(index.IntAt(offsetof(POC_INDEX, Order) + 4), 2);
  EXPECT_EQ(index.IntAt(offsetof(POC_INDEX, Order) + 8), 3);
  EXPECT_EQ(index.IntAt(offsetof(POC_INDEX, Order) + 12), 5);
  EXPECT_EQ(Text(index, offsetof(POC_INDEX, LastName) + 20 * 3), "Lone");
  EXPECT_EQ(Text(index, offsetof(POC_INDEX, LastName) + 20 * 5), "Zorn");
  EXPECT_EQ(Text(index, offsetof(POC_INDEX, FirstName) + 16 * 5), "Pat");
  EXPECT_EQ(index.IntAt(offsetof(POC_INDEX, ByOrganization) + 4 * 5), 0);
  EXPECT_EQ(Get("POCData", kPOCBytes, 5).IntAt(kPOCByOrganization), 0);
  EXPECT_EQ(Text(Get("POCData", kPOCBytes, 5), kPOCName + kLast), "Zorn");
  EXPECT_EQ(Text(Get("POCData", kPOCBytes, 2), kPOCOrganization), "Hardware Store");
  EXPECT_EQ(Text(Get("POCData", kPOCBytes, 3), kPOCName + kLast), "Lone");
  EXPECT_EQ(Text(Get("POCData", kPOCBytes, 4), kPOCCity), "");
}

// An activity table counting past its size keeps the activities whose type
// and date are sound, with their record numbers and every text the table
// holds for them; the others become free. Built at the table's offsets: per
// activity type (10 characters at 20004), date (9 at 40004), a text area of
// 30 at 58004, location (30 at 118004), one of 60 at 248004 and the amount
// (at 408004); count at 464004, the order from 464008.
TEST_F(DatabaseRepairTest, ADamagedActivityTableIsRebuiltFromItsSoundActivities) {
  constexpr size_t kType = 20004, kDate = 40004, kText30 = 58004, kLocation = 118004, kText60 = 248004,
                   kAmount = 408004, kCount = 464004, kOrder = 464008, kIdentities = 472012;
  const std::string text30(30, 'm'), text60(60, 'n');
  RecordImage table(sizeof(ACTIVITY_TABLE));
  table.Text(kType + 10 * 4, "Camping").Text(kDate + 9 * 4, "20251101").Text(kLocation + 30 * 4, "Lake");
  table.Int(kAmount + 4 * 4, 20).Text(kText30 + 30 * 4, text30.c_str()).Text(kText60 + 60 * 4, text60.c_str());
  table.Text(kType + 10 * 6, "Hiking").Text(kDate + 9 * 6, "2025-11");
  table.Text(kText30 + 30 * 6, text30.c_str()).Text(kText60 + 60 * 6, text60.c_str());
  table.Int(kOrder + 4, 6).Int(kOrder + 8, 4).Int(kCount, 2001);
  table.Int(kIdentities + 4 * 4, 0x44444444).Int(kIdentities + 4 * 6, 0x66666666);
  ASSERT_TRUE(WriteBytes(FilePath("Activity"), table.bytes()));
  // The files hold one record only: the kept activity's records are missing.
  EXPECT_EQ(Repair(), (std::vector<CString>{
                          "Activities\tFile damaged - Rebuilt index",
                          "Activity Description\tUnable to read - Recovered as many records as possible",
                          "Activity Attendance\tUnable to read - Recovered as many records as possible"}));
  const RecordImage stored = FileImage("Activity");
  ASSERT_EQ(stored.bytes().size(), sizeof(ACTIVITY_TABLE));
  EXPECT_EQ(stored.IntAt(kCount), 1);
  EXPECT_EQ(stored.IntAt(kOrder + 4), 4);
  EXPECT_EQ(Text(stored, kLocation + 30 * 4), "Lake");
  EXPECT_EQ(stored.IntAt(kAmount + 4 * 4), 20);
  EXPECT_EQ(stored.IntAt(kIdentities + 4 * 4), 0x44444444);
  EXPECT_EQ(stored.IntAt(kIdentities + 4 * 6), 0);
  EXPECT_EQ(Bytes(stored, kText30 + 30 * 4, 30), text30);
  EXPECT_EQ(Bytes(stored, kText60 + 60 * 4, 60), text60);
  // Nothing of the dropped activity is left, and the neighbours' texts are
  // as they were.
  EXPECT_EQ(Text(stored, kType + 10 * 6), "");
  EXPECT_EQ(Bytes(stored, kText30 + 30 * 6, 30), std::string(30, '\0'));
  EXPECT_EQ(Bytes(stored, kText60 + 60 * 6, 60), std::string(60, '\0'));
  EXPECT_EQ(Bytes(stored, kText30 + 30 * 5, 30), std::string(30, '\0'));
  EXPECT_EQ(Bytes(stored, kText60 + 60 * 3, 60), std::string(60, '\0'));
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


// A listed scout whose record holds him but no name (imports wrote such
// scouts) keeps his place and his records; a record that holds nothing is
// no member, listed or not.
TEST_F(DatabaseRepairTest, AListedScoutWithoutANameIsKept) {
  PutFamilyRecord(FamilyOf(0, {0, 1}), 0);
  PutScout(Scout("Ann", "Able", 0), 0);
  PutScout(Scout("Bob", "Baker", 0), 1);
  Put("ScoutData", Scout("", "", 0), 1);
  CopyText(ScoutIndex.LastName[1], "");
  CopyText(ScoutIndex.FirstName[1], "");
  ASSERT_TRUE(ScoutIndex.Write());
  const std::vector<CString> results = Repair(nullptr, false);
  EXPECT_TRUE(results.empty()) << (results.empty() ? "" : results[0].GetString());
  const auto index = IndexOnFile();
  ASSERT_EQ(index->Count, 2);
  EXPECT_TRUE((index->Order[1] == 1 && index->Order[2] == 0) || (index->Order[1] == 0 && index->Order[2] == 1));
  EXPECT_EQ(ScoutRecord(1).IntAt(kScoutFamily), 0);
}

// Families 0 and 1 with their scouts, and a scout whose family is lost and
// who gets a new one (record 2, which still holds a stale identity on
// file); the in-use flags in memory are gone, as a start that found the set
// damaged leaves them. The identities of the families on file come back.
class RepairAfterDamagedStartTest : public DatabaseRepairTest {
 protected:
  std::vector<uint32_t> FamiliesWithIdentities() {
    PutFamilyRecord(FamilyOf(0, {0}), 0);
    PutFamilyRecord(FamilyOf(1, {1}), 1);
    PutScout(Scout("Ann", "Able", 0), 0);
    PutScout(Scout("Bob", "Baker", 1), 1);
    PutScout(Scout("Eve", "Ellis", 300), 2);
    std::string index = FileBytes("ScoutIndex");
    RecordImage stale(4);
    index.replace(kFamilyIdentities + 4 * 2, 4, stale.Int(0, 0x2A2A2A2A).bytes());
    EXPECT_TRUE(WriteBytes(FilePath("ScoutIndex"), index));
    const auto stored = IndexOnFile();
    ParentIndex.Reset();
    ScoutIndex.Reset();
    return {stored->Identities.Family[0], stored->Identities.Family[1], stored->Identities.Place[0],
            stored->Identities.Place[1], stored->Identities.Place[2]};
  }
  void ExpectKept(const std::vector<uint32_t>& before) {
    const auto stored = IndexOnFile();
    const std::vector<uint32_t> after{stored->Identities.Family[0], stored->Identities.Family[1],
                                      stored->Identities.Place[0], stored->Identities.Place[1],
                                      stored->Identities.Place[2]};
    EXPECT_EQ(after, before);
    EXPECT_EQ(ScoutRecord(2).IntAt(kScoutFamily), 2);
    const uint32_t given = stored->Identities.Family[2];
    EXPECT_NE(given, 0u);
    EXPECT_NE(given, 0x2A2A2A2Au);
    EXPECT_NE(given, before[0]);
    EXPECT_NE(given, before[1]);
    EXPECT_EQ(stored->Identities.Family[3], 0u);
  }
  static constexpr size_t kFamilyIdentities = kScoutIdentities + 4 * SCOUT_SLOTS;
};

TEST_F(RepairAfterDamagedStartTest, TheFamiliesKeepTheirIdentities) {
  const std::vector<uint32_t> before = FamiliesWithIdentities();
  ASSERT_NE(before[0], 0u);
  ASSERT_NE(before[1], 0u);
  Repair();
  ExpectKept(before);
}

TEST_F(RepairAfterDamagedStartTest, TheFamiliesKeepTheirIdentitiesWhenTheirIndexIsCut) {
  const std::vector<uint32_t> before = FamiliesWithIdentities();
  ASSERT_TRUE(WriteBytes(FilePath("ParentIndex"), FileBytes("ParentIndex").substr(0, 500)));
  Repair();
  ExpectKept(before);
}

// A member whose record has no name though his index lists him by one (as
// earlier editions left members) is kept under that name, which his record
// takes, whatever else the record holds: a scout of a family, an adult, a
// counselor and a contact whose records hold nothing else.
TEST_F(DatabaseRepairTest, AMemberNamedInTheIndexOnlyKeepsHisName) {
  constexpr int kSlot = 2;
  PutFamilyRecord(FamilyOf(0, {kSlot}), 0);
  Put("ScoutData", Scout("", "", 0), kSlot);
  ASSERT_GT(ScoutIndex.Add("Quill", "Quinn", "", "", false, kSlot), 0);
  AdultOA.Reset(true);
  AdultMOS.Reset(true);
  AdultFund.Reset(true);
  ASSERT_TRUE(AdultOA.Write(kSlot) && AdultMOS.Write(kSlot) && AdultFund.Write(kSlot));
  ASSERT_GT(AdultIndex.Add("Zorn", "Zoe", "", "", false, kSlot), 0);
  ASSERT_GT(MBCIndex.Add("Mills", "Mo", false, kSlot), 0);
  ASSERT_GT(POCIndex.Add("Parks", "Pat", "", "", 0, false, kSlot), 0);
  ASSERT_TRUE(ScoutIndex.Write() && AdultIndex.Write() && MBCIndex.Write() && POCIndex.Write());

  const std::vector<CString> results = Repair(nullptr, false);
  EXPECT_TRUE(results.empty()) << (results.empty() ? "" : results[0].GetString());
  EXPECT_EQ(NextStartDamage(), CString());
  ASSERT_TRUE(ScoutIndex.Read() && AdultIndex.Read() && MBCIndex.Read() && POCIndex.Read());
  EXPECT_GT(ScoutIndex.GetIndex(kSlot), 0);
  EXPECT_STREQ(ScoutIndex.LastName[kSlot], "Quill");
  EXPECT_GT(AdultIndex.GetIndex(kSlot), 0);
  EXPECT_STREQ(AdultIndex.FirstName[kSlot], "Zoe");
  EXPECT_GT(MBCIndex.GetIndex(kSlot), 0);
  EXPECT_STREQ(MBCIndex.LastName[kSlot], "Mills");
  EXPECT_GT(POCIndex.GetIndex(kSlot), 0);
  EXPECT_STREQ(POCIndex.FirstName[kSlot], "Pat");
  ASSERT_TRUE(ScoutData.Read(kSlot) && AdultData.Read(kSlot, CString(), false) &&
              MBCData.Read(kSlot, CString(), false) && POCData.Read(kSlot));
  EXPECT_STREQ(ScoutData.Name.Last, "Quill");
  EXPECT_STREQ(ScoutData.Name.First, "Quinn");
  EXPECT_STREQ(AdultData.Name.Last, "Zorn");
  EXPECT_STREQ(MBCData.Name.First, "Mo");
  EXPECT_STREQ(POCData.Name.Last, "Parks");
  EXPECT_EQ(ScoutData.FamilyRecord, 0);
}

}  // namespace
