// Passes over the member files and the switch between data sets, on data
// sets in temporary folders.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "library/foundation/data_location.h"
#include "library/foundation/file_utils.h"
#include "library/foundation/member_photos.h"
#include "program/records/activity.h"
#include "program/records/adult_data.h"
#include "program/records/advancement_records.h"
#include "program/records/data_sets.h"
#include "program/records/kept_records.h"
#include "program/records/mbc_data.h"
#include "program/records/oa_mos_fund.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/records/record_catalogue.h"
#include "program/records/record_passes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/records/unit_info.h"
#include "program/records/user_list.h"
#include "tests/library/foundation/backup_container/sabotage.h"
#include "tests/program/records/record_files/record_fixture.h"

namespace {

// Gives each test a transfer folder of its own beside the folders of the base fixture, and empties
// the global indexes, activities and lists that the passes work on.
class RecordPassTest : public RecordFileTest {
 protected:
  void SetUp() override {
    RecordFileTest::SetUp();
    transfer = MakeTempFolder(("groups-transfer-" + std::to_string(++serial)).c_str());
    // Entry 3 is the folder of file set 3, the one that SwitchFileSet(3) looks in.
    std::strcpy(FileDir[3], transfer);
    // The plus turns each lambda into a plain function pointer. Without it they would all be of
    // different types and could not stand in one list.
    for (auto reset : {+[] { ScoutIndex.Reset(); }, +[] { AdultIndex.Reset(); }, +[] { MBCIndex.Reset(); },
                       +[] { POCIndex.Reset(); }, +[] { Activity.Reset(); }, +[] { UnitInfo.Reset(); },
                       +[] { UserList.Reset(); }})
      reset();
  }
  // Returns the slot, not the place in the list that Add gives back.
  int AddScout(const char* last) { return ScoutIndex.Order[ScoutIndex.Add(last, "Al", "", "", false, -1)]; }
  // A scout with his empty records on file, as a set's checks want them.
  int AddScoutOnFile(const char* last) {
    const int slot = AddScout(last);
    // All these records are globals holding whatever was used last, so they are emptied before
    // being written as the new scout's.
    ScoutData.Reset();
    Advancement.Reset();
    Varsity.Reset();
    Venture.Reset();
    SeaScout.Reset();
    DutyToGod.Reset();
    ScoutOA.Reset(true);
    ScoutMOS.Reset(true);
    ScoutFund.Reset(true);
    // EXPECT is needed because the function returns a value, which a fatal assertion does not
    // allow. The first write that fails ends the chain, so the later ones are not tried.
    EXPECT_TRUE(ScoutData.Write(slot) && Advancement.Write(slot, CString(), true) && Varsity.Write(slot) &&
                Venture.Write(slot) && SeaScout.Write(slot) && DutyToGod.Write(slot) && ScoutOA.Write(slot) &&
                ScoutMOS.Write(slot) && ScoutFund.Write(slot));
    return slot;
  }

