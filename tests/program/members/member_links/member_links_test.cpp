// Linking members: the sibling offer, the pick lists of adults, contacts,
// counselors and relatives (driven headlessly), cross-links and broken
// links on both sides, a whole link, copy and unlink round trip, and the
// guard that keeps a user without the rights from writing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/members/family_copy.h"
#include "program/members/member_links.h"
#include "tests/program/scouts/links_fixture.h"

namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<CString>;

// A recorded message box reads as its caption, a colon and its text, so this is a box with the
// caption Info.
const std::string kDisabled =
    "Info: Links are currently disabled. Family member linking is available only when all four of the personal "
    "data areas (scouts, adults, MBCs, POCs) have been assigned to the same person.";

std::string Confirmation(const char* word) {
  return std::string("Link to Existing Data Record: You are about to create a family link to the selected ") + word +
         " record. Doing this will update the record currently displayed with data from the selected member's "
         "record.\n\nClick OK to continue.";
}

// The pick list as the user sees it; the user then chooses the row (or
// clicks the second button when row is null).
void ExpectPick(const char* caption, const char* upper, const char* ok, const char* second, const Rows& rows,
                const char* preselected, const char* row) {
  // The lambda runs later, when the tested function opens the dialog and ExpectPick has long
  // returned. It captures by value because rows is mostly a temporary list that is gone by then.
  // The text pointers are copied as mere pointers, so callers must pass literals or other text
  // that lasts until the dialog closes.
  ExpectDialog(CGetSelection::IDD, [=](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), caption);
    EXPECT_EQ(user.Text(CGetSelection::IDC_UPPER), upper);
    EXPECT_EQ(user.Text(IDOK), ok);
    EXPECT_EQ(user.Text(CGetSelection::IDC_SECOND), second);
    EXPECT_EQ(user.Items(CGetSelection::IDC_LIST), rows);
    EXPECT_EQ(user.Selection(CGetSelection::IDC_LIST), preselected);
    if (!row) {
      user.Click(CGetSelection::IDC_SECOND);
      return;
    }
    user.Choose(CGetSelection::IDC_LIST, row);
    user.Click(IDOK);
  });
}

class MemberLinksTest : public LinksTest {
 protected:
  void AddScout(const char* last, const char* first, int slot) {
    ASSERT_GT(ScoutIndex.Add(last, first, "", "", false, slot), 0);
  }
  // The record is taken by value, so the caller's image stays as it was. The first name also
  // serves as the nickname.
  static RecordImage Named(RecordImage record, const char* first, const char* last) {
    Name(record, 4, first, last, first);
    return record;
  }
  // The Grant family (7): the alternate relative Ann, linked as the test says.
  static RecordImage Grants() {
    RecordImage family = Family(7);
    Name(family, kBlock[ALTERNATE_RELATIVE] + 4, "Ann", "Grant", "Ann");
    return family;
  }
  // The four data files are joined into one string, so a single comparison notices a write to any
  // of them. The index files are not part of it.
  std::string MemberFiles() {
    return FileBytes("ParentData") + FileBytes("AdultData") + FileBytes("POCData") + FileBytes("MBCData");
  }
};

TEST_F(MemberLinksTest, LinkSiblingOffersTheScoutsOfTheSameLastNameNotYetInTheFamily) {
  AddScout("Baker", "Tom", 0);
  AddScout("Baker", "Sam", 1);
  AddScout("BAKER", "Ann", 2);  // another spelling is another family
  AddScout("Smith", "Joe", 3);
  ParentData.Reset();
  // Tom, in slot 0, is already in the family held in memory, so the list must leave him out and
  // offer Sam alone.
  ParentData.AddScout(0);

  ExpectPick("Select Sibling", "If this scout already has a sibling in the unit, please select him from the list",
             "OK", "Cancel", {"Baker,   Sam\t"}, "Baker,   Sam\t", "Baker,   Sam\t");
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(LinkSibling("Baker", false), 1);
  // The choice is handed over in Current, which holds a position in the index and not a record
  // slot, so slot 1 has to be converted with GetIndex.
  EXPECT_EQ(ScoutIndex.Current, ScoutIndex.GetIndex(1));
  EXPECT_EQ(MessageBoxLines(), Lines{Confirmation("SCOUT")});
}

