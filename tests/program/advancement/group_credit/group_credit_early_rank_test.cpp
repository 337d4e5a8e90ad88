// "Group Credit - Early Rank Requirements": what each scout's rank dates and
// index entry become, the Results text, and the checks before anything is read.
#include <gtest/gtest.h>

#include "program/advancement/group_credit_early_rank_dlg.h"
#include "tests/program/advancement/group_credit/group_credit_fixture.h"

namespace {

constexpr UINT IDC_JOINING_BUTTON = 1172, IDC_TENDERFOOT_BUTTON = 1173, IDC_JOINING_ROWS = 1965,
               IDC_TENDERFOOT_ROWS = 1966, IDC_FIRST_CLASS_ROWS = 1968;
constexpr int kTenderfootFirst = 10, kTenderfootBoard = 27;

class GroupCreditEarlyRankTest : public GroupCreditFixture {
 protected:
  static void RunEarlyRanks(DialogScript script) {
    ExpectDialog(CGroupCreditEarlyRankDlg::IDD, std::move(script));
    CGroupCreditEarlyRankDlg dlg(nullptr);
    dlg.DoModal();
  }
  static void Date(SCOUT& s, int requirement, const char* date) {
    s.advancement.Text(hub_layout::kRankDates + 9 * static_cast<size_t>(requirement), date);
  }
  // Rank requirement dates first..last as written.
  std::vector<std::string> DatesOnDisk(const char* last, int first, int to) {
    const std::string record = AdvancementOnDisk(SlotOf(last));
    std::vector<std::string> dates;
    for (int n = first; n <= to; ++n) dates.emplace_back(record.c_str() + hub_layout::kRankDates + 9 * n);
    return dates;
  }
  static std::vector<std::string> Repeat(const char* date, int count) { return std::vector<std::string>(count, date); }
};

// Four scouts, every Tenderfoot requirement chosen: the requirements are
// dated before the Board of Review is tried, so it passes where the Scout
// rank is complete and earlier.
TEST_F(GroupCreditEarlyRankTest, TenderfootForFourScouts) {
  SCOUT& able = Scout("Able", "Al");
  SetRank(able, 1, "20260101");
  Scout("Baker", "Bo");  // no Scout rank: the Board of Review is refused
  SCOUT& cole = Scout("Cole", "Cy");
  SetRank(cole, 1, "20260101");
  Date(cole, 11, "20250301");  // a real date stays
  Date(cole, 12, "Complete");  // a special word takes the date
  SCOUT& dunn = Scout("Dunn", "Di");
  SetRank(dunn, 1, "20250101");
  SetRank(dunn, 2, "20250601");  // Tenderfoot complete: left alone
  Date(dunn, 11, "20250401");
  Scout("Eve", "Ed", VARSITY);  // not a Boy Scout
  SCOUT& ford = Scout("Ford", "Fy");
  ScoutIndex.Rank[SlotOf("Ford")] = 4;  // First Class: not listed
  SetRank(ford, 4, "20250101");
  WriteAll();
  const int cole_slot = SlotOf("Cole"), dunn_slot = SlotOf("Dunn");
  RunEarlyRanks([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Group Credit - Early Rank Requirements");
    EXPECT_EQ(user.Items(IDC_GC_MEMBERS),
              (std::vector<CString>{"Able,   Al", "Baker,   Bo", "Cole,   Cy", "Dunn,   Di"}));
    const std::vector<CString> joining = user.Items(IDC_JOINING_ROWS);
    ASSERT_EQ(joining.size(), 10u);
    EXPECT_EQ(joining[0], AdvancementDefinitions().RankReqTitle[0]);
    EXPECT_EQ(user.Items(IDC_TENDERFOOT_ROWS).size(), 18u);
    SelectAll(user);
    user.Click(IDC_TENDERFOOT_BUTTON);
    EXPECT_EQ(user.Item(IDC_TENDERFOOT_ROWS)->SendMessage(LB_GETSELCOUNT, 0, 0), 18);
    user.Type(IDC_GC_DATE, "05/01/26");
    EXPECT_EQ(Process(user),
              "Scouts Processed:  3 of 4\n\nScouts With Duplicates:  1\n\n     Cole,   Cy\n"
              "\n\nScouts With Errors:  1\n\n     Baker,   Bo\n");
    // The requirement lists are cleared, the scouts stay chosen.
    EXPECT_EQ(user.Item(IDC_TENDERFOOT_ROWS)->SendMessage(LB_GETSELCOUNT, 0, 0), 0);
    EXPECT_EQ(user.Text(IDC_GC_SELECTED), "(4 selected)");
    // The select-all flag was cleared too: one press selects again.
    user.Click(IDC_TENDERFOOT_BUTTON);
    EXPECT_EQ(user.Item(IDC_TENDERFOOT_ROWS)->SendMessage(LB_GETSELCOUNT, 0, 0), 18);
    user.Click(IDCANCEL);
  });
  const int tenderfoot = kTenderfootBoard - kTenderfootFirst + 1;
  EXPECT_EQ(DatesOnDisk("Able", kTenderfootFirst, kTenderfootBoard), Repeat("20260501", tenderfoot));
  std::vector<std::string> baker = Repeat("20260501", tenderfoot);
  baker.back() = "";
  EXPECT_EQ(DatesOnDisk("Baker", kTenderfootFirst, kTenderfootBoard), baker);
  std::vector<std::string> cole_dates = Repeat("20260501", tenderfoot);
  cole_dates[1] = "20250301";
  EXPECT_EQ(DatesOnDisk("Cole", kTenderfootFirst, kTenderfootBoard), cole_dates);
  std::vector<std::string> dunn_dates = Repeat("", tenderfoot);
  dunn_dates[1] = "20250401";
  dunn_dates.back() = "20250601";
  EXPECT_EQ(DatesOnDisk("Dunn", kTenderfootFirst, kTenderfootBoard), dunn_dates);

  ASSERT_TRUE(ScoutIndex.Read());
  struct INDEX_ROW {
    const char* last;
    int rank;
    const char* date;
    int changed;
  };
  const INDEX_ROW rows[] = {
      {"Able", 2, "20260501", 1}, {"Baker", 0, "", 1}, {"Cole", 2, "20260501", 1}, {"Dunn", 2, "20250601", 0}};
  for (const INDEX_ROW& row : rows) {
    SCOPED_TRACE(row.last);
    const int slot = SlotOf(row.last);
    EXPECT_EQ(ScoutIndex.Rank[slot], row.rank);
    EXPECT_STREQ(ScoutIndex.RankDate[slot], row.date);
    EXPECT_EQ(ScoutIndex.Changed[0][slot], row.changed);
    EXPECT_EQ(ScoutIndex.Changed[1][slot], row.changed);
  }
  EXPECT_EQ(cole_slot, SlotOf("Cole"));
  EXPECT_EQ(dunn_slot, SlotOf("Dunn"));
}

// The complete entry may not complete a rank; without a completion it fills
// only the empty dates and keeps a "Complete" already there.
TEST_F(GroupCreditEarlyRankTest, TheCompleteEntryAndTheChecksBeforeReading) {
  SCOUT& able = Scout("Able", "Al");
  Date(able, 1, "Complete");
  Date(able, 2, "20250101");
  WriteAll();
  const std::string before = AdvancementOnDisk(SlotOf("Able"));
  RunEarlyRanks([&](CHeadlessUser& user) {
    user.ToggleItem(IDC_GC_MEMBERS, 0);
    user.Type(IDC_GC_DATE, "c");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);  // no requirement
    user.ToggleItem(IDC_FIRST_CLASS_ROWS, 24);  // First Class Board of Review
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No requirements selected",
                                                           "Info: Rank completion requires a completion date "
                                                           "(MM/DD/YY)."}));
    EXPECT_EQ(AdvancementOnDisk(SlotOf("Able")), before);
    user.ToggleItem(IDC_FIRST_CLASS_ROWS, 24);
    user.Click(IDC_JOINING_BUTTON);
    user.ToggleItem(IDC_JOINING_ROWS, 9);  // all but the Scout rank's completion
    EXPECT_EQ(Process(user), "Scouts Processed:  1 of 1\n\nScouts With Duplicates:  1\n\n     Able,   Al\n");
    user.Click(IDCANCEL);
  });
  std::vector<std::string> dates = Repeat("Complete", 10);
  dates[2] = "20250101";
  dates[9] = "";
  EXPECT_EQ(DatesOnDisk("Able", 0, 9), dates);
}

}  // namespace
