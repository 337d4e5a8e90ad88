// The Email List over the report unit: the households that qualify by a
// stored first address, the parents' and relative's lines, hidden
// addresses, the adults' part, and the dialog's rules.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "library/foundation/globals.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/parent_data.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_email_list_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Drives the email list dialog headlessly over a small set of records and checks the page dump it
// produces. The fixture stores one household, one scout address and one adult address; a test may
// change records or preferences further before the dialog opens. Scripts reach the controls by
// number alone, so the ids below must be those of the dialog. Golden files pin the whole layout,
// while the searches for single strings show which rule was broken.
constexpr UINT IDC_EMAIL_SCOUTS = 2581, IDC_EMAIL_SCOUT_COMBO = 1512, IDC_EMAIL_PARENTS = 2195,
               IDC_EMAIL_RELATIVE = 2196, IDC_EMAIL_ADULTS = 1059, IDC_EMAIL_ADULT_COMBO = 1510,
               IDC_EMAIL_NO_EMAIL = 2197, IDC_EMAIL_DOUBLE_SPACE = 1533;

std::string EmailGolden(const char* name) {
  return std::string("tests/program/reports/members/email_list/goldens/") + name + ".txt";
}

class EmailListTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // The Clark household: Dan has no address; Ann has two, Bob only a
    // second one, the relative Rose one.
    ParentData.Reset();
    // ParentData is one shared buffer: both parents and the relative are filled in first, and the
    // single Write(0) stores them together as household 0.
    SetPerson(ParentData.Parent[0], "Ann", "Clark");
    CopyText(ParentData.Parent[0].Email1, "ann@example.org");
    CopyText(ParentData.Parent[0].Email2, "ann.work@example.org");
    SetPerson(ParentData.Parent[1], "Bob", "Clark");
    // Email1 stays empty after the Reset, so Bob tests that a second address alone earns no line.
    CopyText(ParentData.Parent[1].Email2, "bob@example.org");
    SetPerson(ParentData.Alternate, "Rose", "Grant");
    CopyText(ParentData.Alternate.Email1, "rose@example.org");
    ASSERT_TRUE(ParentData.Write(0));
    // Links Dan to household 0. Without it he would have neither an address of his own nor one
    // through a parent.
    EditScout(kStar, [] { ScoutData.FamilyRecord = 0; });
    EditScout(kScout, [] { CopyText(ScoutData.Email1, "carl@example.org"); });
    // The record is read first so that writing it back changes only the address.
    ASSERT_TRUE(AdultData.Read(1));
    CopyText(AdultData.Email1, "kim@example.org");
    ASSERT_TRUE(AdultData.Write(1));
    // Pat Adams and Kim Baker lead; only Kim has an address.
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  }
};

TEST_F(EmailListTest, HouseholdsWithAnAddressAndTheAdultLeaders) {
  const std::string dump = RunReportDialog<CRepEmailList>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_EMAIL_SCOUT_COMBO), " All Scouts");
    EXPECT_EQ(user.Selection(IDC_EMAIL_ADULT_COMBO), "Adult Leaders");
    // Fails only when the box is enabled and checked at once; a disabled or an unchecked box
    // passes.
    EXPECT_FALSE(user.IsEnabled(IDC_EMAIL_RELATIVE) && user.Checked(IDC_EMAIL_RELATIVE) == BST_CHECKED);
  });
  report_test::ExpectGoldenAt(EmailGolden("households"), dump);
  // Dan has no address of his own but his mother does; Bob's only address
  // is his second one, so he has no line.
  EXPECT_NE(dump.find("\"Clark, Dan\" | left f0 30col \"\" | left f0 30col \"\""), std::string::npos) << dump;
  EXPECT_EQ(dump.find("bob@example.org"), std::string::npos);
  // Ben has no address anywhere, so he is left out as long as members without one are not asked
  // for.
  EXPECT_EQ(dump.find("Adams, Ben"), std::string::npos);
  EXPECT_EQ(dump.find("rose@"), std::string::npos);
  EXPECT_NE(dump.find("kim@example.org"), std::string::npos);
  // Pat is a leader like Kim but has no stored address, so the adults' part leaves Pat out.
  EXPECT_EQ(dump.find("Adams, Pat"), std::string::npos);
}

