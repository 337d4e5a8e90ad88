// The counselor dialog's "Link To:" group: linking an existing adult, a
// save that fails after choosing one, "Create New", and a cleared box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/members/member_links.h"
#include "tests/program/adults/counselors/counselors_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Checks the links a counselor can have to an adult, a contact or a relative, from the click on a
// box to the records on file. Choosing an existing record saves the counselor at once, fills in
// the other record's names and data and writes both links; "Create New" waits for OK. If the save
// at the click fails, the form goes back to what it was and the choice is forgotten. SetUp leaves
// one unlinked adult, Baden, in slot 0, so a link of 0 is a real one and -1 means none.
class CounselorLinksTest : public CounselorsTest {
 protected:
  void SetUp() override {
    CounselorsTest::SetUp();
    RecordImage adult = Person("Robert", "Baden");
    adult.Text(kAdultEmail1, "baden@example.org");
    PutAdult(adult, 0, "Baden", "Robert");
  }

  // The adult pick list: choose Baden (and confirm), or "Create New".
  static void PickAdult(bool baden) { Pick("Select Adult", baden ? "Baden,   Robert\t" : nullptr); }
};

// The script leaves with Cancel and never presses OK, so the counselor found afterwards was stored
// by the click on the box. The adult count staying at 1 shows that Baden was linked and not
// copied.
TEST_F(CounselorLinksTest, AnExistingAdultGivesANamelessCounselorItsNames) {
  RunCounselor(MBC_ADD, -1, [](CHeadlessUser& user) {
    PickAdult(true);
    user.Click(IDC_MBC_LINK_ADULT);
    EXPECT_EQ(user.Checked(IDC_MBC_LINK_ADULT), 1);
    EXPECT_EQ(user.Text(IDC_MBC_LAST), "Baden");
    EXPECT_EQ(user.Text(IDC_MBC_FIRST), "Robert");
    EXPECT_EQ(user.Caption(), "MBC - Baden,   Robert");
    EXPECT_TRUE(user.IsVisible(IDC_MBC_OPEN_ADULT));
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(MBCIndex.Listed(), 1);
  const int slot = MBCIndex.Order[1];
  const RecordImage counselor = StoredMBC(slot);
  EXPECT_EQ(Text(counselor, kMBCName + kLast), "Baden");
  EXPECT_EQ(Text(counselor, kMBCName + kFirst), "Robert");
  EXPECT_EQ(Text(counselor, kMBCEmail1), "baden@example.org");
  EXPECT_EQ(counselor.IntAt(kMBCAdultLink), 0);
  // The two links run in opposite directions: the counselor holds the adult's slot, 0, and the
  // adult holds the slot the new counselor was given.
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultMBCLink), slot);
  EXPECT_EQ(AdultIndex.Listed(), 1);
}

// A contact or a relative chosen for a new, nameless counselor: the
// counselor takes its names and data, and both records point at each other.
TEST_F(CounselorLinksTest, AnExistingContactOrRelativeLinksBothSides) {
  // The contact goes into slot 0, and Mary is the second parent of family slot 2. Her link is
  // expected as 22, so the counselor's field holds more than the family's slot.
  RecordImage contact = POC();
  Name(contact, kPOCName, "Ernest", "Seton", "Ernest");
  PutPOC(contact.Text(kPOCAddress1, "1 Elm Street").Text(kPOCCity, "Cedarville"), 0, "Seton", "Ernest");
  RecordImage family = Family(2);
  Name(family, kBlock[SECOND_PARENT] + 4, "Mary", "Baker", "Mary");
  PutFamilyRecord(family.Text(kBlock[SECOND_PARENT] + 168, "mary@home.org"), 2);
  const struct {
    const char* name;
    UINT box;
    const char* caption;
    const char* line;
    size_t counselorLink;
    int link;
  } cases[] = {
      {"contact", IDC_MBC_LINK_POC, "Select POC", "Seton,   Ernest\t", kMBCPOCLink, 0},
      {"relative", IDC_MBC_LINK_PARENT, "Select Parent", "Baker\tMary", kMBCRelativeLink, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunCounselor(MBC_ADD, -1, [&](CHeadlessUser& user) {
      Pick(c.caption, c.line);
      user.Click(c.box);
      EXPECT_EQ(user.Checked(c.box), 1);
      user.Click(IDCANCEL);
    });
    // This relies on the dialog leaving its counselor current when it closes; CurRec then gives
    // the slot of the one just linked.
    EXPECT_EQ(StoredMBC(MBCIndex.CurRec()).IntAt(c.counselorLink), c.link);
  }
  ASSERT_EQ(MBCIndex.Listed(), 2);
  // The list is sorted by last name, so Baker comes first although Seton was added first.
  const int baker = MBCIndex.Order[1], seton = MBCIndex.Order[2];
  EXPECT_EQ(Text(StoredMBC(seton), kMBCName + kLast), "Seton");
  EXPECT_EQ(Text(StoredMBC(seton), kMBCCity), "Cedarville");
  EXPECT_EQ(StoredPOC(0).IntAt(kPOCMBCLink), seton);
  EXPECT_EQ(Text(StoredMBC(baker), kMBCName + kLast), "Baker");
  EXPECT_EQ(Text(StoredMBC(baker), kMBCEmail1), "mary@home.org");
  // The link back to the counselor is read 424 bytes into the second parent's block, in the family
  // record.
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 2).IntAt(kBlock[SECOND_PARENT] + 424), baker);
}

