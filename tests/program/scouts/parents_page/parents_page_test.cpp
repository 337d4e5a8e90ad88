// The Parents page driven as a user drives it: linking a parent to an
// existing adult and unlinking it again, checked in both records on file;
// what a new scout's parents start with; the name and e-mail rules of a
// save; the mail program handed only a checked address; the boxes of a
// sheet opened from a counselor; and the ScoutNET question sending the user
// to the relative's field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "platform/process.h"
#include "program/records/adult_data.h"
#include "program/records/parent_data.h"
#include "program/members/member_links.h"
#include "tests/program/records/killed_saves.h"
#include "tests/program/scouts/scout_sheet/scout_sheet_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr UINT IDC_LAST1 = 1923, IDC_FIRST1 = 1652, IDC_NICKNAME1 = 2105, IDC_RELATION1 = 2407,
               IDC_GUARDIAN1 = 1724, IDC_LAST2 = 1924, IDC_RELATION2 = 2408, IDC_MALE2 = 2627, IDC_FEMALE2 = 2628,
               IDC_LINK_ADULT1 = 1048, IDC_OPEN_ADULT1 = 1905, IDC_ADULT_LABEL1 = 2899, IDC_LINK_POC1 = 2321,
               IDC_LINK_MBC1 = 2018, IDC_OPEN_MBC1 = 1908, IDC_OPEN_POC1 = 1912, IDC_EMAIL_BUTTON1 = 2614,
               IDC_EMAIL1 = 1580, IDC_EMAIL2 = 1581, IDC_REPORTS1 = 1586, IDC_LICENSE_STATE1 = 1946,
               IDC_SSN1 = 2710, IDC_PERSONAL_LAST = 1925, IDC_GRADE = 1703, IDC_ALT_CITY = 1290,
               IDC_ALT_PHONE = 2281;

// Within the first parent's block of a family record on file.
constexpr size_t kParent = 4;
constexpr size_t kFirstName = kParent + kFirst, kLastName = kParent + kLast, kNick = kParent + kNickname,
                 kEmail1 = kParent + 164, kEmail2 = kParent + 224, kLicense = kParent + 305,
                 kReports1 = kParent + 404, kReports2 = kParent + 408, kAdultLink = kParent + 412,
                 kMBCLink = kParent + 420;
constexpr size_t kAdultRelativeLink = 904, kAdultEmail = 426, kMBCRelativeLink = 968;
constexpr size_t kAltAddress = 2548, kAltHomePhone = 2424;

class ParentsPage : public ScoutSheetTest {
 protected:
  void SetUp() override {
    ScoutSheetTest::SetUp();
    RecordedShellOpens().clear();
  }
  static RecordImage Named(RecordImage record, const char* first, const char* last) {
    Name(record, 4, first, last, first);
    return record;
  }
  // Sam Baker, alone in family 0, whose first parent is Ann Baker.
  RecordImage Bakers() {
    RecordImage family = FamilyOf(0, {0});
    Name(family, kParent, "Ann", "Baker", "Ann");
    return family;
  }
  void PutSam(const RecordImage& family) {
    PutFamilyRecord(family, 0);
    PutScout(Scout("Sam", "Baker", 0), 0);
  }
  static void ShowParents(CHeadlessUser& user) { user.SelectPage(CScoutMain::PAGE_PARENTS); }
  // Sam's sheet, whose first parent is linked to the adult Ann Baker (record
  // 2) with a click of the box; checked runs before the sheet is left.
  static void LinkFirstParentToAnn(const std::function<void(CHeadlessUser&)>& checked = nullptr) {
    Edit(0, [&](CHeadlessUser& user) {
      ShowParents(user);
      ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& pick) {
        pick.Choose(CGetSelection::IDC_LIST, "Baker,   Ann\t");
        pick.Click(IDOK);
      });
      user.AnswerNextBox(IDOK);  // "Link to Existing Data Record"
      user.Click(IDC_LINK_ADULT1);
      if (checked) checked(user);
      user.Click(IDCANCEL);
    });
  }
  void PutSamAndAnn() {
    PutSam(Bakers());
    PutAdult(Named(Adult(), "Ann", "Baker").Text(kAdultEmail, "ann@troop.org"), 2, "Baker", "Ann");
  }
};

