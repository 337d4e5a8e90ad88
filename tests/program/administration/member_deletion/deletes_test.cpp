// The deletes of scouts, adults, counselors and contacts: what goes with the
// member (his family with the last scout, the links to him, his group marks)
// and what stays; a failed or killed delete leaves every file as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/records/killed_saves.h"
#include "tests/support/test_support.h"

namespace {

// The last name, a comma, three spaces and the first name. The text is compared whole, so the
// spacing counts.
const char kDeleteScoutQuestion[] =
    "Delete Baden,   Robert without archiving?\n\nIf you click 'Yes', all of the records for this scout will be "
    "permanently erased.";

// Sets up small linked families and counselors, runs one delete, and then reads the files back to
// see what went and what stayed.
class Deletes : public DeletionTest {
protected:
  // Family 0 of scouts 0 and (with sibling) 1; its first parent is adult 0.
  void SetUpFamily(bool sibling) {
    PutScout(Scout("Robert", "Baden", 0), 0);
    if (sibling) PutScout(Scout("Peter", "Baden", 0), 1);
    RecordImage family = sibling ? FamilyOf(0, {0, 1}) : FamilyOf(0, {0});
    Name(family, 4, "Agnes", "Baden", "Agnes");
    // The link is a slot number and -1 means none, so 0 here is a real link to adult 0. The
    // adult's own link back is set on the next line.
    PutFamilyRecord(family.Int(kParentAdultLink, 0), 0);
    PutAdult(Adult().Int(kAdultRelativeLink, 1), 0, "Baden", "Agnes");
  }
  // Queues the dialog's script and the Yes before the delete starts, since both are used up while
  // DeleteScoutAt runs.
  bool DeleteRobertWithoutArchiving() {
    WithoutArchiving();
    QueueMessageBoxAnswer(IDYES);
    return DeleteScoutAt(0);
  }
};

TEST_F(Deletes, TheLastScoutOfAFamilyTakesTheFamilyAndItsParentsLinksWithHim) {
  SetUpFamily(false);
  ASSERT_TRUE(DeleteRobertWithoutArchiving());
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {kDeleteScoutQuestion, "Delete Scout"}}));
  EXPECT_EQ(IndexOnFile()->Count, 0);
  EXPECT_EQ(FileBytes("ParentIndex")[0], '\0');
  // The adult himself stays and only his link is cut. The family's and the scout's records are
  // emptied as well, not just dropped from their indexes.
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultRelativeLink), -1);
  EXPECT_EQ(Text(FamilyRecord(0), 4 + kFirst), "");
  EXPECT_EQ(Text(ScoutRecord(0), kScoutName + kFirst), "");
}

TEST_F(Deletes, OneOfTwoSiblingsLeavesTheFamilyWithTheOther) {
  SetUpFamily(true);
  ASSERT_TRUE(DeleteRobertWithoutArchiving());
  EXPECT_EQ(IndexOnFile()->Count, 1);
  EXPECT_EQ(FileBytes("ParentIndex")[0], '\1');
  const RecordImage family = FamilyRecord(0);
  // The list closes up: scouts {0, 1} with a count of 2 become {1} with a count of 1, so the first
  // entry now names slot 1. The parent's links stay in both directions.
  EXPECT_EQ(family.IntAt(kScoutCount), 1);
  EXPECT_EQ(family.IntAt(kScoutList), 1);
  EXPECT_EQ(family.IntAt(kParentAdultLink), 0);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultRelativeLink), 1);
}

TEST_F(Deletes, NoToTheQuestionDeletesNothing) {
  SetUpFamily(false);
  const auto before = killed_saves::Read(active);
  WithoutArchiving();
  QueueMessageBoxAnswer(IDNO);
  EXPECT_FALSE(DeleteScoutAt(0));
  EXPECT_EQ(killed_saves::Read(active), before);
}

// Counselor 0 and adult 0 share a slot number and a name but are different kinds of member.
// Helpers goes from {0, 1} to {1}, while the adult mark for slot 0 in Leaders must survive.
TEST_F(Deletes, ACounselorTakesOnlyHisOwnGroupMarks) {
  PutMBC(MBC(), 0, "Gilwell", "Hal");
  PutMBC(MBC(), 1, "Gilwell", "Ida");
  PutAdult(Adult(), 0, "Gilwell", "Hal");
  PutGroup("Helpers", MEMBER_MBC, {0, 1});
  PutGroup("Leaders", MEMBER_ADULT, {0});
  // Current is a position in the sorted index, not a slot, so the slot has to be converted before
  // the delete is called.
  MBCIndex.Current = MBCIndex.GetIndex(0);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(DeleteMBC());
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Delete Gilwell,   Hal?", "Delete MBC"}}));
  EXPECT_EQ(GroupSlots("Helpers", MEMBER_MBC), std::vector<int>{1});
  EXPECT_EQ(GroupSlots("Leaders", MEMBER_ADULT), std::vector<int>{0});
  EXPECT_EQ(MBCIndex.Count, 1);
}

