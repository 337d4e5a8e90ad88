// The scouts of both individual reports: picked or taken as those whose
// advancement changed, one page set each with its own addressees, and the
// changed flags cleared only after a printed report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "program/records/db_access.h"
#include "program/reports/advancement/rep_individual_history_dlg.h"
#include "program/reports/advancement/rep_individual_progress_dlg.h"
#include "tests/program/reports/advancement/individual_reports/individual_fixture.h"
#include "tests/support/test_support.h"

namespace {

// Runs both individual report dialogs to see which scouts land on the pages and what becomes of
// their changed flags. A test first sets the global state, meaning the flags, the user and the
// current scout, then makes its choices in a callback, and afterwards reads the page dump, the
// recorded message boxes and the flags. ScoutIndex.Changed has a row for each of the two reports,
// 0 for progress and 1 for history, and is indexed within a row by scout slot. The viewer and the
// answer to a box must be arranged before OK, because the report, its viewer and the question run
// inside that click.
const char kClearQuestion[] = "Do you want Quorvane to clear the 'changed' flags for these scouts?";

// Slots 1, 2 and 3 start flagged for the history report, and kStar, which is slot 2, for the
// progress report as well, so a test can tell whether one report touches the other's flag. The two
// users differ in their password and in the advancement right.
class ChangedFlagsTest : public IndividualReportTest<CRepIndividualHistory> {
 protected:
  enum { kChief = 0, kNoAdvancement = 1 };
  void SetUp() override {
    IndividualReportTest::SetUp();
    // Zeroed first, so that a flag found set later can only be one of those set below.
    for (auto& flags : ScoutIndex.Changed)
      for (int32_t& flag : flags) flag = 0;
    for (int slot : {kScout, kStar, kPalm}) ScoutIndex.Changed[1][slot] = 1;
    ScoutIndex.Changed[0][kStar] = 1;
    DBAccess.SetPassword(kChief, "chief");
    DBAccess.SetPassword(kNoAdvancement, "helper");
    // The first index is the right less 1, the second the user's number.
    DBAccess.Rights[ACCESS_ADVANCEMENT - 1][kChief] = 1;
    DBAccess.Rights[ACCESS_ADVANCEMENT - 1][kNoAdvancement] = 0;
    LogIn(kChief);
  }
  void TearDown() override {
    // The users and rights live in a global object and would otherwise carry over into the next
    // test.
    DBAccess.Reset();
    IndividualReportTest::TearDown();
  }
  // Switches users by storing a password in the preferences. No user number is passed along, so
  // the two passwords have to differ for the switch to mean anything.
  static void LogIn(int user) {
    std::memcpy(Preferences.DataAccessPassword, DBAccess.Password[user], sizeof Preferences.DataAccessPassword);
  }
  // The history row in slot order; straight after SetUp it is 0, 1, 1, 1, 0, 0.
  static std::vector<int> HistoryFlags() {
    std::vector<int> flags;
    for (int slot = 0; slot < kScouts; ++slot) flags.push_back(ScoutIndex.Changed[1][slot]);
    return flags;
  }
  // Only the rank history: short pages.
  static void RankHistoryOnly(CHeadlessUser& user) {
    for (UINT id : {1720u, 1742u, 1743u, 1744u, 1745u, 1746u, 1747u, 1748u}) user.Click(id);
  }
};

TEST_F(ChangedFlagsTest, TheChangedScoutsAreListedEachWithPagesAndAddresseesOfHisOwn) {
  for (int slot : {kScout, kStar, kPalm}) {
    ASSERT_TRUE(ScoutData.Read(slot));
    // The slot number becomes part of the address, which lets the dump show that each of the three
    // scouts brought in his own.
    CopyText(ScoutData.Email1, (std::string("boy") + std::to_string(slot) + "@example.org").c_str());
    ScoutData.EmailReports1 = 1;
    ASSERT_TRUE(ScoutData.Write(slot));
  }
  const std::string dump = Report([](CHeadlessUser& user) {
    user.Click(IDC_CHANGED);
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTS));
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST),
              (std::vector<CString>{"Baker, Carl\tScout", "Clark, Dan\tStar", "Davis, Eli\tEagle"}));
    RankHistoryOnly(user);
  });
  for (const char* name : {"Baker, Carl", "Clark, Dan", "Davis, Eli"}) {
    const std::string member = std::string("member: \"") + name + "\"";
    // Equal first and last positions mean at most one page set. Two failed searches are equal as
    // well, so the next check is needed to show that the name is there at all.
    EXPECT_EQ(dump.find(member), dump.rfind(member)) << "one page set: " << name;
    EXPECT_NE(dump.find(member), std::string::npos) << name;
  }
  for (const char* address : {"boy1@example.org", "boy2@example.org", "boy3@example.org"})
    EXPECT_NE(dump.find(address), std::string::npos) << address;
  EXPECT_EQ(dump.find("Adams"), std::string::npos);
  EXPECT_EQ(HistoryFlags(), (std::vector<int>{0, 1, 1, 1, 0, 0})) << "not printed: kept";
}

