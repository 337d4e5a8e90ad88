// The Partial MB Progress Matrix over the report unit with badges: Personal
// Management given 40 and 41 requirement ids, Clark recorded against the
// current list with his phone and e-mail rows, Baker against an older list
// in the closing section; the paper by id count.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/advancement_definitions.h"
#include "program/records/preferences.h"
#include "program/records/scout_data.h"
#include "program/reports/advancement/rep_partial_badge_matrix_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr int kPersonalManagement = 11;

class PartialBadgeMatrixTest : public MeritBadgesTest {
 protected:
  // The badge's list becomes ids 1..count; Clark's record follows it, Baker
  // keeps the list he was recorded against. Clark gets his first e-mail.
  static void UseIds(int count) {
    CString list;
    for (int id = 1; id <= count; ++id) list.AppendFormat(id == 1 ? "%d" : ",%d", id);
    CopyText(AdvancementDefinitions().BadgeRequirements[kPersonalManagement], list);
    ASSERT_TRUE(Advancement.Read(kStar));
    const int entry = Advancement.FindPartialBadge(kPersonalManagement);
    ASSERT_GE(entry, 0);
    CopyText(Advancement.PartialRequirements[entry], list);
    Advancement.PartialFlags[entry][count - 1] = 1;
    ASSERT_TRUE(Advancement.Write(kStar, CString(), true));
    EditScout(kStar, [] { CopyText(ScoutData.Email1, "dan@example.org"); });
    GiveHomePhone(kStar, 7, 0, "555-0101");
  }

  static std::string Matrix(int portraitOnly) {
    PARTIAL_BADGE_MATRIX_CHOICES choices;
    choices.badge = kPersonalManagement;
    choices.email = 1;
    choices.portraitOnly = portraitOnly;
    EXPECT_TRUE(BuildPartialBadgeMatrix(choices));
    return report_test::Dump();
  }
};

std::string PartialMatrixGolden(const char* name) {
  return std::string("tests/program/reports/advancement/merit_badges/goldens/partial_matrix_") + name + ".txt";
}

TEST_F(PartialBadgeMatrixTest, FortyIdsPrintPortraitWithAScoutOnAnOlderList) {
  UseIds(40);
  const std::string dump = Matrix(0);
  EXPECT_LT(::Report.PageWidth, ::Report.PageHeight);
  report_test::ExpectGoldenAt(PartialMatrixGolden("40_portrait"), dump);
  EXPECT_LT(dump.find("\"Clark, Dan\""), dump.find("different set of requirements")) << dump;
  EXPECT_GT(dump.find("Baker, Carl"), dump.find("different set of requirements")) << dump;
}

TEST_F(PartialBadgeMatrixTest, FortyOneIdsPrintLandscapeUnlessPortraitIsAsked) {
  UseIds(41);
  report_test::ExpectGoldenAt(PartialMatrixGolden("41_landscape"), Matrix(0));
  EXPECT_GT(::Report.PageWidth, ::Report.PageHeight);
  Matrix(1);
  EXPECT_LT(::Report.PageWidth, ::Report.PageHeight);
}

TEST_F(PartialBadgeMatrixTest, TheDialogBuildsTheChosenBadgeAndKeepsItsOptions) {
  UseIds(12);
  const std::string dump = RunReportDialog<CRepPartialBadgeMatrix>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(1811), BST_CHECKED);  // phone
    EXPECT_EQ(user.Checked(1812), BST_UNCHECKED);  // e-mail
    user.Choose(1810, "Personal Management*");
    user.Click(1812);
  });
  EXPECT_NE(dump.find("dan@example.org"), std::string::npos) << dump;
  EXPECT_EQ(Preferences.PartialBadgeMatrix.IncludeEmail, 1);
}

}  // namespace
