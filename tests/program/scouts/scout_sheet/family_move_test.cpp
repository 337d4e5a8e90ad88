// A scout joining a sibling's family takes the old family's scouts along;
// the old family record is emptied and freed only after every scout has
// moved, never when the target family would hold more than ten scouts or a
// scout record fails on the way. Breaking a sibling link gives the scout a
// household of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "program/members/member_links.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr size_t kAdultRelativeLink = 904;

const std::string kConfirmation =
    "Link to Existing Data Record: You are about to create a family link to the selected SCOUT record. Doing this "
    "will update the record currently displayed with data from the selected member's record.\n\nClick OK to "
    "continue.";

class FamilyMove : public ScoutSheetTest {
 protected:
  // The Ables (family 0): Amy and Art, the first parent kept as adult 3.
  // The Carters (family 1): Cal and the scouts listed in `more`.
  void PutFamilies(std::initializer_list<int> more) {
    RecordImage ables = FamilyOf(0, {0, 1});
    ables.Int(kBlock[FIRST_PARENT] + 416, 3);
    PutFamilyRecord(ables, 0);
    PutAdult(Adult().Int(kAdultRelativeLink, RelativeLinkValue(0, FIRST_PARENT)), 3, "Able", "Ann");
    PutScout(Scout("Amy", "Able", 0), 0);
    PutScout(Scout("Art", "Able", 0), 1);
    std::vector<int> carters = {2};
    carters.insert(carters.end(), more);
    RecordImage family = Family(1);
    for (size_t i = 0; i < carters.size(); ++i) family.Int(kScoutList + 4 * i, carters[i]);
    family.Int(kScoutCount, static_cast<int>(carters.size()));
    PutFamilyRecord(family, 1);
    PutScout(Scout("Cal", "Carter", 1), 2);
    const char* names[] = {"Dan", "Eve", "Fay", "Gus", "Hal", "Ida", "Jon", "Kim"};
    int n = 0;
    for (int slot : more) PutScout(Scout(names[n++], "Carter", 1), slot);
  }

  // Amy's sheet: Link Sibling, Cal chosen and confirmed, then OK.
  static void JoinCarters(CHeadlessUser& user) {
    user.AnswerNextBox(IDYES);  // Amy already has a sibling: add another?
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& pick) {
      pick.Choose(CGetSelection::IDC_LIST, "Carter,   Cal\t");
      pick.Click(IDOK);
    });
    user.AnswerNextBox(IDOK);  // confirmation
    user.Click(IDC_TAB_DUPLICATE);
    EXPECT_EQ(user.Caption(), "Scout - Able,   Amy");
    EXPECT_EQ(user.Items(IDC_SIBLINGS).front(), "Carter,   Cal");
    user.AnswerNextBox(IDNO);  // ScoutNET
  }
};

TEST_F(FamilyMove, TheOldFamilysScoutsFollowAndItsRecordIsFreedLast) {
  PutFamilies({});
  Edit(0, [](CHeadlessUser& user) {
    JoinCarters(user);
    user.Click(IDOK);
  });
  for (int slot : {0, 1}) EXPECT_EQ(ScoutRecord(slot).IntAt(kScoutFamily), 1) << slot;
  const RecordImage carters = FamilyRecord(1);
  EXPECT_EQ(carters.IntAt(kScoutCount), 3);
  EXPECT_EQ(carters.IntAt(kScoutList), 2);
  EXPECT_EQ(carters.IntAt(kScoutList + 4), 0);
  EXPECT_EQ(carters.IntAt(kScoutList + 8), 1);
  // The old record is empty and free, and the adult no longer points at it.
  CParentData reset;
  EXPECT_EQ(FamilyRecord(0).bytes(), BytesOf(reset, kFamilyBytes));
  EXPECT_EQ(FileBytes("ParentIndex").substr(0, 8), std::string("\0\0\0\0\1\0\0\0", 8));
  EXPECT_EQ(Get("AdultData", kAdultBytes, 3).IntAt(kAdultRelativeLink), -1);
  EXPECT_EQ(MessageBoxLines().size(), 3u);
}

