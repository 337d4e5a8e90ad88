// The adult page's "Link To:" group: an existing contact, counselor and
// relative, "Create New", a save that fails after choosing, a cleared box,
// and the buttons that open the linked record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/records/parent_data.h"
#include "program/records/poc_data.h"
#include "program/members/member_links.h"
#include "program/adults/poc_data_dlg.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/program/records/killed_saves.h"

namespace {

// The links a box click makes, with the records on file at the other end.
struct LINK_CASE {
  const char* name;
  const char* caption;
  const char* line;
  UINT box;
  size_t adultLink;
  int link;
  const char* other;  // file, record size, record and its link back
  size_t otherBytes;
  int otherRecord;
  size_t backLink;
};
const LINK_CASE kLinkCases[] = {
    {"contact", "Select POC", "Baden,   Robert\t", IDC_ADULT_LINK_POC, kAdultPOCLink, 0, "POCData", kPOCBytes, 0,
     kPOCAdultLink},
    {"relative", "Select Parent", "Baker\tJohn", IDC_ADULT_LINK_PARENT, kAdultRelativeLink, 31, "ParentData",
     kFamilyBytes, 3, kBlock[FIRST_PARENT] + kRelativeAdultLink},
};

class AdultLinksTest : public AdultsTest {
 protected:
  void SetUp() override {
    AdultsTest::SetUp();
    RecordImage poc = POC();
    Name(poc, kPOCName, "Robert", "Baden", "Robert");
    poc.Text(kPOCCity, "Gilwell").Text(kPOCEmail1, "baden@example.org");
    PutPOC(poc, 0, "Baden", "Robert");
    RecordImage mbc = MBC();
    Name(mbc, kMBCName, "Ernest", "Seton", "Ernest");
    mbc.Text(kMBCAddress1, "1 Elm Street").Text(kMBCCity, "Cedarville");
    PutMBC(mbc, 0, "Seton", "Ernest");
    RecordImage family = Family(3);
    Name(family, kBlock[FIRST_PARENT] + 4, "John", "Baker", "John");
    family.Text(kBlock[FIRST_PARENT] + 168, "john@home.org");
    PutFamilyRecord(family, 3);
  }
  // Ann Cole (adult 0) linked with a click of the case's box; checked runs
  // before the sheet is left.
  static void LinkCole(const LINK_CASE& c, const std::function<void(CHeadlessUser&)>& checked = nullptr) {
    RunSheet(ADULT_EDIT, 0, [&](CHeadlessUser& user) {
      Pick(c.caption, c.line);
      user.Click(c.box);
      if (checked) checked(user);
      user.Click(IDCANCEL);
    });
  }
};

// A new, nameless adult linked to each kind takes that record's names and
// data, and the sheet goes on in edit mode on the saved adult.
TEST_F(AdultLinksTest, AnExistingRecordOfEachKindLinksBothSides) {
  const struct {
    const char* name;
    UINT box, button;
    const char* caption;
    const char* line;
    const char* last;
    size_t adultLink;
    int link;
  } cases[] = {
      {"contact", IDC_ADULT_LINK_POC, IDC_ADULT_OPEN_POC, "Select POC", "Baden,   Robert\t", "Baden", kAdultPOCLink, 0},
      {"counselor", IDC_ADULT_LINK_MBC, IDC_ADULT_OPEN_MBC, "Select MBC", "Seton,   Ernest\t", "Seton", kAdultMBCLink,
       0},
      {"relative", IDC_ADULT_LINK_PARENT, IDC_ADULT_OPEN_PARENT, "Select Parent", "Baker\tJohn", "Baker",
       kAdultRelativeLink, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RunSheet(ADULT_ADD, -1, [&](CHeadlessUser& user) {
      Pick(c.caption, c.line);
      user.Click(c.box);
      EXPECT_EQ(user.Checked(c.box), 1);
      EXPECT_EQ(user.Text(IDC_ADULT_LAST), c.last);
      EXPECT_TRUE(user.IsVisible(c.button));
      EXPECT_EQ(user.Caption().Find("Add New"), -1);
      user.Click(IDOK);
    });
    const int slot = AdultIndex.CurRec();
    const RecordImage adult = StoredAdult(slot);
    EXPECT_EQ(Text(adult, kAdultName + kLast), c.last);
    EXPECT_EQ(adult.IntAt(c.adultLink), c.link);
  }
  ASSERT_EQ(AdultIndex.Listed(), 3);
  const int baden = AdultIndex.Order[1], baker = AdultIndex.Order[2], seton = AdultIndex.Order[3];
  EXPECT_EQ(Text(StoredAdult(baden), kAdultEmail1), "baden@example.org");
  EXPECT_EQ(StoredPOC(0).IntAt(kPOCAdultLink), baden);
  EXPECT_EQ(Get("MBCData", kMBCBytes, 0).IntAt(kMBCAdultLink), seton);
  EXPECT_EQ(Text(StoredAdult(seton), kAdultCity), "Cedarville");
  EXPECT_EQ(Get("ParentData", kFamilyBytes, 3).IntAt(kBlock[FIRST_PARENT] + kRelativeAdultLink), baker);
  EXPECT_EQ(Text(StoredAdult(baker), kAdultEmail1), "john@home.org");
}

// An adult linked to a parent is saved with the family record as one: a
// kill at any disk step leaves the adult, the index and the family all old
// or all new.
TEST_F(AdultLinksTest, AKilledSaveOfALinkedParentLeavesEveryFileOldOrNew) {
  PutAdult(Person("John", "Baker").Int(kAdultRelativeLink, 31), 0, "Baker", "John");
  RecordImage family = Get("ParentData", kFamilyBytes, 3);
  PutFamilyRecord(family.Int(kBlock[FIRST_PARENT] + kRelativeAdultLink, 0), 3);
  killed_saves::ExpectOldOrNewAfterEveryKill(
      active,
      [] {
        RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
          user.Type(IDC_ADULT_CITY, "Newtown");
          user.AnswerNextBox(IDNO);  // no missing data to enter
          user.Click(IDOK);
        });
      },
      8);
  constexpr size_t kFamilyCity = 1548 + 60;
  EXPECT_EQ(Text(Get("ParentData", kFamilyBytes, 3), kFamilyCity), "Newtown");
}