TEST_F(ChangedFlagsTest, APrintedReportClearsTheFlagsOfItsScoutsAfterYes) {
  Report(
      [](CHeadlessUser& user) {
        user.Click(IDC_CHANGED);
        RankHistoryOnly(user);
        // Queued while the choices are made, since the question comes up during the OK click that
        // follows.
        user.AnswerNextBox(IDYES);
      },
      true);
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{kClearQuestion, "Progress Report"}}));
  EXPECT_EQ(HistoryFlags(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(ScoutIndex.Changed[0][kStar], 1) << "the progress report's flag is its own";
}

TEST_F(ChangedFlagsTest, NoToTheQuestionKeepsTheFlags) {
  Report(
      [](CHeadlessUser& user) {
        user.Click(IDC_CHANGED);
        RankHistoryOnly(user);
        user.AnswerNextBox(IDNO);
      },
      true);
  EXPECT_EQ(HistoryFlags(), (std::vector<int>{0, 1, 1, 1, 0, 0}));
}

TEST_F(ChangedFlagsTest, APrintedReportOfPickedScoutsClearsTheirFlagsWithoutAsking) {
  Pick(kStar);
  Report(RankHistoryOnly, true);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  // kStar is slot 2, so the third value alone drops to 0; slots 1 and 3 were flagged but not
  // picked and keep theirs.
  EXPECT_EQ(HistoryFlags(), (std::vector<int>{0, 1, 0, 1, 0, 0}));
}

// Clearing the flags changes the scout index: only with the right to change
// advancement, and then without a question about it.
TEST_F(ChangedFlagsTest, AUserWithoutTheAdvancementRightLeavesTheFlagsSet) {
  LogIn(kNoAdvancement);
  Report(
      [](CHeadlessUser& user) {
        user.Click(IDC_CHANGED);
        RankHistoryOnly(user);
      },
      true);
  // The recorded job shows that printing did take place, so the flags below stayed set for want of
  // the right and not for want of a printout.
  EXPECT_EQ(RecordedPrintJobs().size(), 1u);
  EXPECT_TRUE(RecordedMessageBoxes().empty());
  EXPECT_EQ(HistoryFlags(), (std::vector<int>{0, 1, 1, 1, 0, 0}));
}

TEST_F(ChangedFlagsTest, TheProgressReportClearsItsOwnFlag) {
  // Report() is bound to the history dialog, so the same steps are written out here for the
  // progress dialog.
  ExpectDialog(CRepIndividualProgress::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_CHANGED);
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST), (std::vector<CString>{"Clark, Dan\tStar"}));
    ExpectPrintingViewer([] {});
    user.AnswerNextBox(IDYES);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepIndividualProgress dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(ScoutIndex.Changed[0][kStar], 0);
  EXPECT_EQ(ScoutIndex.Changed[1][kStar], 1);
}

// The members of the page sets, in report order.
std::vector<std::string> Members(const std::string& dump) {
  std::vector<std::string> members;
  const std::string key = "member: \"";
  for (size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1)) {
    // The name starts right after the opening quote and runs to the next one. With the 9
    // characters of the key found at 10, start is 19, and the text up to the closing quote is
    // taken.
    const size_t start = at + key.size();
    members.push_back(dump.substr(start, dump.find('"', start) - start));
  }
  return members;
}

TEST_F(ChangedFlagsTest, BackToPickedScoutsTheFilterCanBeChosenAgainAndADoubleClickBuilds) {
  Pick(kPalm);
  std::string dump;
  ExpectDialog(CRepIndividualHistory::IDD, [&dump](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST).size(), 5u) << "the Boy Scout program only";
    user.Click(IDC_CHANGED);
    user.Click(IDC_SPECIFIC);
    EXPECT_TRUE(user.IsEnabled(IDC_SCOUTS));
    EXPECT_EQ(user.Items(IDC_SCOUT_LIST).size(), 5u);
    ExpectReportViewer([&dump] { dump = report_test::Dump(); });
    // Entries count from 0, so entry 1 is Baker, after Adams.
    user.DoubleClickItem(IDC_SCOUT_LIST, 1);
    user.Click(IDCANCEL);
  });
  CRepIndividualHistory dialog(nullptr);
  dialog.DoModal();
  // The current scout was selected when the list was filled; the click adds Baker.
  EXPECT_EQ(Members(dump), (std::vector<std::string>{"Baker, Carl", "Davis, Eli"}));
}

TEST_F(ChangedFlagsTest, PassesByRankOrPatrolOrderTheScoutsWithoutHeadings) {
  const std::string byRank = Report([](CHeadlessUser& user) {
    user.Click(IDC_SELECT_ALL);
    user.Click(IDC_BY_RANK);
    RankHistoryOnly(user);
  });
  EXPECT_EQ(Members(byRank),
            (std::vector<std::string>{"Adams, Ben", "Baker, Carl", "Clark, Dan", "Davis, Eli", "Evans, Fred"}));
  const std::string hawks = Report([](CHeadlessUser& user) {
    user.Click(IDC_SELECT_ALL);
    user.Click(IDC_BY_PATROL);
    user.Choose(IDC_PATROLS, "Hawks");
    RankHistoryOnly(user);
  });
  EXPECT_EQ(Members(hawks), (std::vector<std::string>{"Clark, Dan", "Davis, Eli"}));
  // Two Hawks are in the report, so two hits are accounted for by their identity blocks; a group
  // heading would make a third.
  size_t patrolNames = 0;
  for (size_t at = hawks.find("\"Hawks\""); at != std::string::npos; at = hawks.find("\"Hawks\"", at + 1)) ++patrolNames;
  EXPECT_EQ(patrolNames, 2u) << "in the identity blocks only, no group heading";
}

TEST_F(ChangedFlagsTest, NothingSelectedQualifiesForNoReport) {
  // Clears the history row alone. kStar keeps his progress flag, so the empty list also shows that
  // the history dialog does not go by the other row.
  for (int slot = 0; slot < kScouts; ++slot) ScoutIndex.Changed[1][slot] = 0;
  ExpectDialog(CRepIndividualHistory::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_CHANGED);
    EXPECT_TRUE(user.Items(IDC_SCOUT_LIST).empty());
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepIndividualHistory dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No data qualifies for this report."}));
}

}  // namespace