TEST_F(MemberLinksTest, LinkSiblingAsksBeforeAddingToAFamilyOfTwoAndHonoursEveryNo) {
  AddScout("Baker", "Tom", 0);
  AddScout("Baker", "Sam", 1);
  AddScout("BAKER", "Ann", 2);
  AddScout("Smith", "Joe", 3);
  ParentData.Reset();
  ParentData.AddScout(1);
  // Sam, in slot 1, is added before Tom, in slot 0, yet the question names Tom first: it does not
  // follow the order of adding.
  ParentData.AddScout(0);
  const std::string question =
      "Link Sibling: This following siblings are already linked:\n\n\tBaker,   Tom\n\tBaker,   Sam\n\nDo you want to "
      "add another sibling to this family?";
  ScoutIndex.Current = 1;

  QueueMessageBoxAnswer(IDNO);
  // Answering No gives -1 before a list opens, while a cancelled list or confirmation gives 0, so
  // the caller can tell the two apart.
  EXPECT_EQ(LinkSibling("Baker", true), -1);
  EXPECT_EQ(MessageBoxLines(), Lines{question});

  // The Link Sibling button: any last name; the list or the confirmation
  // cancelled leaves the current scout alone.
  QueueMessageBoxAnswer(IDYES);
  // With true the last name no longer filters the list. Tom and Sam are missing because they are
  // in the family already. The null row makes the user click Cancel.
  ExpectPick("Select Sibling", "If this scout already has a sibling in the unit, please select him from the list",
             "OK", "Cancel", {"BAKER,   Ann\t", "Smith,   Joe\t"}, "BAKER,   Ann\t", nullptr);
  EXPECT_EQ(LinkSibling("Baker", true), 0);
  QueueMessageBoxAnswer(IDYES);
  ExpectPick("Select Sibling", "If this scout already has a sibling in the unit, please select him from the list",
             "OK", "Cancel", {"BAKER,   Ann\t", "Smith,   Joe\t"}, "BAKER,   Ann\t", "Smith,   Joe\t");
  QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(LinkSibling("Baker", true), 0);
  EXPECT_EQ(ScoutIndex.Current, 1);

  // A new scout without a last name: Personal #1 offers nothing.
  ParentData.Reset();
  EXPECT_EQ(LinkSibling("", false), -1);
}

TEST_F(MemberLinksTest, LinkSiblingSaysWhyLinksAreDisabled) {
  AddScout("Baker", "Sam", 1);
  // The first index of the rights table is the number of the area less one, the second the user's
  // profile. Taking away a single area is enough to disable links.
  DBAccess.Rights[ACCESS_COUNSELORS - 1][USER_CHIEF] = 0;  // the first profile with adults lacks counselors
  ParentData.Reset();
  QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(LinkSibling("Baker", false), -1);
  EXPECT_EQ(MessageBoxLines(), Lines{kDisabled});
}