TEST_F(ParentsPage, LinkingToAnExistingAdultSavesAndPointsBothRecordsAtEachOther) {
  PutSam(Bakers());
  PutAdult(Named(Adult(), "Ann", "Baker").Text(kAdultEmail, "ann@troop.org"), 2, "Baker", "Ann");

  Edit(0, [&](CHeadlessUser& user) {
    ShowParents(user);
    EXPECT_TRUE(user.IsVisible(IDC_ADULT_LABEL1));
    EXPECT_FALSE(user.IsVisible(IDC_OPEN_ADULT1));
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& pick) {
      EXPECT_EQ(pick.Caption(), "Select Adult");
      pick.Choose(CGetSelection::IDC_LIST, "Baker,   Ann\t");
      pick.Click(IDOK);
    });
    user.AnswerNextBox(IDOK);  // "Link to Existing Data Record"
    user.Click(IDC_LINK_ADULT1);
    // Saved at once: the family names the adult, whose address came over.
    EXPECT_EQ(FamilyRecord(0).IntAt(kAdultLink), 2);
    EXPECT_EQ(Text(FamilyRecord(0), kEmail1), "ann@troop.org");
    EXPECT_EQ(user.Checked(IDC_LINK_ADULT1), BST_CHECKED);
    EXPECT_TRUE(user.IsVisible(IDC_OPEN_ADULT1));
    EXPECT_FALSE(user.IsVisible(IDC_ADULT_LABEL1));
    EXPECT_EQ(user.Text(IDC_EMAIL1), "ann@troop.org");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Link to Existing Data Record: You are about to create a family link to the "
                                     "selected ADULT record. Doing this will update the record currently displayed "
                                     "with data from the selected member's record.\n\nClick OK to continue."});
  // Leaving the sheet took the way back to the adult record.
  EXPECT_EQ(Get("AdultData", kAdultBytes, 2).IntAt(kAdultRelativeLink), 1);
  EXPECT_EQ(FamilyRecord(0).IntAt(kAdultLink), 2);
}

// The writes of a click on a link box are one transaction: a kill at any
// disk step leaves the family and the adult both linked, with the adult's
// address copied, or neither; never a link one way only.
TEST_F(ParentsPage, AKilledLinkIsNeverOneSided) {
  PutSamAndAnn();
  killed_saves::ExpectWholeAfterEveryKill(
      active, [] { LinkFirstParentToAnn(); },
      [this] {
        const bool linked = FamilyRecord(0).IntAt(kAdultLink) == 2;
        EXPECT_EQ(Get("AdultData", kAdultBytes, 2).IntAt(kAdultRelativeLink), linked ? 1 : -1);
        EXPECT_EQ(Text(FamilyRecord(0), kEmail1), linked ? "ann@troop.org" : "");
        return linked;
      });
}

// A link whose commit fails at the journal or at any file it applies writes
// nothing of it: the user is told once, the family and adult in memory are
// put back, so the box comes back clear and leaving the sheet writes no
// half of the link either.
TEST_F(ParentsPage, ALinkFailingAtAnyFileLeavesBothRecordsUnlinked) {
  PutSamAndAnn();
  const killed_saves::Files before = killed_saves::Read(active);
  // The sheet saves first; the link's own commit comes last.
  const std::vector<int> failing = killed_saves::LastCommitSteps([] { LinkFirstParentToAnn(); });
  ASSERT_GE(failing.size(), 3u);  // the journal, the family and the adult at least
  for (int step : failing) {
    SCOPED_TRACE(step);
    killed_saves::Put(active, before);
    ASSERT_TRUE(AdultData.Read(2));  // memory as the files, not as the last run left it
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);  // the failure
    sabotage::FailingAt(step, [] {
      LinkFirstParentToAnn([](CHeadlessUser& user) {
        EXPECT_EQ(user.Checked(IDC_LINK_ADULT1), BST_UNCHECKED);
        EXPECT_EQ(ParentData.Parent[0].AdultLink, -1);
        EXPECT_NE(AdultData.RelativeLink, 1);
      });
      return true;
    });
    ASSERT_TRUE(FinishDataJournal(active));
    EXPECT_EQ(FamilyRecord(0).IntAt(kAdultLink), -1);
    EXPECT_EQ(Get("AdultData", kAdultBytes, 2).IntAt(kAdultRelativeLink), -1);
    EXPECT_EQ(killed_saves::Told(MessageBoxLines(), "Nothing has been saved."), 1);
  }
}