// A linked record's back-link is cleared only while it names the deleted
// record; one that names another record since is left alone.
TEST_F(Deletes, ABackLinkNamingAnotherRecordIsLeftAlone) {
  // adultsCounselor is the counselor slot that adult 3 names before counselor 0 is deleted. A 0
  // names the deleted record and becomes -1; a 5 names another and stays 5.
  struct CASE {
    int adultsCounselor, expected;
  };
  for (const CASE c : {CASE{0, -1}, CASE{5, 5}}) {
    SCOPED_TRACE(c.adultsCounselor);
    PutMBC(MBC().Int(kMBCAdultLink, 3), 0, "Gilwell", "Hal");
    PutAdult(Adult().Int(kAdultMBCLink, c.adultsCounselor), 3, "Gilwell", "Hal");
    MBCIndex.Current = MBCIndex.GetIndex(0);
    QueueMessageBoxAnswer(IDYES);
    ASSERT_TRUE(DeleteMBC());
    EXPECT_EQ(StoredAdult(3).IntAt(kAdultMBCLink), c.expected);
    // The next round puts adult 3 in again, so his index entry is taken out first. The counselor's
    // entry has already gone with the delete.
    AdultIndex.Remove(AdultIndex.GetIndex(3), true);
    RecordedMessageBoxes().clear();
  }
}

// Contact 4 and adult 2 link to each other. The two slots differ, so a delete that mixed them up
// would clear the wrong record.
TEST_F(Deletes, AContactLeavesItsLinkedAdultUnlinked) {
  PutPOC(POC().Int(kPOCAdultLink, 2), 4, "Scout", "Ada");
  PutAdult(Adult().Int(kAdultPOCLink, 4), 2, "Scout", "Ada");
  POCIndex.Current = POCIndex.GetIndex(4);
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(DeletePOC());
  EXPECT_EQ(StoredAdult(2).IntAt(kAdultPOCLink), -1);
  EXPECT_EQ(POCIndex.Count, 0);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Delete POC");
}

TEST_F(Deletes, InAnArchiveTheQuestionSaysFromArchiveAndNoDialogIsShown) {
  FileSet = 2;
  ReadOpenSet();
  AdultData.Reset();
  // A link of 0 would name slot 0, so an adult without links needs -1 in each.
  AdultData.RelativeLink = AdultData.POCLink = AdultData.MBCLink = -1;
  // Add gives a position in the index and Order turns it into the slot under which the record is
  // written. Both the record and the index must be on file before the delete.
  const int slot = AdultIndex.Order[AdultIndex.Add("Archived", "Alice", "", "", false, -1)];
  ASSERT_TRUE(AdultData.Write(slot));
  ASSERT_TRUE(AdultIndex.Write());
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(DeleteAdultAt(slot));
  EXPECT_EQ(MessageBoxPairs(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Delete Archived,   Alice from archive?\n\nIf you click 'Yes', all of the records for this adult will "
                 "be permanently erased.",
                 "Delete Adult"}}));
  // Reads the index back from the archive, so the count checked is the saved one.
  AdultIndex.Read();
  EXPECT_EQ(AdultIndex.Count, 0);
}

TEST_F(Deletes, AFailedDiskLeavesEveryFileAndTheIndexAsBefore) {
  SetUpFamily(false);
  const auto before = killed_saves::Read(active);
  WithoutArchiving();
  // The answers are used in order: Yes to the question, then OK to the box that reports the
  // failure.
  QueueMessageBoxAnswer(IDYES);
  QueueMessageBoxAnswer(IDOK);  // the failure
  EXPECT_FALSE(sabotage::FailingAt(2, [] { return DeleteScoutAt(0); }));
  const auto boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find("Nothing has been saved."), std::string::npos) << boxes[1];
  EXPECT_EQ(killed_saves::Read(active), before);
  // The indexes in memory must be put back too, or the program would go on without a scout and
  // family that are still on file.
  EXPECT_EQ(ScoutIndex.Count, 1);
  EXPECT_EQ(ParentIndex.InUse[0], 1);
}

TEST_F(Deletes, AKilledDeleteLeavesEveryFileOldOrEveryFileNew) {
  SetUpFamily(false);
  killed_saves::ExpectOldOrNewAfterEveryKill(
      active,
      [this] {
        // Memory may still hold the outcome of an earlier run, so each run loads the set from the
        // files first. The answers are queued inside the run as well, because each delete needs
        // its own.
        ReadOpenSet();
        DeleteRobertWithoutArchiving();
      },
      8);
}

}  // namespace