// Each member kind's list offers the members whose link towards the asking
// kind is free; the asking relative's names choose the first row shown.
TEST_F(MemberLinksTest, TheMemberListsOfferTheFreeRecordsOfTheirKind) {
  RecordImage linkedPOC = Named(POC(), "Mary", "Baker");
  // Mary's link to a relative is taken but her link to an adult is free, so she is missing from
  // the list for a relative and appears in the one for an adult.
  linkedPOC.Int(1604, 32);  // already a relative's
  PutPOC(linkedPOC, 0, "Baker", "Mary");
  PutPOC(Named(POC(), "Ann", "Cole"), 1, "Cole", "Ann");
  PutAdult(Named(Adult(), "Lee", "Ortiz"), 3, "Ortiz", "Lee");
  PutAdult(Named(Adult(), "Ann", "Cole"), 4, "Cole", "Ann");
  PutMBC(Named(MBC(), "Ann", "Cole"), 5, "Cole", "Ann");

  struct CASE {
    std::function<int(int, const CString&, const CString&)> select;
    int requestingKind;
    const char* caption;
    const char* upper;
    const char* word;
    Rows rows;
    const char* chosen;
    int expected;
  };
  const CASE cases[] = {
      {SelectPOCToLink, LINK_RELATIVE, "Select POC", "\nPlease select a POC to create a link", "POC",
       {"Cole,   Ann\t"}, "Cole,   Ann\t", 1},
      {SelectPOCToLink, LINK_ADULT, "Select POC", "\nPlease select a POC to create a link", "POC",
       {"Baker,   Mary\t", "Cole,   Ann\t"}, "Baker,   Mary\t", 0},
      {SelectAdultToLink, LINK_RELATIVE, "Select Adult", "\nPlease select an Adult to create a link", "ADULT",
       {"Cole,   Ann\t", "Ortiz,   Lee\t"}, "Ortiz,   Lee\t", 3},
      {SelectMBCToLink, LINK_POC, "Select MBC", "\nPlease select an MBC to create a link", "MBC",
       {"Cole,   Ann\t"}, "Cole,   Ann\t", 5},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.caption);
    // The names Cole and Ann passed in decide the preselected row. Two of the cases choose another
    // row, which shows that the result follows the user's choice and not the preselection.
    ExpectPick(c.caption, c.upper, "Select", "Create New", c.rows, "Cole,   Ann\t", c.chosen);
    QueueMessageBoxAnswer(IDOK);
    // The result is the record slot and not the row: Ortiz stands in the second row, but choosing
    // him gives 3.
    EXPECT_EQ(c.select(c.requestingKind, "Cole", "Ann"), c.expected);
    EXPECT_EQ(MessageBoxLines(), Lines{Confirmation(c.word)});
    RecordedMessageBoxes().clear();
  }

  // "Create New", a cancelled confirmation and no candidates at all: -1.
  ExpectPick("Select POC", "\nPlease select a POC to create a link", "Select", "Create New", {"Cole,   Ann\t"},
             "Cole,   Ann\t", nullptr);
  EXPECT_EQ(SelectPOCToLink(LINK_RELATIVE, "Cole", "Ann"), -1);
  ExpectPick("Select POC", "\nPlease select a POC to create a link", "Select", "Create New", {"Cole,   Ann\t"},
             "Cole,   Ann\t", "Cole,   Ann\t");
  QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(SelectPOCToLink(LINK_RELATIVE, "Cole", "Ann"), -1);
  // No dialog is prepared for this call. Without candidates this list does not open at all, unlike
  // the parent list, which opens even when it is empty.
  EXPECT_EQ(SelectPOCToLink(LINK_POC, "Cole", "Ann"), -1) << "a POC never asks for a POC";
}

TEST_F(MemberLinksTest, TheParentListShowsNamedRelativesWithAFreeLinkEvenWhenThereAreNone) {
  RecordImage bakers = Family(2);
  Name(bakers, kBlock[FIRST_PARENT] + 4, "John", "Baker", "Jack");
  Name(bakers, kBlock[SECOND_PARENT] + 4, "Mary", "Baker", "Mary");
  bakers.Int(kBlock[SECOND_PARENT] + 416, 4);  // Mary is an adult already
  // John is the one relative of this family who qualifies: Mary's adult link is taken, and the
  // alternate relative has no first name.
  Name(bakers, kBlock[ALTERNATE_RELATIVE] + 4, "", "Baker", "");
  PutFamilyRecord(bakers, 2);
  PutFamilyRecord(Grants(), 7);
  Put("ParentData", Named(Family(5), "Zed", "Zorn"), 5);  // not in use

  ExpectPick("Select Parent", "\nPlease select a Parent to create a link", "Select", "Cancel",
             {"Baker\tJohn", "Grant\tAnn"}, "Grant\tAnn", "Grant\tAnn");
  QueueMessageBoxAnswer(IDOK);
  // A relative is returned as a link and not as a slot: 7 * 10 + 3 = 73, the alternate relative of
  // family 7.
  EXPECT_EQ(SelectParentToLink(LINK_ADULT, "Grant", "Ann"), 73);
  EXPECT_EQ(MessageBoxLines(), Lines{Confirmation("PARENT")});

  ExpectPick("Select Parent", "\nPlease select a Parent to create a link", "Select", "Cancel", {}, "", nullptr);
  EXPECT_EQ(SelectParentToLink(LINK_RELATIVE, "Grant", "Ann"), -1);
}