TEST_F(ParentsPage, AClearedBoxBreaksTheLinkOnlyWhenTheSheetSaves) {
  PutSam(Bakers().Int(kAdultLink, 2));
  RecordImage adult = Named(Adult(), "Ann", "Baker");
  adult.Int(kAdultRelativeLink, 1);
  PutAdult(adult, 2, "Baker", "Ann");

  // Cleared, then left without saving: the link stays.
  Edit(0, [&](CHeadlessUser& user) {
    ShowParents(user);
    EXPECT_EQ(user.Checked(IDC_LINK_ADULT1), BST_CHECKED);
    EXPECT_TRUE(user.IsVisible(IDC_OPEN_ADULT1));
    user.Click(IDC_LINK_ADULT1);
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(FamilyRecord(0).IntAt(kAdultLink), 2);
  EXPECT_EQ(Get("AdultData", kAdultBytes, 2).IntAt(kAdultRelativeLink), 1);

  // Cleared and saved: both sides let go.
  Edit(0, [&](CHeadlessUser& user) {
    ShowParents(user);
    user.Click(IDC_LINK_ADULT1);
    user.AnswerNextBox(IDNO);  // ScoutNET: not now
    user.Click(IDOK);
  });
  EXPECT_EQ(FamilyRecord(0).IntAt(kAdultLink), -1);
  EXPECT_EQ(Get("AdultData", kAdultBytes, 2).IntAt(kAdultRelativeLink), -1);
}

TEST_F(ParentsPage, NoRecordChosenLeavesTheBoxTickedOnlyWhenMembersMayBeAdded) {
  PutSam(Bakers());
  PutAdult(Named(Adult(), "Lee", "Ortiz"), 1, "Ortiz", "Lee");
  Edit(0, [&](CHeadlessUser& user) {
    ShowParents(user);
    ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& pick) { pick.Click(CGetSelection::IDC_SECOND); });
    user.Click(IDC_LINK_ADULT1);
    EXPECT_EQ(user.Checked(IDC_LINK_ADULT1), BST_CHECKED);
    user.AnswerNextBox(IDNO);  // ScoutNET
    user.Click(IDOK);
  });
  // The save made an adult of the parent and linked both.
  const int adult = FamilyRecord(0).IntAt(kAdultLink);
  ASSERT_GE(adult, 0);
  EXPECT_NE(adult, 1);
  const RecordImage created = Get("AdultData", kAdultBytes, adult);
  EXPECT_EQ(Text(created, 4 + kFirst), "Ann");
  EXPECT_EQ(created.IntAt(kAdultRelativeLink), 1);
}

TEST_F(ParentsPage, ANewScoutsParentsStartAsFatherAndMotherWithTheScoutsLastName) {
  Add([](CHeadlessUser& user) {
    user.Type(IDC_PERSONAL_LAST, "Baker");
    user.Focus(IDC_GRADE);  // leaving the last name hands it to the parents
    ShowParents(user);
    EXPECT_EQ(user.Text(IDC_LAST1), "Baker");
    EXPECT_EQ(user.Text(IDC_LAST2), "Baker");
    EXPECT_EQ(user.Selection(IDC_RELATION1), "Father");
    EXPECT_EQ(user.Selection(IDC_RELATION2), "Mother");
    EXPECT_EQ(user.Checked(IDC_GUARDIAN1), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_FEMALE2), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_MALE2), BST_UNCHECKED);
    EXPECT_EQ(user.Checked(IDC_REPORTS1), BST_CHECKED);
    EXPECT_TRUE(user.IsEnabled(IDC_LINK_ADULT1));
    EXPECT_FALSE(user.IsVisible(IDC_OPEN_ADULT1));
    // Leaving the first name fills an empty nickname.
    user.Type(IDC_FIRST1, "Ann");
    user.Focus(IDC_EMAIL1);
    EXPECT_EQ(user.Text(IDC_NICKNAME1), "Ann");
    user.AnswerNextBox(IDNO);  // Save changes?
    user.Click(IDCANCEL);
  });
}