TEST_F(FamilyMove, AFamilyOfTenTakesNoMoreScouts) {
  PutFamilies({3, 4, 5, 6, 7, 8, 9, 10});  // nine Carters
  const std::string files = FileBytes("ScoutData") + FileBytes("ParentData") + FileBytes("ParentIndex");
  Edit(0, [](CHeadlessUser& user) {
    JoinCarters(user);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
  const Lines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_EQ(boxes[3],
            "Info: A household record can hold at most 10 scouts; joining this family would give it 11.\n\n"
            "Nothing has been saved.");
  EXPECT_EQ(FileBytes("ScoutData") + FileBytes("ParentData") + FileBytes("ParentIndex"), files);
}

// A sibling whose record cannot be read stops the whole save, the scout's
// own record too, and the sheet stays open; the old family keeps its record
// and its number, so no scout points at an emptied one.
TEST_F(FamilyMove, AFailingScoutRecordLeavesTheOldFamilyInPlace) {
  PutFamilies({});
  RecordImage ables = FamilyOf(0, {0, 1, 40});  // slot 40 lies beyond the scout file
  ables.Int(kBlock[FIRST_PARENT] + 416, 3);
  PutFamilyRecord(ables, 0);
  const std::string scouts = FileBytes("ScoutData");
  Edit(0, [](CHeadlessUser& user) {
    JoinCarters(user);
    user.AnswerNextBox(IDOK);  // the read error
    user.AnswerNextBox(IDNO);  // keep the program open
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.AnswerNextBox(IDNO);  // "Save changes?"
    user.Close();
  });
  EXPECT_TRUE(DataFilesDamaged);
  EXPECT_EQ(FileBytes("ScoutData"), scouts);
  EXPECT_EQ(FamilyRecord(0).bytes(), ables.bytes());
  EXPECT_EQ(FileBytes("ParentIndex").substr(0, 8), std::string("\1\0\0\0\1\0\0\0", 8));
  EXPECT_EQ(Get("AdultData", kAdultBytes, 3).IntAt(kAdultRelativeLink), RelativeLinkValue(0, FIRST_PARENT));
}

TEST_F(FamilyMove, BreakingTheSiblingLinkGivesTheScoutAHouseholdOfItsOwn) {
  PutFamilies({});
  Edit(1, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_SIBLINGS), std::vector<CString>{"Able,   Amy"});
    user.AnswerNextBox(IDYES);
    user.Click(IDC_LINK_SIBLING);
    EXPECT_FALSE(user.IsVisible(IDC_LINK_SIBLING));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(ScoutRecord(1).IntAt(kScoutFamily), 2);
  const RecordImage own = FamilyRecord(2);
  EXPECT_EQ(own.IntAt(kOwnRecord), 2);
  EXPECT_EQ(own.IntAt(kScoutCount), 1);
  EXPECT_EQ(own.IntAt(kScoutList), 1);
  // The relatives come along, their links do not.
  EXPECT_EQ(own.IntAt(kBlock[FIRST_PARENT] + 416), -1);
  const RecordImage ables = FamilyRecord(0);
  EXPECT_EQ(ables.IntAt(kScoutCount), 1);
  EXPECT_EQ(ables.IntAt(kScoutList), 0);
  EXPECT_EQ(ables.IntAt(kBlock[FIRST_PARENT] + 416), 3);
  EXPECT_EQ(FileBytes("ParentIndex").substr(0, 12), std::string("\1\0\0\0\1\0\0\0\1\0\0\0", 12));
  EXPECT_EQ(MessageBoxLines(),
            Lines{"Break Sibling Link: This operation will break the sibling link and will create a new, separate "
                  "household record for Art Able.\n\nDo you wish to continue?"});
}

TEST_F(FamilyMove, BreakingNeedsAFreeFamilyRecord) {
  PutFamilies({});
  for (int32_t& used : ParentIndex.InUse) used = 1;
  ASSERT_TRUE(ParentIndex.Write());
  const std::string files = FileBytes("ScoutData") + FileBytes("ParentData");
  Edit(1, [](CHeadlessUser& user) {
    user.AnswerNextBox(IDYES);
    user.AnswerNextBox(IDOK);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_LINK_SIBLING);
    EXPECT_EQ(user.Checked(IDC_LINK_SIBLING), 1);
    user.Click(IDCANCEL);
  });
  const Lines boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2], "Info: Unable to create new household record.");
  EXPECT_EQ(FileBytes("ScoutData") + FileBytes("ParentData"), files);
}

}  // namespace