TEST_F(EmailListTest, HiddenAddressesQualifyAsStoredAndPrintAsStars) {
  // Set before the dialog runs. Households must still be chosen by the stored text, since the
  // report itself no longer shows it.
  Preferences.HiddenFields.HideEmail = 1;
  const std::string dump = RunReportDialog<CRepEmailList>([](CHeadlessUser& user) {
    user.Click(IDC_EMAIL_RELATIVE);
  });
  report_test::ExpectGoldenAt(EmailGolden("hidden"), dump);
  EXPECT_EQ(dump.find("example.org"), std::string::npos);
  // One star stands for each character: 4 for rose, 1 for the @ and 11 for example.org make 16.
  // The quotes rule out a longer or shorter run.
  EXPECT_NE(dump.find("\"****************\""), std::string::npos);  // rose@example.org
}

TEST_F(EmailListTest, EveryHouseholdButOnlyParentsWithAnAddress) {
  const std::string dump = RunReportDialog<CRepEmailList>([](CHeadlessUser& user) {
    user.Click(IDC_EMAIL_NO_EMAIL);
    // The adults are on at the start, so this click removes their part, which the last check
    // confirms.
    user.Click(IDC_EMAIL_ADULTS);
  });
  for (const char* scout : {"Adams, Ben", "Baker, Carl", "Clark, Dan", "Davis, Eli", "Evans, Fred", "Ford, Gus"})
    EXPECT_NE(dump.find(scout), std::string::npos) << scout;
  // The choice widens the list of households only. A parent still needs a first address, and Bob
  // has just a second one.
  EXPECT_EQ(dump.find("Clark, Bob"), std::string::npos);
  EXPECT_EQ(dump.find("\"Adults\""), std::string::npos);
}

TEST_F(EmailListTest, AdultsAloneBeginWithOneBlankLine) {
  const std::string dump = RunReportDialog<CRepEmailList>([](CHeadlessUser& user) {
    // Turning the scouts off must also clear and disable what depends on them, or a parents'
    // choice could survive without any scouts to print.
    user.Click(IDC_EMAIL_SCOUTS);
    EXPECT_EQ(user.Checked(IDC_EMAIL_PARENTS), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_EMAIL_PARENTS));
    EXPECT_FALSE(user.IsEnabled(IDC_EMAIL_SCOUT_COMBO));
    user.Click(IDC_EMAIL_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(EmailGolden("adults_alone"), dump);
  EXPECT_EQ(dump.find("\"Scouts\""), std::string::npos);
  // The cleared parents' box is remembered as 0 too, not just the scouts' box that was clicked.
  EXPECT_EQ(Preferences.EmailListReport.Scouts, 0);
  EXPECT_EQ(Preferences.EmailListReport.Parents, 0);
}

// Parents from imports and older editions have no nickname: the list,
// which shows the names members are called by, falls back to the first name.
TEST_F(EmailListTest, AParentWithoutNicknameShowsTheFirstName) {
  ASSERT_TRUE(ParentData.Read(0));
  CopyText(ParentData.Parent[0].Name.Nickname, "");
  ASSERT_TRUE(ParentData.Write(0));
  // FormalNameOnReports is a global that outlives the test, so its value is put back right after
  // the dialog has run.
  const int formal = FormalNameOnReports;
  FormalNameOnReports = 0;
  const std::string dump = RunReportDialog<CRepEmailList>([](CHeadlessUser&) {});
  FormalNameOnReports = formal;
  EXPECT_NE(dump.find("\"   Clark, Ann\" | left f0 30col \"ann@example.org\""), std::string::npos) << dump;
  // Matches a cell that ends straight after the comma and blank, which is how a name built from
  // the empty nickname would look.
  EXPECT_EQ(dump.find("\"   Clark, \""), std::string::npos);
}

TEST_F(EmailListTest, NoMembersChosenIsRefused) {
  ExpectDialog(CRepEmailList::IDD, [](CHeadlessUser& user) {
    // Turning the scouts off and on again drops the patrol: the selection goes from Hawks back to
    // all scouts.
    user.Choose(IDC_EMAIL_SCOUT_COMBO, "Hawks");
    user.Click(IDC_EMAIL_SCOUTS);
    user.Click(IDC_EMAIL_SCOUTS);
    EXPECT_EQ(user.Selection(IDC_EMAIL_SCOUT_COMBO), " All Scouts");
    EXPECT_TRUE(user.IsEnabled(IDC_EMAIL_PARENTS));
    // The parents' box is enabled again but still cleared, and the relative's box stays disabled
    // with it.
    EXPECT_FALSE(user.IsEnabled(IDC_EMAIL_RELATIVE));
    user.Click(IDC_EMAIL_SCOUTS);
    user.Click(IDC_EMAIL_ADULTS);
    // The answer is queued before OK, because the message box opens inside that click.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // A refused OK leaves the dialog open, so the script has to cancel it for DoModal to return.
    user.Click(IDCANCEL);
  });
  CRepEmailList dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No members selected."});
}

}  // namespace
