// The Target Eagle report over the report unit with badges: the badge marks
// as a table, the scouts listed with and without those below First Class
// (and Eagles) as page dumps, months to 18 and the disabled-rules note.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/advancement/rules/rank_slots.h"
#include "program/records/advancement_records.h"
#include "program/records/member_indexes.h"
#include "program/reports/advancement/rep_target_eagle_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"

namespace {

// Checks the Target Eagle report at two levels: the function that picks one badge's mark, called
// directly with rules set in the global Advancement record, and the dialog, driven by scripted
// clicks and compared with golden page dumps. The dialog tests also read the global Report and
// Preferences that a run leaves behind.
constexpr UINT IDC_BELOW_FIRST_CLASS = 1112, IDC_LEGEND = 1939, IDC_HORIZONTAL = 3211, IDC_VERTICAL = 3210;

std::string EagleGolden(const char* name) {
  return std::string("tests/program/reports/advancement/target_reports/goldens/eagle_") + name + ".txt";
}

class TargetEagleTest : public MeritBadgesTest {};

struct PLACED {
  int rank;
  int badge;
  const char* mark;
};

TEST(TargetEagleBadgeMark, MarksEachBadgeOfOneScoutsRow) {
  struct Case {
    const char* name;
    int epoch;
    std::vector<PLACED> row;
  };
  // Badges 6 and 9 share one group, and 14, 39 and 61 the other. The first badge of a group gets
  // "*" whatever its rank; a later one gets "+" under Star or Life but "X" under Eagle. So 14, 39,
  // 61 in Star, Life, Eagle give "*", "+", "X". In the fourth row 61 does not use up the place of
  // 9, which still gets "*", while 6 then comes second in its group.
  const Case cases[] = {
      {"emergency in Star, Lifesaving in Eagle", 2, {{STAR_SLOT, 6, "*"}, {EAGLE_SLOT, 9, "X"}}},
      {"emergency in Star, Lifesaving in Life", 2, {{STAR_SLOT, 6, "*"}, {LIFE_SLOT, 9, "+"}}},
      {"swimming group across the ranks", 2, {{STAR_SLOT, 14, "*"}, {LIFE_SLOT, 39, "+"}, {EAGLE_SLOT, 61, "X"}}},
      {"the groups count apart", 2, {{LIFE_SLOT, 61, "*"}, {LIFE_SLOT, 9, "*"}, {EAGLE_SLOT, 6, "X"}}},
      {"Safety and Sports under the early rules", 1, {{STAR_SLOT, 12, "~"}, {LIFE_SLOT, 13, "~"}}},
      {"Safety and Sports under the later rules", 2, {{STAR_SLOT, 12, "X"}, {LIFE_SLOT, 13, "X"}}},
      {"required and elective badges", 2,
       {{STAR_SLOT, 1, "*"}, {STAR_SLOT, 4, "*"}, {LIFE_SLOT, 10, "*"}, {EAGLE_SLOT, 129, "*"}, {EAGLE_SLOT, 50, "X"}}},
  };
  for (const Case& c : cases) {
    Advancement.Reset();
    Advancement.StarRules = Advancement.LifeRules = Advancement.EagleRules = c.epoch;
    // The flags carry what the row has already used from one call to the next, so the order of
    // badges matters and each case must start with both cleared.
    bool emergency = false, swimming = false;
    for (const PLACED& placed : c.row)
      EXPECT_STREQ(TargetEagleBadgeMark(placed.rank, placed.badge, emergency, swimming), placed.mark)
          << c.name << ": badge " << placed.badge;
  }
}

// Badge 12 gets a different mark under each rank although nothing else changes, so the rules must
// be looked up by the rank passed in and not once for the scout.
TEST(TargetEagleBadgeMark, TheEpochIsTheRanksOwn) {
  Advancement.Reset();
  Advancement.StarRules = 1;
  Advancement.EagleRules = 2;
  bool emergency = false, swimming = false;
  EXPECT_STREQ(TargetEagleBadgeMark(STAR_SLOT, 12, emergency, swimming), "~");
  EXPECT_STREQ(TargetEagleBadgeMark(EAGLE_SLOT, 12, emergency, swimming), "X");
}

TEST_F(TargetEagleTest, FirstClassToLifeOnlyWithTheDisabledRulesNote) {
  const std::string dump = RunReportDialog<CRepTargetEagle>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_LEGEND), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_VERTICAL), BST_CHECKED);
  });
  report_test::ExpectGoldenAt(EagleGolden("first_class_to_life"), dump);
  EXPECT_STREQ(::Report.Legend, "  #Eagle Rules Disabled )");
  EXPECT_EQ(dump.find("Davis"), std::string::npos);
  // Clark (Star): Camping, First Aid and Swimming are Eagle-required, 21 an elective.
  const std::vector<std::string> cells = RowCells(dump, "#Clark, Dan   (Star)");
  // The size must be settled first, since the iterators below reach six cells into the row.
  ASSERT_EQ(cells.size(), 43u) << dump;
  // The range is half open: it takes cells 2 to 5, the first four badge marks, after two leading
  // cells.
  EXPECT_EQ(std::vector<std::string>(cells.begin() + 2, cells.begin() + 6),
            (std::vector<std::string>{"*", "*", "*", "X"}));
}

TEST_F(TargetEagleTest, BelowFirstClassAndEaglesWithMonthsTo18) {
  // Ford, 18 already, joins the troop for this report.
  ScoutIndex.BoyScout[kVenturer] = 1;
  const std::string dump = RunReportDialog<CRepTargetEagle>([](CHeadlessUser& user) {
    user.Click(IDC_BELOW_FIRST_CLASS);
    // The legend box starts checked, so this click turns it off.
    user.Click(IDC_LEGEND);
    user.Click(IDC_HORIZONTAL);
  });
  report_test::ExpectGoldenAt(EagleGolden("every_rank"), dump);
  EXPECT_EQ(RowCells(dump, "Evans, Fred   (Eagle)").back(), "7");
  // A scout who is already 18 shows 0 months, not a negative number.
  EXPECT_EQ(RowCells(dump, "Ford, Gus   ()").back(), "0");
  EXPECT_EQ(dump.find("Legend:"), std::string::npos);
  EXPECT_EQ(Preferences.TargetEagle.BelowFirstClass, 1);
  EXPECT_EQ(Preferences.TargetEagle.IncludeLegend, 0);
  // The heads' direction starts vertical at every opening.
  ExpectDialog(CRepTargetEagle::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_VERTICAL), BST_CHECKED);
    // Unlike the direction, this choice is restored from the run above.
    EXPECT_EQ(user.Checked(IDC_BELOW_FIRST_CLASS), BST_CHECKED);
    user.Click(IDCANCEL);
  });
  CRepTargetEagle dialog(nullptr);
  dialog.DoModal();
}

}  // namespace