// The writes of a link click are one transaction: a kill at any disk step
// leaves both records linked to each other or neither.
TEST_F(AdultLinksTest, AKilledLinkIsNeverOneSided) {
  PutAdult(Person("Ann", "Cole"), 0, "Cole", "Ann");
  for (const LINK_CASE& c : kLinkCases) {
    SCOPED_TRACE(c.name);
    killed_saves::ExpectWholeAfterEveryKill(
        active, [&] { LinkCole(c); },
        [&] {
          const bool linked = StoredAdult(0).IntAt(c.adultLink) == c.link;
          EXPECT_EQ(Get(c.other, c.otherBytes, c.otherRecord).IntAt(c.backLink), linked ? 0 : -1);
          return linked;
        });
  }
}

// A link whose commit fails at the journal or at any file it applies leaves
// both records unlinked on file and in memory, after one message.
TEST_F(AdultLinksTest, ALinkFailingAtAnyFileLeavesBothRecordsUnlinked) {
  PutAdult(Person("Ann", "Cole"), 0, "Cole", "Ann");
  const killed_saves::Files before = killed_saves::Read(active);
  for (const LINK_CASE& c : kLinkCases) {
    SCOPED_TRACE(c.name);
    const std::vector<int> failing = killed_saves::LastCommitSteps([&] { LinkCole(c); });
    ASSERT_GE(failing.size(), 3u);
    for (int step : failing) {
      SCOPED_TRACE(step);
      killed_saves::Put(active, before);
      ASSERT_TRUE(POCData.Read(0) && ParentData.Read(3));  // memory as the files
      ClearMessageBoxes();
      QueueMessageBoxAnswer(IDOK);  // the failure
      sabotage::FailingAt(step, [&] {
        LinkCole(c, [&](CHeadlessUser& user) {
          EXPECT_EQ(user.Checked(c.box), BST_UNCHECKED);
          EXPECT_EQ(POCData.AdultLink, -1);
          EXPECT_EQ(RelativeOf(ParentData, FIRST_PARENT).AdultLink, -1);
        });
        return true;
      });
      ASSERT_TRUE(FinishDataJournal(active));
      EXPECT_EQ(StoredAdult(0).IntAt(c.adultLink), -1);
      EXPECT_EQ(Get(c.other, c.otherBytes, c.otherRecord).IntAt(c.backLink), -1);
      EXPECT_EQ(killed_saves::Told(MessageBoxLines(), "Nothing has been saved."), 1);
    }
    killed_saves::Put(active, before);
  }
}

