// "Partial Merit Badge Requirements": the 50 lines with their delete and
// insert buttons, the erase question and the list rebuilt on OK.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "program/advancement/partial_req_dlg.h"
#include "tests/program/advancement/hub_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr int IDC_YEAR = 3361, IDC_BADGE_NAME = 1180;
// Line 1, 2, 11 and 50 of the edits; the "X" of line 1; the ">>" of lines 1 and 49.
constexpr int kEdit1 = 2429, kEdit2 = 2430, kEdit11 = 2431, kEdit49 = 2472, kEdit50 = 2473;
constexpr int kClear1 = 1292, kInsert1 = 1808, kInsert49 = 1851;

std::string FullList() {
  std::string list;
  for (int i = 1; i <= 50; ++i) list += (i > 1 ? "," : "") + std::to_string(i);
  return list;
}

class PartialReqTest : public HubTest {
 protected:
  struct RESULT {
    int code;
    bool lines, year;
  };
  // The script must be registered before DoModal, which plays it. The dialog hands its list and
  // year back through list_ and year_, so tests check those buffers once Run has returned.
  RESULT Run(const std::string& list, DialogScript script) {
    // Copying one byte less than the buffer holds keeps its last byte zero, so list_ stays
    // terminated even when a longer list is cut.
    std::strncpy(list_, list.c_str(), sizeof list_ - 1);
    ExpectDialog(CPartialReqDlg::IDD, std::move(script));
    CPartialReqDlg dlg("Adams, Al", 50, list_, year_, nullptr);
    const int code = static_cast<int>(dlg.DoModal());
    return {code, dlg.m_LinesEdited, dlg.m_YearEdited};
  }
  char list_[CPartialReqDlg::LIST_BYTES] = {};
  char year_[CPartialReqDlg::YEAR_BYTES] = "2019";
};

TEST_F(PartialReqTest, DeletingLineOneOfAFullListMovesEveryLineUp) {
  const RESULT result = Run(FullList(), [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kEdit1), "1");
    EXPECT_EQ(user.Text(kEdit11), "11");
    EXPECT_EQ(user.Text(kEdit50), "50");
    EXPECT_EQ(user.Text(IDC_BADGE_NAME), AdvancementDefinitions().BadgeName[50]);
    user.Click(kClear1);
    EXPECT_EQ(user.Text(kEdit1), "2");
    EXPECT_EQ(user.Text(kEdit11), "12");
    EXPECT_EQ(user.Text(kEdit49), "50");
    EXPECT_EQ(user.Text(kEdit50), "");
    // The box opens inside the click on OK, so its answer has to be queued first.
    user.AnswerNextBox(IDYES);  // the erase question
    user.Click(IDOK);
  });
  EXPECT_EQ(result.code, IDOK);
  EXPECT_TRUE(result.lines);
  // Dropping the first two characters, "1,", leaves "2,3,...,50".
  EXPECT_EQ(std::string(list_), FullList().substr(2));
  EXPECT_EQ(RecordedMessageBoxes().back().caption, "Modify MB Requirements List");
}

TEST_F(PartialReqTest, InsertingIntoAFullListIsRefused) {
  Run(FullList(), [](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(kInsert1);
    EXPECT_EQ(user.Text(kEdit1), "1");
    EXPECT_EQ(user.Text(kEdit50), "50");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RecordedMessageBoxes().front().text, "The maximum number of requirements has been reached");
  EXPECT_EQ(std::string(list_), FullList());  // Cancel leaves the buffers
}

TEST_F(PartialReqTest, InsertOpensAnEmptyLineAndFocusesIt) {
  Run("1,2,3", [](CHeadlessUser& user) {
    user.Click(kInsert1);
    EXPECT_EQ(user.Text(kEdit1), "");
    EXPECT_EQ(user.Text(kEdit2), "1");
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(kEdit1));
    user.Click(kInsert49);  // line 50 is empty: nothing to lose
    user.Type(kEdit1, "0");
    user.AnswerNextBox(IDYES);
    user.Click(IDOK);
  });
  EXPECT_STREQ(list_, "0,1,2,3");
}

TEST_F(PartialReqTest, BlanksAndCommasAreRemovedAndEmptyLinesLeaveNoEntries) {
  Run("1,2,3", [](CHeadlessUser& user) {
    user.Type(kEdit1, "4 b");
    user.Type(kEdit2, "");
    user.Type(kEdit11, ",5,");
    user.AnswerNextBox(IDYES);
    user.Click(IDOK);
  });
  EXPECT_STREQ(list_, "4b,3,5");
}

TEST_F(PartialReqTest, ErasingRefusedEndsWithCancel) {
  const RESULT result = Run("1,2,3", [](CHeadlessUser& user) {
    user.Type(kEdit1, "9");
    // Answering No closes the dialog as if cancelled: the typed "9" is lost and the caller gets
    // IDCANCEL although OK was clicked.
    user.AnswerNextBox(IDNO);
    user.Click(IDOK);
  });
  EXPECT_EQ(result.code, IDCANCEL);
  EXPECT_STREQ(list_, "1,2,3");
}

TEST_F(PartialReqTest, AYearOnlyChangeAsksNothing) {
  const RESULT result = Run("1,2,3", [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_YEAR), "2019");
    user.Type(IDC_YEAR, "2024");
    user.Click(IDOK);
  });
  EXPECT_EQ(result.code, IDOK);
  EXPECT_FALSE(result.lines);
  EXPECT_TRUE(result.year);
  EXPECT_STREQ(year_, "2024");
  EXPECT_STREQ(list_, "1,2,3");
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST(RequirementLists, SplitKeepsFiftyNonEmptyEntriesOfFiveCharacters) {
  // The empty entries drop out and "3abcdef" is cut to five characters. The full list then starts
  // at index 2, so index 49 holds "48", and "49" and "50" fall beyond the limit of fifty.
  const auto entries = SplitRequirementList(",1,,3abcdef," + CString(FullList().c_str()));
  ASSERT_EQ(entries.size(), 50u);
  EXPECT_EQ(entries[0], "1");
  EXPECT_EQ(entries[1], "3abcd");
  EXPECT_EQ(entries[49], "48");
}

}  // namespace