TEST_F(ParentsPage, SavingKeepsNamesAndReportFlagsOnlyForARelativeWithAName) {
  struct SaveCase {
    const char* first;
    const char* email1;
    const char* email2;
    const char* storedLast;
    const char* storedEmail1;
    int reports1, reports2;
  };
  const SaveCase cases[] = {
      // The scout's last name alone is no relative.
      {"", "", "", "", "", 0, 0},
      {"", "ann@example.org", "", "", "ann@example.org", 0, 0},
      {"Ann", "ann@example.org", "", "Baker", "ann@example.org", 1, 0},
      // The second address moves up with its flag.
      {"Ann", "", "ann@work.org", "Baker", "ann@work.org", 1, 0},
  };
  PutSam(FamilyOf(0, {0}));
  // The scout's own address is marked for reports, so the sheet marks none.
  Put("ScoutData", Scout("Sam", "Baker", 0).Text(kScoutEmail1, "sam@example.org").Int(kScoutReports1, 1), 0);
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.email1);
    // Both Email reports boxes show ticked.
    PutFamilyRecord(FamilyOf(0, {0}).Int(kReports1, 1).Int(kReports2, 1), 0);
    Edit(0, [&](CHeadlessUser& user) {
      ShowParents(user);
      user.Type(IDC_LAST1, "Baker");
      user.Type(IDC_FIRST1, c.first);
      user.Type(IDC_EMAIL1, c.email1);
      user.Type(IDC_EMAIL2, c.email2);
      user.AnswerNextBox(IDNO);  // ScoutNET
      user.Click(IDOK);
    });
    const RecordImage family = FamilyRecord(0);
    EXPECT_EQ(Text(family, kLastName), c.storedLast);
    EXPECT_EQ(Text(family, kFirstName), c.first);
    EXPECT_EQ(Text(family, kNick), c.first);
    EXPECT_EQ(Text(family, kEmail1), c.storedEmail1);
    EXPECT_EQ(Text(family, kEmail2), "");
    EXPECT_EQ(family.IntAt(kReports1), c.reports1);
    EXPECT_EQ(family.IntAt(kReports2), c.reports2);
    RecordedMessageBoxes().clear();
  }
}

TEST_F(ParentsPage, TheEmailButtonHandsTheMailProgramOnlyAnEncodedCheckedAddress) {
  struct MailCase {
    const char* typed;
    const char* opened;  // nullptr: nothing handed over
    const char* box;     // what the user is told instead
  };
  const MailCase cases[] = {
      {"ann@example.org", "mailto:ann@example.org", nullptr},
      {"  ann@example.org ", "mailto:ann@example.org", nullptr},
      {"o'neil+scouts@example.org", "mailto:o%27neil%2Bscouts@example.org", nullptr},
      {"ann@example.org?attach=/etc/passwd", nullptr, "Info: Invalid email address."},
      // Quotes are encoded, blanks dropped by the address check.
      {"\"ann\"@example.org", "mailto:%22ann%22@example.org", nullptr},
      {"ann baker@example.org", "mailto:annbaker@example.org", nullptr},
      {"ann@example.org\"?cc=x@y.org", nullptr, "Info: Invalid email address."},
      {"a@example.org;b@example.org", nullptr,
       "Info: You cannot enter more than 1 email address in this field."},
      {"", nullptr, nullptr},
  };
  PutSam(Bakers());
  for (const MailCase& c : cases) {
    SCOPED_TRACE(c.typed);
    RecordedShellOpens().clear();
    RecordedMessageBoxes().clear();
    Edit(0, [&](CHeadlessUser& user) {
      ShowParents(user);
      user.Type(IDC_EMAIL1, c.typed);
      if (c.box) user.AnswerNextBox(IDOK);
      user.Click(IDC_EMAIL_BUTTON1);
      if (*c.typed) user.AnswerNextBox(IDNO);  // Save changes?
      user.Click(IDCANCEL);
    });
    Lines expected;
    if (c.box) expected.push_back(c.box);
    if (*c.typed) expected.push_back("Data Changed: Save changes?");
    EXPECT_EQ(MessageBoxLines(), expected);
    std::vector<CString> opened;
    if (c.opened) opened.push_back(c.opened);
    EXPECT_EQ(RecordedShellOpens(), opened);
  }
}