TEST_F(AdultLinksTest, CreateNewMakesTheCounselorAtOK) {
  PutAdult(Person("Ann", "Cole"), 0, "Cole", "Ann");
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    Pick("Select MBC", nullptr);
    user.Click(IDC_ADULT_LINK_MBC);
    EXPECT_EQ(user.Checked(IDC_ADULT_LINK_MBC), 1);
    EXPECT_EQ(MBCIndex.Listed(), 1);
    user.Click(IDOK);
  });
  ASSERT_EQ(MBCIndex.Listed(), 2);
  const int counselor = MBCIndex.Order[1];  // Cole before Seton
  const RecordImage adult = StoredAdult(0);
  EXPECT_EQ(adult.IntAt(kAdultMBCLink), counselor);
  const RecordImage mbc = Get("MBCData", kMBCBytes, counselor);
  EXPECT_EQ(mbc.IntAt(kMBCAdultLink), 0);
  EXPECT_EQ(Text(mbc, 4 + kLast), "Cole");
}

TEST_F(AdultLinksTest, ADeclinedDuplicateAfterChoosingLinksNothing) {
  PutAdult(Person("Ann", "Cole"), 0, "Cole", "Ann");
  RunSheet(ADULT_ADD, -1, [](CHeadlessUser& user) {
    user.Type(IDC_ADULT_LAST, "Cole");
    user.Type(IDC_ADULT_FIRST, "Ann");
    Pick("Select POC", "Baden,   Robert\t", IDNO);  // No to the duplicate name
    user.Click(IDC_ADULT_LINK_POC);
    EXPECT_EQ(user.Checked(IDC_ADULT_LINK_POC), 0);
    EXPECT_FALSE(user.IsVisible(IDC_ADULT_OPEN_POC));
    EXPECT_EQ(user.Text(IDC_ADULT_FIRST), "Ann");
    // The next save makes a plain adult, no second contact.
    user.Type(IDC_ADULT_LAST, "Coleman");
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(AdultIndex.Listed(), 2);
  EXPECT_EQ(POCIndex.Listed(), 1);
  EXPECT_EQ(StoredPOC(0).IntAt(kPOCAdultLink), -1);
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(StoredAdult(AdultIndex.Order[p]).IntAt(kAdultPOCLink), -1);
}

TEST_F(AdultLinksTest, AClearedBoxBreaksBothSides) {
  PutAdult(Person("Robert", "Baden").Int(kAdultPOCLink, 0), 0, "Baden", "Robert");
  RecordImage poc = StoredPOC(0);
  Put("POCData", poc.Int(kPOCAdultLink, 0), 0);
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_ADULT_LINK_POC), 1);
    user.Click(IDC_ADULT_LINK_POC);
    user.Click(IDOK);
  });
  EXPECT_EQ(StoredAdult(0).IntAt(kAdultPOCLink), -1);
  EXPECT_EQ(StoredPOC(0).IntAt(kPOCAdultLink), -1);
  EXPECT_EQ(POCIndex.Listed(), 1);
}

TEST_F(AdultLinksTest, ThePOCButtonOpensTheContactAndReloadsTheSheet) {
  PutAdult(Person("Robert", "Baden").Int(kAdultPOCLink, 0), 0, "Baden", "Robert");
  RecordImage poc = StoredPOC(0);
  Put("POCData", poc.Int(kPOCAdultLink, 0), 0);
  RunSheet(ADULT_EDIT, 0, [](CHeadlessUser& user) {
    ExpectDialog(CPOCDataDlg::IDD, [](CHeadlessUser& contact) {
      EXPECT_FALSE(contact.IsEnabled(IDC_POC_OPEN_ADULT));
      EXPECT_FALSE(contact.IsEnabled(IDC_POC_LINK_ADULT));
      contact.Type(IDC_POC_CITY, "Newtown");
      contact.Click(IDOK);
    });
    user.Click(IDC_ADULT_OPEN_POC);
    EXPECT_EQ(user.Text(IDC_ADULT_CITY), "Newtown");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Text(StoredAdult(0), kAdultCity), "Newtown");
}

}  // namespace