// Taking the adult's names moves the counselor in the list; the dialog
// follows it, so the next save rewrites this counselor and no other.
TEST_F(CounselorLinksTest, TheDialogFollowsTheCounselorItsNewNamesMoved) {
  // One counselor sorts before Baden and one after, so a dialog that kept a stale list position
  // would write Newtown into Aaron or Zulu, and the loop below would show it.
  PutCounselor(Counselor("Ann", "Aaron"), 0, "Aaron", "Ann");
  PutCounselor(Counselor("Zoe", "Zulu"), 1, "Zulu", "Zoe");
  RunCounselor(MBC_ADD, -1, [](CHeadlessUser& user) {
    PickAdult(true);
    user.Click(IDC_MBC_LINK_ADULT);
    EXPECT_EQ(user.Caption(), "MBC - Baden,   Robert");
    user.Type(IDC_MBC_CITY, "Newtown");
    user.Click(IDOK);
  });
  ASSERT_EQ(MBCIndex.Listed(), 3);
  const int baden = MBCIndex.Order[2];
  // Slots stay fixed while list positions move: Aaron keeps slot 0 and Zulu slot 1, though Zulu is
  // now third. Only Baden may have the new city.
  const struct {
    int slot;
    const char* last;
    const char* city;
  } expected[] = {{0, "Aaron", "Oldtown"}, {baden, "Baden", "Newtown"}, {1, "Zulu", "Oldtown"}};
  for (int p = 1; p <= 3; ++p) {
    const auto& e = expected[p - 1];
    SCOPED_TRACE(e.last);
    EXPECT_EQ(MBCIndex.Order[p], e.slot);
    const RecordImage counselor = StoredMBC(e.slot);
    EXPECT_EQ(Text(counselor, kMBCName + kLast), e.last);
    EXPECT_EQ(Text(counselor, kMBCCity), e.city);
  }
  EXPECT_EQ(StoredMBC(baden).IntAt(kMBCAdultLink), 0);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultMBCLink), baden);
}

// The bad address makes the save at the click fail after the adult has been chosen. The later OK,
// with a name and no address, must succeed as an ordinary save: Cole is stored with -1, and Baden
// stays unlinked.
TEST_F(CounselorLinksTest, AFailedSaveAfterChoosingLinksNothing) {
  RunCounselor(MBC_ADD, -1, [](CHeadlessUser& user) {
    user.Type(IDC_MBC_EMAIL1, "not an address");
    PickAdult(true);
    user.AnswerNextBox(IDOK);  // the bad e-mail address
    user.Click(IDC_MBC_LINK_ADULT);
    // The form is as before the click: no placeholders, the box clear.
    EXPECT_EQ(user.Checked(IDC_MBC_LINK_ADULT), 0);
    EXPECT_EQ(user.Text(IDC_MBC_LAST), "");
    EXPECT_EQ(user.Text(IDC_MBC_FIRST), "");
    user.Type(IDC_MBC_LAST, "Cole");
    user.Type(IDC_MBC_FIRST, "Ann");
    user.Type(IDC_MBC_EMAIL1, "");
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  const Lines boxes = MessageBoxLines();
  // Just two boxes are expected, the confirmation of the choice and the complaint about the
  // address. A third would mean that the OK or the Cancel afterwards had asked something.
  ASSERT_EQ(boxes.size(), 2u);
  // A result of 0 from rfind, searching at position 0 only, means that the text starts with these
  // words.
  EXPECT_EQ(boxes[0].rfind("Link to Existing Data Record:", 0), 0u);
  EXPECT_EQ(boxes[1], "Info: Invalid email address.");
  ASSERT_EQ(MBCIndex.Listed(), 1);
  const RecordImage counselor = StoredMBC(MBCIndex.Order[1]);
  EXPECT_EQ(Text(counselor, kMBCName + kLast), "Cole");
  EXPECT_EQ(counselor.IntAt(kMBCAdultLink), -1);
  // No second adult came into being, and the first is not linked.
  EXPECT_EQ(AdultIndex.Listed(), 1);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultMBCLink), -1);
}