TEST_F(ParentsPage, OpenedFromACounselorTheLinksCannotBeChanged) {
  PutSam(Bakers().Int(kMBCLink, 0));
  RecordImage mbc = Named(MBC(), "Ann", "Baker");
  mbc.Int(kMBCRelativeLink, 1);
  PutMBC(mbc, 0, "Baker", "Ann");
  ScoutIndex.Current = ScoutIndex.GetIndex(0);
  CScoutMain sheet(CScoutMain::MODE_EDIT, -1, false, false, false, true, FIRST_PARENT, nullptr, 0);
  ExpectPropertySheet([&](CHeadlessUser& user) {
    EXPECT_EQ(sheet.GetActiveIndex(), CScoutMain::PAGE_PARENTS);
    for (UINT box : {IDC_LINK_ADULT1, IDC_LINK_POC1, IDC_LINK_MBC1}) EXPECT_FALSE(user.IsEnabled(box)) << box;
    EXPECT_TRUE(user.IsVisible(IDC_OPEN_MBC1));
    EXPECT_FALSE(user.IsEnabled(IDC_OPEN_MBC1));
    EXPECT_FALSE(user.IsVisible(IDC_OPEN_POC1));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(ParentsPage, TheScoutNetQuestionTakesTheUserToTheRelativesField) {
  struct FieldCase {
    size_t offset;  // in the family record
    const char* text;
    int page;
    UINT control;
  };
  const FieldCase cases[] = {
      {kLicense, "D123", CScoutMain::PAGE_PARENTS, IDC_LICENSE_STATE1},
      {kParent + 284, "12", CScoutMain::PAGE_PARENTS, IDC_SSN1},
      {kAltAddress, "9 Oak St", CScoutMain::PAGE_ALT_RELATIVE, IDC_ALT_CITY},
      {kAltHomePhone + 7, "12", CScoutMain::PAGE_ALT_RELATIVE, IDC_ALT_PHONE},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.text);
    // A scout complete for ScoutNET up to the relative's field.
    RecordImage family = FamilyOf(0, {0});
    family.Text(kHomeAddress, "12 Elm St").Text(kHomeAddress + 60, "Springfield").Text(kHomeAddress + 80, "IL");
    family.Text(kHomeAddress + 83, "62701").Text(kHomePhone + 2, "217").Text(kHomePhone + 7, "555-1234");
    family.Text(c.offset, c.text);
    if (&c == cases) PutSam(family);
    PutFamilyRecord(family, 0);
    Put("ScoutData", Scout("Sam", "Baker", 0).Text(kScoutBirth, "20120304").Text(kScoutGrade, "7"), 0);
    ScoutIndex.Current = ScoutIndex.GetIndex(0);
    CScoutMain sheet(CScoutMain::MODE_EDIT, -1, false, false, false, false, -1, nullptr, 0);
    ExpectPropertySheet([&](CHeadlessUser& user) {
      user.Type(IDC_GRADE, "8");
      user.AnswerNextBox(IDYES);  // enter the missing data now
      user.Click(IDOK);
      EXPECT_EQ(sheet.GetActiveIndex(), c.page);
      EXPECT_EQ(user.FocusId(), c.control);
      user.AnswerNextBox(IDNO);  // Save changes?
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    RecordedMessageBoxes().clear();
  }
}

}  // namespace