TEST_F(MemberLinksTest, CrossLinkingMakesTheRecordsOfOnePersonPointAtEachOther) {
  // The first parent of family 7 is adult 2, contact 4 and counselor 5.
  RecordImage family = Grants();
  family.Int(kBlock[FIRST_PARENT] + 416, 2).Int(kBlock[FIRST_PARENT] + 420, 4).Int(kBlock[FIRST_PARENT] + 424, 5);
  PutFamilyRecord(family, 7);
  // Each of the three records starts out knowing just its relative, 71. The links among the adult,
  // the contact and the counselor are what the call has to add.
  Put("AdultData", Adult().Int(904, 71), 2);
  Put("POCData", POC().Int(1604, 71), 4);
  Put("MBCData", MBC().Int(968, 71), 5);
  ASSERT_TRUE(ParentData.Read(7));
  const std::string familyFile = FileBytes("ParentData");

  CrossLinkParentRecords();

  const RecordImage adult = Get("AdultData", kAdultBytes, 2);
  const RecordImage poc = Get("POCData", kPOCBytes, 4);
  const RecordImage mbc = Get("MBCData", kMBCBytes, 5);
  // Each triple starts with the relative, followed by the links to the two other kinds. For the
  // adult these are contact 4 at 908 and counselor 5 at 912.
  EXPECT_EQ((std::vector<int>{adult.IntAt(904), adult.IntAt(908), adult.IntAt(912)}), (std::vector<int>{71, 4, 5}));
  EXPECT_EQ((std::vector<int>{poc.IntAt(1604), poc.IntAt(1608), poc.IntAt(1612)}), (std::vector<int>{71, 2, 5}));
  EXPECT_EQ((std::vector<int>{mbc.IntAt(968), mbc.IntAt(972), mbc.IntAt(976)}), (std::vector<int>{71, 2, 4}));
  EXPECT_EQ(FileBytes("ParentData"), familyFile) << "the family record itself is not written";

  // From an adult: the alternate relative of family 7 and contact 6 meet.
  Put("POCData", POC(), 6);
  AdultData.Reset();
  // The two links are set in memory alone: the call takes them from AdultData and makes the
  // relative and the contact on disk point at each other.
  AdultData.RelativeLink = 73;
  AdultData.POCLink = 6;
  CrossLinkAdultRecords();
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 7).IntAt(kBlock[ALTERNATE_RELATIVE] + 420), 6);
  EXPECT_EQ(Get("POCData", kPOCBytes, 6).IntAt(1604), 73);
  EXPECT_EQ(Get("POCData", kPOCBytes, 6).IntAt(1608), -1) << "the adult itself is left to its caller";
}

