// The merit badge reports printed into PDF files, read back as a reader sees
// them: the Eagle matrix with its turned heads and marks, and the badges
// earned with their counselors.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "program/reports/advancement/rep_merit_badge_matrix_dlg.h"
#include "program/reports/advancement/rep_merit_badges_earned_dlg.h"
#include "tests/program/reports/advancement/merit_badges/merit_badges_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

class MeritBadgesPdf : public MeritBadgesTest {};

TEST_F(MeritBadgesPdf, TheEagleMatrixCanBeRead) {
  UseQtWindows();
  MERIT_BADGE_MATRIX_CHOICES choices;
  choices.badges.assign(std::begin(kEagleSetBadges), std::end(kEagleSetBadges));
  choices.eagleSet = true;
  choices.heads = HEADS_HORIZONTAL;
  ASSERT_TRUE(BuildMeritBadgeMatrix(choices));

  const std::string page = PrintedReportText("Merit Badge Matrix");
  ASSERT_FALSE(page.empty());
  for (const char* expected :
       {"Troop 123 Merit Badge Matrix", "( *Badge In Progress )", "Clark, Dan", "Evans, Fred", "Scouts Needing Badge:"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

TEST_F(MeritBadgesPdf, TheBadgesEarnedWithTheirCounselorsCanBeRead) {
  UseQtWindows();
  MERIT_BADGES_EARNED_CHOICES choices;
  choices.scouts = {kStar, kPalm};
  choices.counselors = 1;
  ASSERT_TRUE(BuildMeritBadgesEarned(choices));

  const std::string page = PrintedReportText("Merit Badges Earned");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Merit Badges Earned", "Davis, Eli", "Total MBs:", "23", "Irving, Ida (ID: A-17)",
                               "MBC:", "06/10/19"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
