// The Points of Contact List and the contacts' personal data forms as page
// dumps, the list's order and grouping, and the dialogs' choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/records/user_list.h"
#include "program/reports/members/rep_poc_dlgs.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/members/points_of_contact/poc_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Each test runs a report dialog with a scripted headless user and then checks the page dump, the
// stored preferences or the recorded message boxes. Expectations inside a script run while the
// dialog is open, so they see the controls as they stand between two clicks. Whole layouts are
// compared with golden files, while order is checked by comparing the offsets at which texts occur
// in the dump. Choices outlive a dialog in Preferences, and one test opens a second dialog to see
// them restored.
constexpr UINT IDC_CONTACTS = 1508, IDC_LIST = 1962;
constexpr UINT IDC_BY_NAME = 1590, IDC_BY_POSITION = 1591, IDC_GROUP = 1719, IDC_CATEGORY_PAGES = 2616,
               IDC_REMARKS = 1581;

// The search resumes one character after each hit, so overlapping matches count: "aa" in "aaa"
// gives 2. An empty part matches at every position, giving the length plus one.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/points_of_contact/goldens/") + name + ".txt";
}

TEST_F(POCReportTest, ListByPositionGroupedInTheUserListsOrder) {
  const std::string dump = RunReportDialog<CRepPOCList>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_CONTACTS), " All Points of Contact");
    EXPECT_EQ(user.Checked(IDC_BY_NAME), BST_CHECKED);
    // Separate category pages depend on grouping, so this box stays disabled until IDC_GROUP is
    // clicked.
    EXPECT_FALSE(user.IsEnabled(IDC_CATEGORY_PAGES));
    user.Click(IDC_BY_POSITION);
    user.Click(IDC_GROUP);
    user.Click(IDC_REMARKS);
  });
  report_test::ExpectGoldenAt(Golden("list_by_position_grouped"), dump);
  // Moore has no category: not listed when grouping.
  EXPECT_EQ(dump.find("Moore"), std::string::npos);
  EXPECT_EQ(Preferences.POCList.Setting, 1);
  EXPECT_EQ(Preferences.POCList.GroupByCategory, 1);
  EXPECT_EQ(Preferences.POCList.IncludeRemarks, 1);
}

TEST_F(POCReportTest, ListByNameShowsEachCategoryAndEmptyPositionsSortFirst) {
  // An empty script keeps the defaults, name order without grouping, so Moore, who has no
  // category, is expected here.
  const std::string byName = RunReportDialog<CRepPOCList>([](CHeadlessUser&) {});
  const std::vector<std::string> names = {"Keller,   Kay", "Lopez,   Lyn", "Moore,   Max", "Oldtown Hardware"};
  size_t at = 0;
  for (const std::string& name : names) {
    // The added quotes match a whole cell, not a name inside a longer text. Carrying the last
    // offset forward in "at" makes each name come strictly after the one before.
    const size_t next = byName.find('"' + name + '"');
    ASSERT_NE(next, std::string::npos) << name;
    EXPECT_GT(next, at) << name;
    at = next;
  }
  EXPECT_NE(byName.find("left f1 18col \"Category:\" | left f0 35col \"Speakers\""), std::string::npos) << byName;
  EXPECT_EQ(byName.find("Tuesdays only"), std::string::npos);  // remarks not asked for

  const std::string byPosition = RunReportDialog<CRepPOCList>([](CHeadlessUser& user) { user.Click(IDC_BY_POSITION); });
  const size_t lopez = byPosition.find("\"Lopez,   Lyn\""), moore = byPosition.find("\"Moore,   Max\""),
               keller = byPosition.find("\"Keller,   Kay\""), hardware = byPosition.find("\"Supplier\"");
  // Lopez and Moore have no position and lead in name order; "Speaker" then precedes "Supplier".
  // The hardware store is located by its position text.
  EXPECT_LT(lopez, moore);
  EXPECT_LT(moore, keller);
  EXPECT_LT(keller, hardware);
}

TEST_F(POCReportTest, EachCategoryOnItsOwnPagesNumberedFromOne) {
  const std::string dump = RunReportDialog<CRepPOCList>([](CHeadlessUser& user) {
    // Grouping has to be clicked first, because it is what enables the pages box clicked below.
    user.Click(IDC_GROUP);
    EXPECT_TRUE(user.IsEnabled(IDC_CATEGORY_PAGES));
    user.Click(IDC_CATEGORY_PAGES);
  });
  // Each page begins a section of its own, numbered from 1.
  EXPECT_EQ(dump.rfind("2 pages", 0), 0u) << dump;
  EXPECT_EQ(Occurrences(dump, "begins section"), 2) << dump;
  EXPECT_LT(dump.find("\"Speakers\""), dump.find("page 2 of 2"));
  EXPECT_GT(dump.find("\"Community\""), dump.find("page 2 of 2"));
  EXPECT_EQ(Preferences.POCList.CategoryPerPage, 1);

  // Clearing the grouping clears the separate pages.
  RunReportDialog<CRepPOCList>([](CHeadlessUser& user) {
    // The check mark comes from the choice the first run stored, so this run must follow it.
    EXPECT_EQ(user.Checked(IDC_CATEGORY_PAGES), BST_CHECKED);
    user.Click(IDC_GROUP);
    EXPECT_EQ(user.Checked(IDC_CATEGORY_PAGES), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_CATEGORY_PAGES));
  });
  EXPECT_EQ(Preferences.POCList.CategoryPerPage, 0);
}

TEST_F(POCReportTest, PersonalDataFormWithHiddenPhones) {
  Preferences.HiddenFields.HidePhones = 1;
  const std::string dump = RunReportDialog<CRepPOCPersonalData>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_LIST),
              (std::vector<CString>{"Keller,   Kay", "Lopez,   Lyn", "Moore,   Max", "Oldtown Hardware"}));
    user.Choose(IDC_CONTACTS, "Community");
    EXPECT_EQ(user.Items(IDC_LIST), (std::vector<CString>{"Lopez,   Lyn", "Oldtown Hardware"}));
    // Index 3 exists only in the full list; "Community" leaves two items, so the full list is
    // restored before toggling.
    user.Choose(IDC_CONTACTS, " All Points of Contact");
    EXPECT_EQ(user.Items(IDC_LIST)[3], "Oldtown Hardware");
    user.ToggleItem(IDC_LIST, 3);  // beside Keller, the current contact
  });
  report_test::ExpectGoldenAt(Golden("personal_data_hidden_phones"), dump);
  // "555-0" begins numbers such as 555-0400, so one search covers them all.
  EXPECT_EQ(dump.find("555-0"), std::string::npos);
  EXPECT_TRUE(Report.PerMember);
  EXPECT_STREQ(Report.OutputName, "POCPD");
}

TEST_F(POCReportTest, PersonalDataNeedsAChosenContact) {
  ExpectDialog(CRepPOCPersonalData::IDD, [](CHeadlessUser& user) {
    user.ToggleItem(IDC_LIST, 0);  // the current contact was chosen
    // The answer is queued before the click, since the message box opens while IDOK is being
    // handled. The dialog stays open after the refusal, and IDCANCEL is what ends DoModal.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepPOCPersonalData dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No POCs selected."});
}

}  // namespace