TEST_F(MemberLinksTest, BreakingClearsTheBackLinksOnDiskAndTheOwnLinksInMemory) {
  RecordImage family = Grants();
  family.Int(kBlock[ALTERNATE_RELATIVE] + 416, 2);
  PutFamilyRecord(family, 7);
  Put("POCData", POC().Int(1608, 2), 4);
  Put("MBCData", MBC().Int(972, 2), 5);
  AdultData.Reset();
  AdultData.RelativeLink = 73;
  AdultData.POCLink = 4;
  AdultData.MBCLink = 5;
  // The adult being unlinked is the index's current one.
  ASSERT_GT(AdultIndex.Add("Grant", "Ann", "", "", false, 2), 0);
  AdultIndex.Current = AdultIndex.GetIndex(2);
  const std::string adultFile = FileBytes("AdultData");

  // The first argument stands for the counselor link, so counselor 5 keeps pointing at adult 2.
  // For a link that is broken, the other record changes on disk but the adult's own link changes
  // in memory, so until the caller writes the adult the two sides disagree.
  BreakAdultLinks(false, true, true);

  EXPECT_EQ(Get("ParentData", kFamilyBytes, 7).IntAt(kBlock[ALTERNATE_RELATIVE] + 416), -1);
  EXPECT_EQ(Get("POCData", kPOCBytes, 4).IntAt(1608), -1);
  EXPECT_EQ(Get("MBCData", kMBCBytes, 5).IntAt(972), 2) << "the counselor link was kept";
  EXPECT_EQ(AdultData.RelativeLink, -1);
  EXPECT_EQ(AdultData.POCLink, -1);
  EXPECT_EQ(AdultData.MBCLink, 5);
  EXPECT_EQ(FileBytes("AdultData"), adultFile) << "the caller writes its own record";

  // A link beyond the data files is dropped without touching any file.
  const std::string before = MemberFiles();
  MBCData.Reset();
  // Link 2600 would mean family 260. A write at such a slot would show up in the joined files, so
  // the comparison below proves that both links were dropped without one.
  MBCData.RelativeLink = 2600;
  MBCData.AdultLink = 700;
  BreakMBCLinks(true, false, true);
  EXPECT_EQ(MemberFiles(), before);
  EXPECT_EQ(MBCData.RelativeLink, -1);
  EXPECT_EQ(MBCData.AdultLink, -1);
}

// The second parent is linked to an existing adult through the list, the
// adult's data come over, then the link is broken again.
TEST_F(MemberLinksTest, LinkCopyAndUnlinkRoundTrip) {
  RecordImage family = Family(4);
  Name(family, kBlock[SECOND_PARENT] + 4, "Mary", "Baker", "Mary");
  // The relative has e-mail 2, while the adult has e-mail 1, an address and a date of birth. Each
  // side holds something the other lacks, so the test sees values cross in both directions.
  family.Text(kBlock[SECOND_PARENT] + 228, "mary@home.org").Int(kBlock[SECOND_PARENT] + 396, 1);
  family.Int(kBlock[SECOND_PARENT] + 420, 6);  // already a contact
  PutFamilyRecord(family, 4);
  Put("POCData", Named(POC(), "Mary", "Baker").Int(1604, 42), 6);
  RecordImage adult = Named(Adult(), "Mary", "Baker");
  adult.Text(120, "3 Oak Ct").Text(426, "mary@troop.org").Int(548, 1).Text(556, "19800101");
  PutAdult(adult, 1, "Baker", "Mary");
  ASSERT_TRUE(ParentData.Read(4));

  ExpectPick("Select Adult", "\nPlease select an Adult to create a link", "Select", "Create New",
             {"Baker,   Mary\t"}, "Baker,   Mary\t", "Baker,   Mary\t");
  QueueMessageBoxAnswer(IDOK);
  const int chosen = SelectAdultToLink(LINK_RELATIVE, "Baker", "Mary");
  ASSERT_EQ(chosen, 1);
  // The parents page: both links set, the adult's values copied over, the
  // relative's records cross-linked.
  ASSERT_TRUE(AdultData.Read(chosen));
  // Both sides are linked in memory before the copy, which finds its target through
  // AdultData.RelativeLink: 42 is the second parent of family 4. The cross-linking after it takes
  // the adult's slot from ParentData, so it needs this line as well.
  ParentData.Parent[1].AdultLink = chosen;
  AdultData.RelativeLink = 42;
  CopyAdultToParent(chosen, true);
  CrossLinkParentRecords();

  RecordImage onDisk = Get("ParentData", kFamilyBytes, 4);
  // The link reaches the disk with the copy, since cross-linking a parent does not write the
  // family record.
  EXPECT_EQ(onDisk.IntAt(kBlock[SECOND_PARENT] + 416), 1);
  EXPECT_EQ(Text(onDisk, 1548), "3 Oak Ct");
  EXPECT_EQ(Text(onDisk, kBlock[SECOND_PARENT] + 168), "mary@troop.org");
  EXPECT_EQ(Text(onDisk, kBlock[SECOND_PARENT] + 228), "mary@home.org");
  EXPECT_EQ(Text(onDisk, kBlock[SECOND_PARENT] + 300), "19800101");
  RecordImage adultOnDisk = Get("AdultData", kAdultBytes, 1);
  EXPECT_EQ(adultOnDisk.IntAt(908), 6) << "cross-linked with the parent's contact";
  EXPECT_EQ(Get("POCData", kPOCBytes, 6).IntAt(1608), 1);
  // The scout is saved: mode all towards the adult writes its back-link.
  CopyParentToAdult(SECOND_PARENT, false);
  adultOnDisk = Get("AdultData", kAdultBytes, 1);
  EXPECT_EQ(adultOnDisk.IntAt(904), 42);
  EXPECT_EQ(Text(adultOnDisk, 486), "mary@home.org");

  // The Adult box is cleared and the scout saved.
  BreakParent2Links(true, false, false);
  ASSERT_TRUE(ParentData.Write(4));
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 4).IntAt(kBlock[SECOND_PARENT] + 416), -1);
  EXPECT_EQ(Get("AdultData", kAdultBytes, 1).IntAt(904), -1);
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 4).IntAt(kBlock[SECOND_PARENT] + 420), 6) << "the contact stays";
}