  CString transfer;
  // Shared by all tests of the class, as each test gets a new fixture object and a plain member
  // would start from 0 again.
  static inline int serial = 0;
};

TEST_F(RecordPassTest, OrphanPhotosAndAttendanceFilesOfUnusedRecordNumbersAreDeleted) {
  // Scouts in record numbers 0, 1 and 5; adults in 2.
  for (const char* name : {"Adams", "Baker", "Clark", "Dunn", "Evans", "Ford"}) AddScout(name);
  // From the highest place down, so that a removal does not shift the places still to be removed.
  // Clark, Dunn and Evans go, which frees records 2, 3 and 4.
  for (int p : {5, 4, 3}) ScoutIndex.Remove(p, true);
  ScoutIndex.Add("Gray", "Al", "", "", false, 5);
  for (const char* name : {"Adams", "Baker", "Clark"}) AdultIndex.Add(name, "Pat", "", "", false, -1);
  // After the first removal Baker moves up to place 1, so the second call removes him and Clark
  // stays in record 2.
  AdultIndex.Remove(1, true);
  AdultIndex.Remove(1, true);
  ASSERT_TRUE(MakeDirectory(JoinPath(active, "Photo")));
  // Record numbers 0 to 7 get four files for each kind of member: three pictures and one
  // attendance file.
  for (int n = 0; n < 8; ++n)
    for (const char* prefix : {"Scout", "Adult"}) {
      for (int kind = PICTURE_BMP; kind <= PICTURE_JPG; ++kind)
        ASSERT_TRUE(WriteBytes(GetPhotoPath(kind, prefix, n, 1), "p"));
      CString attendance;
      attendance.Format("%sAttend%03d.qv4", prefix, n);
      ASSERT_TRUE(WriteBytes(Path(active, attendance), "a"));
    }
  // Gives "number:files" for the record numbers that still have files, so "0:4" means that all
  // four of record 0 are there. A number with no files left is omitted.
  auto left = [&](const char* prefix) {
    std::string out;
    for (int n = 0; n < 8; ++n) {
      int files = 0;
      for (int kind = PICTURE_BMP; kind <= PICTURE_JPG; ++kind) files += FileExists(GetPhotoPath(kind, prefix, n, 1));
      CString attendance;
      attendance.Format("%sAttend%03d.qv4", prefix, n);
      files += FileExists(Path(active, attendance));
      if (files) out += std::to_string(n) + ":" + std::to_string(files) + " ";
    }
    return out;
  };

  // While the data are damaged the index may lack members: nothing goes.
  DataFilesDamaged = true;
  DeleteOrphanMemberFiles();
  EXPECT_EQ(left("Scout"), "0:4 1:4 2:4 3:4 4:4 5:4 6:4 7:4 ");
  DataFilesDamaged = false;

  // Files the program never names so stay, though they look like an
  // unlisted member's: other digits, case, endings, a folder.
  const CString photoFolder = JoinPath(active, "Photo");
  // Record 6 is not in use, so its proper files go in the same pass. These names differ from them
  // in digits, case or ending, and must be left.
  const char* const strangers[] = {"Scout06.jpg", "scout006.jpg", "Scout006.JPG", "Scout006.jpg.bak", "Scout0006.gif",
                                   "Scout+06.bmp"};
  for (const char* name : strangers) ASSERT_TRUE(WriteBytes(JoinPath(photoFolder, name), "p"));
  for (const char* name : {"ScoutAttend06.qv4", "ScoutAttend006.qv4.bak", "AdultAttend006.QV4"})
    ASSERT_TRUE(WriteBytes(Path(active, name), "a"));
  // The name is one that a picture of unused adult record 9 would have, but as a folder it must
  // survive.
  ASSERT_TRUE(MakeDirectory(JoinPath(photoFolder, "Adult009.gif")));

  DeleteOrphanMemberFiles();
  EXPECT_EQ(left("Scout"), "0:4 1:4 5:4 ");
  EXPECT_EQ(left("Adult"), "2:4 ");
  for (const char* name : strangers) EXPECT_TRUE(FileExists(JoinPath(photoFolder, name))) << name;
  for (const char* name : {"ScoutAttend06.qv4", "ScoutAttend006.qv4.bak", "AdultAttend006.QV4"})
    EXPECT_TRUE(FileExists(Path(active, name))) << name;
  EXPECT_TRUE(FolderExists(JoinPath(photoFolder, "Adult009.gif")));
}

// Two adults hold the position with code 20, each for a different patrol, to show both forms of
// the title. The short name gives "Patrol Advisor - Eagles"; the longer one gets the shortened
// "Ptrl Adv-" in front.
TEST_F(RecordPassTest, PatrolAdvisorTitlesFollowThePatrolNames) {
  AdultData.Create();
  std::strcpy(UnitInfo.PatrolName[2], "Eagles");
  std::strcpy(UnitInfo.PatrolName[5], "Flaming Arrow");
  for (const char* name : {"Adams", "Baker"}) {
    const int slot = AdultIndex.Order[AdultIndex.Add(name, "Pat", "", "", false, -1)];
    AdultData.Reset();
    CopyText(AdultData.Name.Last, name);
    AdultData.PositionCode[1] = 20;
    AdultData.PositionPatrol[1] = slot == 0 ? 2 : 5;
    CopyText(AdultData.PositionTitle[1], "Old title");
    // A position with another code must keep its title, although it stands in the same record.
    AdultData.PositionCode[2] = 10;
    CopyText(AdultData.PositionTitle[2], "Kept");
    ASSERT_TRUE(AdultData.Write(slot));
  }
  UpdatePatrolAdvisorPositions();
  ASSERT_TRUE(AdultData.Read(0));
  EXPECT_STREQ(AdultData.PositionTitle[1], "Patrol Advisor - Eagles");
  EXPECT_STREQ(AdultData.PositionTitle[2], "Kept");
  ASSERT_TRUE(AdultData.Read(1));
  EXPECT_STREQ(AdultData.PositionTitle[1], "Ptrl Adv-Flaming Arrow");
}

// Puts the old code into phone numbers of each kind of record, together with near misses, and
// reads the records back from disk afterwards, so a change made in memory alone would not do.
TEST_F(RecordPassTest, AreaCodesEqualToTheOldOneAreReplacedEverywhere) {
  ScoutData.Create();
  ParentData.Create();
  AdultData.Create();
  MBCData.Create();
  POCData.Create();
  auto phone = [](PHONE_NUMBER& p, const char* area) { CopyText(p.AreaCode, area); };
  // Scout 0 with family record 2; scout 1 without a family.
  for (int family : {2, -1}) {
    const int slot = AddScout(family == 2 ? "Adams" : "Baker");
    ScoutData.Reset();
    ScoutData.FamilyRecord = family;
    phone(ScoutData.Phone[0], "217");
    // This code and the next contain "217" but are not equal to it, so they must stay.
    phone(ScoutData.Phone[1], "2170");
    phone(ScoutData.EmergencyPhone[1], "0217");
    phone(ScoutData.DoctorPhone, "217");
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  ParentData.Reset();
  phone(ParentData.Parent[1].Phone[2], "217");
  phone(ParentData.HomePhone, "217");
  phone(ParentData.AlternateHomePhone, "309");
  // Parents are stored by family record, not by scout slot: 2 is the family of scout 0.
  ASSERT_TRUE(ParentData.Write(2));
  AdultIndex.Add("Clark", "Pat", "", "", false, -1);
  AdultData.Reset();
  phone(AdultData.Phone[3], "217");
  phone(AdultData.InsurancePhone, "217");
  ASSERT_TRUE(AdultData.Write(0));
  MBCIndex.Add("Dunn", "Kim", false, -1);
  MBCData.Reset();
  phone(MBCData.Phone[2], "217");
  ASSERT_TRUE(MBCData.Write(0));
  POCIndex.Add("Evans", "Lee", "", "", 0, false, -1);
  POCData.Reset();
  phone(POCData.Phone[0], "217");
  ASSERT_TRUE(POCData.Write(0));
  // Set in memory and not written. The later Read finds the new code only if ChangeDefaultAreaCode
  // writes the unit's file itself.
  phone(UnitInfo.CharterPhone, "217");
  phone(UnitInfo.MeetingPhone, "21");

  ChangeDefaultAreaCode("217", "447");

  // Scout 1 has no family (-1), and the scout's own numbers must be changed all the same.
  for (int slot : {0, 1}) {
    ASSERT_TRUE(ScoutData.Read(slot));
    EXPECT_STREQ(ScoutData.Phone[0].AreaCode, "447");
    EXPECT_STREQ(ScoutData.Phone[1].AreaCode, "2170");
    EXPECT_STREQ(ScoutData.EmergencyPhone[1].AreaCode, "0217");
    EXPECT_STREQ(ScoutData.DoctorPhone.AreaCode, "447");
  }
  ASSERT_TRUE(ParentData.Read(2));
  EXPECT_STREQ(ParentData.Parent[1].Phone[2].AreaCode, "447");
  EXPECT_STREQ(ParentData.HomePhone.AreaCode, "447");
  EXPECT_STREQ(ParentData.AlternateHomePhone.AreaCode, "309");
  ASSERT_TRUE(AdultData.Read(0));
  EXPECT_STREQ(AdultData.Phone[3].AreaCode, "447");
  EXPECT_STREQ(AdultData.InsurancePhone.AreaCode, "447");
  ASSERT_TRUE(MBCData.Read(0));
  EXPECT_STREQ(MBCData.Phone[2].AreaCode, "447");
  ASSERT_TRUE(POCData.Read(0));
  EXPECT_STREQ(POCData.Phone[0].AreaCode, "447");
  ASSERT_TRUE(UnitInfo.Read());
  EXPECT_STREQ(UnitInfo.CharterPhone.AreaCode, "447");
  EXPECT_STREQ(UnitInfo.MeetingPhone.AreaCode, "21");
}

// Builds two sets that differ in scouts, patrols, contacts and activities, then switches to and
// fro to see that nothing of one set shows in the other and that unsaved additions are kept.
TEST_F(RecordPassTest, SwitchingToAnArchiveAndBackKeepsBothSets) {
  // The archive: one scout and totals.
  FileSet = 2;
  // FileSet must already be 2, since it decides which set the files created and saved here belong
  // to.
  ASSERT_TRUE(CreateEmptyDataSet(archive));
  AddScoutOnFile("Zed");
  SaveAllDataFiles();
  // The active data: a scout in patrol 3, a contact and an activity.
  FileSet = 1;
  // FileSet was changed by hand, which loads nothing, so Zed is still in memory and would be saved
  // among the active scouts.
  ScoutIndex.Reset();
  AddScout("Adams");
  UnitInfo.Patrol[0] = 3;
  POCIndex.Add("Evans", "Lee", "", "", 0, false, -1);
  Activity.Add("20250101", "7:00 PM", "Meeting");
  std::strcpy(UserList.POCCategory[0], "Own list");
  SaveAllDataFiles();

  ASSERT_TRUE(SwitchFileSet(2));
  EXPECT_EQ(FileSet, 2);
  ASSERT_EQ(ScoutIndex.Listed(), 1);
  EXPECT_STREQ(ScoutIndex.LastName[ScoutIndex.Order[1]], "Zed");
  EXPECT_EQ(POCIndex.Listed(), 0);
  EXPECT_EQ(Activity.Listed(), 0);
  // The active set's patrol 3 for the same slot must not remain after the switch.
  EXPECT_EQ(UnitInfo.Patrol[0], UNIT_NO_PATROL);
  // The lists only the active set has stay as it left them.
  EXPECT_STREQ(UserList.POCCategory[0], "Own list");
  EXPECT_FALSE(IsDatabaseEmpty());

  // The index with this scout is not saved here. The switch has to do it, as the two scouts found
  // on the return to the archive show.
  AddScoutOnFile("Young");
  ASSERT_TRUE(SwitchFileSet(1));
  ASSERT_EQ(ScoutIndex.Listed(), 1);
  EXPECT_STREQ(ScoutIndex.LastName[ScoutIndex.Order[1]], "Adams");
  EXPECT_EQ(UnitInfo.Patrol[0], 3);
  EXPECT_EQ(POCIndex.Listed(), 1);
  EXPECT_EQ(Activity.Listed(), 1);

  ASSERT_TRUE(SwitchFileSet(2));
  EXPECT_EQ(ScoutIndex.Listed(), 2);
  // Asking for the set that is already open succeeds as well, and the active set can still be
  // opened after it.
  ASSERT_TRUE(SwitchFileSet(2));
  ASSERT_TRUE(SwitchFileSet(1));
  EXPECT_EQ(ScoutIndex.Listed(), 1);
}

// The start finishes the saves of the sets open then; an archive opened
// later finishes a save that was killed there once its journal was written.
TEST_F(RecordPassTest, AnArchivesKilledSaveIsCompletedWhenTheArchiveIsOpened) {
  FileSet = 2;
  ASSERT_TRUE(CreateEmptyDataSet(archive));
  AddScoutOnFile("Zed");
  SaveAllDataFiles();
  FileSet = 1;
  ScoutIndex.Reset();
  AddScout("Adams");
  SaveAllDataFiles();
  ASSERT_TRUE(SwitchFileSet(2));
  // The scout's records and the index are saved as one unit, so after a kill either the old state
  // or the complete new one should come about.
  const auto save = [this] {
    SaveAsOne([this] {
      AddScoutOnFile("Young");
      return ScoutIndex.Write();
    }, ScoutIndex);
  };
  const CString journal = Path(archive, "SaveJournal.~qv");
  // The first step after which the killed save leaves its journal behind.
  bool left = false;
  // The kill is moved one step later each time until the journal is left behind. The limit of 40
  // keeps the loop from running on if that does not happen, and the assertion after it then fails.
  for (int step = 1; step < 40 && !left; ++step) {
    const std::string before = ReadBytes(Path(archive, "ScoutIndex.qv4a"));
    ASSERT_TRUE(sabotage::KilledAt(step, 0, save));
    left = std::filesystem::exists(journal.GetString());
    if (!left) {
      // Without a journal nothing can be completed later, so the index on disk must still be the
      // old one.
      ASSERT_EQ(ReadBytes(Path(archive, "ScoutIndex.qv4a")), before);
    }
  }
  ASSERT_TRUE(left);
  ASSERT_TRUE(SwitchFileSet(1));
  // Opening the active set does not touch the archive's journal.
  EXPECT_TRUE(std::filesystem::exists(journal.GetString()));

  ASSERT_TRUE(SwitchFileSet(2));
  EXPECT_FALSE(std::filesystem::exists(journal.GetString()));
  // Zed and one Young, however many attempts the loop made. Young comes first because the list is
  // in order of name.
  ASSERT_EQ(ScoutIndex.Listed(), 2);
  EXPECT_STREQ(ScoutIndex.LastName[ScoutIndex.Order[1]], "Young");
}

TEST_F(RecordPassTest, ASetWithoutDataFilesIsNotOpened) {
  AddScout("Adams");
  SaveAllDataFiles();
  // The transfer folder holds an archive's file only.
  ASSERT_TRUE(WriteBytes(Path(transfer, "ScoutIndex.qv4a"), std::string(35012, '\0')));
  // The answer must be waiting before the switch, which shows a message box when it finds no
  // files.
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(SwitchFileSet(3));
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "File Version");
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Unable to locate TRANSFER Data Files at ") + transfer + ".");
  // A refused switch leaves the open set and its members as they were.
  EXPECT_EQ(FileSet, 1);
  EXPECT_EQ(ScoutIndex.Listed(), 1);
}

TEST_F(RecordPassTest, CheckVersionLooksForTheSetsExtension) {
  // A single byte is enough for the call that succeeds below, so with these arguments the file's
  // contents are not judged.
  ASSERT_TRUE(WriteBytes(Path(archive, "ScoutIndex.qv4a"), "x"));
  EXPECT_FALSE(CheckVersion(archive, 1, false, false));
  EXPECT_TRUE(CheckVersion(archive, 2, false, false));
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  EXPECT_FALSE(CheckVersion(transfer, 1, true, true));
  EXPECT_FALSE(CheckVersion("", 2, true, true));
  // These come from the last two calls. The first failing call had false for both flags and showed
  // no box.
  ASSERT_EQ(RecordedMessageBoxes().size(), 2u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, "ACTIVE Data Files");
  EXPECT_EQ(RecordedMessageBoxes()[0].text, CString("Unable to locate ACTIVE Data Files at ") + transfer +
                                                ".\n\nStartup will now search for data files.");
  // With an empty folder name the message leaves out the "at" part.
  EXPECT_EQ(RecordedMessageBoxes()[1].text, "Unable to locate ARCHIVE Data Files.\n\nStartup will now search for data files.");
}

// A single activity, or a single counselor, is enough to make the database count as in use. The
// activities are cleared in between so that the counselor is tested alone.
TEST_F(RecordPassTest, TheDatabaseIsEmptyWithoutMembersAndActivities) {
  EXPECT_TRUE(IsDatabaseEmpty());
  Activity.Add("20250101", "7:00 PM", "Meeting");
  EXPECT_FALSE(IsDatabaseEmpty());
  Activity.Reset();
  MBCIndex.Add("Dunn", "Kim", false, -1);
  EXPECT_FALSE(IsDatabaseEmpty());
}

}  // namespace
