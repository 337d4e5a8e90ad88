// The Board of Review report: a sheet for each rank a scout is ready for,
// the question for a lone scout who is not ready, scouts past the last palm
// and the dialog's scout list and choices.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/advancement/rep_board_of_review_dlg.h"
#include "tests/program/reports/advancement/individual_reports/individual_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT IDC_READY = 1714, IDC_AS_OF = 1730;
constexpr const char* kGoldens = "tests/program/reports/advancement/individual_reports/goldens/";

class BoardOfReviewTest : public IndividualReportTest<CRepBoardOfReview> {
 protected:
  // Baker (rank Scout) has every Tenderfoot and Second Class item but the
  // closing conference and board.
  void SetUp() override {
    IndividualReportTest::SetUp();
    ChangeAdvancement(kScout, [] {
      for (int slot : {2, 3}) {
        const int count = AdvancementDefinitions().RankLastReq[slot] - AdvancementDefinitions().RankFirstReq[slot] + 1;
        DateEntries(slot, 0, count - 3, "20240301");
      }
    });
  }
  static std::string Build(std::vector<int> scouts, bool readyOnly = false, bool* built = nullptr) {
    BOARD_OF_REVIEW_CHOICES choices;
    choices.scouts = std::move(scouts);
    choices.readyOnly = readyOnly;
    choices.asOf = "20240601";
    const bool result = BuildBoardOfReviewReport(choices);
    if (built) *built = result;
    return result ? report_test::Dump() : std::string();
  }
  static int Count(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
  }
};

TEST_F(BoardOfReviewTest, AScoutReadyForTwoRanksGetsASheetForEach) {
  const std::string dump = Build({kScout});
  EXPECT_EQ(Count(dump, "\"Troop 123 Board of Review\""), 2) << dump;
  EXPECT_LT(dump.find("\"Rank of Tenderfoot\""), dump.find("\"Rank of 2nd Class\""));
  EXPECT_TRUE(::Report.PerMember);
  EXPECT_STREQ(::Report.OutputName, "BOR");
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  report_test::ExpectGoldenAt(std::string(kGoldens) + "board_of_review_two_ranks.txt", dump);
}

// Among several scouts one who is not ready is printed without a question;
// alone, he is asked about, and No ends the report without a viewer.
TEST_F(BoardOfReviewTest, OnlyALoneScoutWhoIsNotReadyIsAskedAbout) {
  const std::string three = Build({kScout, kStar, kPalm});
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(Count(three, "\"Rank of Life\""), 1) << three;
  EXPECT_EQ(Count(three, "\"Troop 123 Board of Review\""), 4);

  QueueMessageBoxAnswer(IDNO);
  bool built = true;
  Build({kStar}, false, &built);
  EXPECT_FALSE(built);
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Clark, Dan is not ready to meet board as of 06/01/24.\n\nPrint report anyway?", "BOR Report"}}));
  QueueMessageBoxAnswer(IDYES);
  EXPECT_EQ(Count(Build({kStar}), "\"Rank of Life\""), 1);
}

// Past the last palm there is no board: alone he ends the report silently;
// among others he is skipped and the others still print.
TEST_F(BoardOfReviewTest, AScoutPastTheLastPalmIsSkipped) {
  bool built = true;
  Build({kAllPalms}, false, &built);
  EXPECT_FALSE(built);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  const std::string dump = Build({kAllPalms, kScout, kStar});
  EXPECT_EQ(Count(dump, "\"Troop 123 Board of Review\""), 3) << dump;
  EXPECT_EQ(dump.find("Evans"), std::string::npos);
}

TEST_F(BoardOfReviewTest, AllWhoAreReadyLeavesOutTheOthersWithoutAsking) {
  const std::string dump = Build({kScout, kStar, kPalm, kAllPalms}, true);
  EXPECT_EQ(Count(dump, "\"Troop 123 Board of Review\""), 2) << dump;
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  bool built = true;
  QueueMessageBoxAnswer(IDOK);
  Build({kStar, kAllPalms}, true, &built);
  EXPECT_FALSE(built);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: No data qualifies for this report."});
}

// The list holds the Boy Scout program's scouts with a rank; the second
// choice clears and locks it; an empty date means today.
TEST_F(BoardOfReviewTest, TheDialogListsRankedScoutsAndTakesEveryoneReady) {
  Pick(kStar);
  const std::string dump = Report([](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST),
              (std::vector<CString>{"Baker, Carl", "Clark, Dan", "Davis, Eli", "Evans, Fred"}));
    EXPECT_EQ(user.Text(IDC_AS_OF), "06/01/24");
    const auto* list = static_cast<CListBox*>(user.Window()->GetDlgItem(IDC_SCOUT_LIST));
    EXPECT_EQ(list->GetSelCount(), 1);
    EXPECT_GT(list->GetSel(1), 0);  // Clark, the current scout
    user.Click(IDC_READY);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUT_LIST));
    EXPECT_EQ(list->GetSelCount(), 0);
    user.Type(IDC_AS_OF, "");
  });
  EXPECT_EQ(Count(dump, "\"Troop 123 Board of Review\""), 2) << dump;
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(BoardOfReviewTest, ADoubleClickOnAScoutWorksAsOK) {
  Pick(kScout);
  std::string dump;
  ExpectDialog(CRepBoardOfReview::IDD, [&](CHeadlessUser& user) {
    ExpectReportViewer([&] { dump = report_test::Dump(); });
    user.DoubleClickItem(IDC_SCOUT_LIST, 0);
    user.Click(IDCANCEL);
  });
  CRepBoardOfReview dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(Count(dump, "\"Rank of Tenderfoot\""), 1);
}

TEST_F(BoardOfReviewTest, AnInvalidDateIsRefused) {
  ExpectDialog(CRepBoardOfReview::IDD, [&](CHeadlessUser& user) {
    user.Type(IDC_AS_OF, "13/45/24");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepBoardOfReview dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Invalid date."});
}

}  // namespace