TEST_F(MemberLinksTest, AUserWithoutTheRightsLinksNothing) {
  RecordImage family = Grants();
  family.Int(kBlock[ALTERNATE_RELATIVE] + 416, 2).Int(kBlock[ALTERNATE_RELATIVE] + 420, 4);
  PutFamilyRecord(family, 7);
  Put("AdultData", Adult().Int(904, 73), 2);
  Put("POCData", POC().Int(1604, 73), 4);
  PutPOC(Named(POC(), "Ann", "Cole"), 1, "Cole", "Ann");
  ASSERT_TRUE(ParentData.Read(7));
  ASSERT_TRUE(AdultData.Read(2));
  // On disk adult 2 and contact 4 do not point at each other yet, so cross-linking would have
  // something to write here if the user were allowed to.
  AdultData.POCLink = 4;
  const std::string before = MemberFiles();

  LogIn(USER_SCOUTS);
  CrossLinkParentRecords();
  CrossLinkAdultRecords();
  BreakAltRelativeLinks(true, false, true);
  BreakAdultLinks(false, true, true);
  // Contact 1, Ann Cole, is free and would be offered to a user with the rights. Here the answer
  // is -1 and no list opens.
  EXPECT_EQ(SelectPOCToLink(LINK_RELATIVE, "Cole", "Ann"), -1);
  EXPECT_EQ(MemberFiles(), before);
  // The links in memory must stay too. If they were cleared, a later save would drop one side
  // while the other record still pointed back.
  EXPECT_EQ(ParentData.Alternate.AdultLink, 2);
  EXPECT_EQ(AdultData.RelativeLink, 73);

  // The chief has the rights, so from here on it is the read-only state that stops the call.
  LogIn(USER_CHIEF);
  Preferences.SembrixActive = 1;  // online, not yet downloaded: read-only
  BreakAdultLinks(false, true, true);
  EXPECT_EQ(MemberFiles(), before);
  EXPECT_EQ(AdultData.POCLink, 4);
}

}  // namespace