TEST_F(CounselorLinksTest, CreateNewMakesTheAdultAtOK) {
  RunCounselor(MBC_ADD, -1, [](CHeadlessUser& user) {
    user.Type(IDC_MBC_LAST, "Cole");
    user.Type(IDC_MBC_FIRST, "Ann");
    PickAdult(false);
    user.Click(IDC_MBC_LINK_ADULT);
    EXPECT_EQ(user.Checked(IDC_MBC_LINK_ADULT), 1);
    // Ticking the box has not made a record yet; the count goes from 1 to 2 only with the OK that
    // follows.
    EXPECT_EQ(AdultIndex.Listed(), 1);
    user.Click(IDOK);
    // Add mode stays open for the next counselor.
    EXPECT_EQ(user.Text(IDC_MBC_LAST), "");
    EXPECT_EQ(user.Checked(IDC_MBC_LINK_ADULT), 0);
    user.Click(IDCANCEL);
  });
  ASSERT_EQ(AdultIndex.Listed(), 2);
  const int counselorSlot = MBCIndex.Order[1];
  // Baden holds slot 0, so the new adult is looked for in slot 1. GetIndex turns the slot into a
  // list position and Order turns it back.
  const int adultSlot = AdultIndex.Order[AdultIndex.GetIndex(1)];
  const RecordImage adult = StoredAdult(adultSlot);
  EXPECT_EQ(Text(adult, kAdultName + kLast), "Cole");
  EXPECT_EQ(adult.IntAt(kAdultMBCLink), counselorSlot);
  EXPECT_EQ(StoredMBC(counselorSlot).IntAt(kMBCAdultLink), adultSlot);
}

// The pair is planted from both ends, since SetUp leaves the adult unlinked. Clearing the box
// takes effect with OK, which has to rewrite the adult as well as the counselor; otherwise the
// adult would go on pointing at slot 0.
TEST_F(CounselorLinksTest, AClearedBoxBreaksBothSides) {
  RecordImage adult = StoredAdult(0);
  adult.Int(kAdultMBCLink, 0);
  Put("AdultData", adult, 0);
  PutCounselor(Counselor("Robert", "Baden").Int(kMBCAdultLink, 0), 0, "Baden", "Robert");
  RunCounselor(MBC_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_MBC_LINK_ADULT), 1);
    user.Click(IDC_MBC_LINK_ADULT);
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredMBC(0).IntAt(kMBCAdultLink), -1);
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultMBCLink), -1);
}

TEST_F(CounselorLinksTest, TheAdultButtonOpensTheLinkedAdultAndComesBack) {
  RecordImage adult = StoredAdult(0);
  adult.Int(kAdultMBCLink, 0);
  Put("AdultData", adult, 0);
  PutCounselor(Counselor("Robert", "Baden").Int(kMBCAdultLink, 0), 0, "Baden", "Robert");
  RunCounselor(MBC_EDIT, 0, [](CHeadlessUser& user) {
    // The adult opens as a property sheet, not as a plain dialog, and has to be expected before
    // the button is clicked, because the click does not return until the sheet is closed.
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      EXPECT_EQ(sheet.Caption(), "Adult - Baden,   Robert");
      sheet.Type(IDC_ADULT_CITY, "Newtown");
      sheet.Click(IDOK);
    });
    user.Click(IDC_MBC_OPEN_ADULT);
    // The adult's save reached the counselor, which shows it.
    EXPECT_EQ(user.Text(IDC_MBC_CITY), "Newtown");
    // Nothing was typed in the counselor's own form, and it is left with Cancel. The Newtown
    // stored in the counselor can therefore only come from the adult's save.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Text(StoredMBC(0), kMBCCity), "Newtown");
}

}  // namespace
