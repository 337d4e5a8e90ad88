// The counselor index as tables, and the Cross Reference, Grouped By Badge,
// Specific Merit Badge and No Counselor reports as page dumps.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/reports/members/counselor_lists.h"
#include "program/reports/members/rep_counselor_dlgs.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/members/counselors/counselor_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

std::string ListGolden(const char* name) {
  return std::string("tests/program/reports/members/counselors/goldens/") + name + ".txt";
}

class CounselorListsTest : public CounselorReportTest {
 protected:
  // The row of the badge: its count, then its references.
  static std::vector<int> Row(const COUNSELOR_INDEX& table, int badge) {
    return std::vector<int>(table[badge], table[badge] + 1 + table[badge][0]);
  }
};

TEST_F(CounselorListsTest, TheIndexListsTeachersByPositionOrByTheirPlaceInTheCompactList) {
  auto table = std::make_unique<COUNSELOR_INDEX>();
  BuildCounselorIndex(*table, nullptr);
  // Adler (position 1) has an empty first slot: under no badge.
  EXPECT_EQ(Row(*table, kBirdStudy), std::vector<int>{0});
  EXPECT_EQ(Row(*table, kFirstAid), (std::vector<int>{2, 2, 3}));
  // Kent teaches Camping in two slots.
  EXPECT_EQ(Row(*table, kCamping), (std::vector<int>{3, 2, 4, 4}));
  EXPECT_EQ(Row(*table, kBeekeeping), (std::vector<int>{1, 4}));
  EXPECT_EQ(Row(*table, 0), std::vector<int>{0});

  // Active counselors only: Jones is left out; Irving is the first taken, Kent the second.
  MBCFilter.Select(0);
  table = std::make_unique<COUNSELOR_INDEX>();
  int32_t compact[COUNSELOR_INDEX_LIMIT] = {};
  BuildCounselorIndex(*table, compact);
  EXPECT_EQ(std::vector<int>(compact, compact + 3), (std::vector<int>{2, 4, 0}));
  EXPECT_EQ(Row(*table, kFirstAid), (std::vector<int>{1, 1}));
  EXPECT_EQ(Row(*table, kAstronomy), (std::vector<int>{1, 1}));
  EXPECT_EQ(Row(*table, kCamping), (std::vector<int>{3, 1, 2, 2}));
}

TEST_F(CounselorListsTest, TheCrossReferenceNumbersActiveCounselorsThenListsTheBadgesOnPageOne) {
  const std::string dump = RunReportDialog<CRepCounselorsCrossReference>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_COUNSELORS), "Active Counselors");
    EXPECT_EQ(user.Checked(IDC_EMAIL), BST_CHECKED);
    EXPECT_EQ(user.Checked(IDC_ADDRESS), BST_UNCHECKED);
  });
  report_test::ExpectGoldenAt(ListGolden("cross_reference"), dump);
  EXPECT_EQ(dump.find("Adler"), std::string::npos);
  EXPECT_EQ(dump.find("Jones"), std::string::npos);
  // The badges begin a page numbered 1 again.
  EXPECT_TRUE(std::regex_search(dump, std::regex("page 2 of 2.*\n.*\"06/01/24\"\n.*\"Troop 123 Counselors Cross "
                                                 "Reference\"\n.*\"Merit Badges\"")))
      << dump;
}

TEST_F(CounselorListsTest, TheCrossReferenceWithEveryOptionAndHiddenPhones) {
  Preferences.HiddenFields.HidePhones = 1;
  const std::string dump = RunReportDialog<CRepCounselorsCrossReference>([](CHeadlessUser& user) {
    user.Choose(IDC_COUNSELORS, " All Counselors");
    user.Click(IDC_ADDRESS);
    user.Click(IDC_ALL_PHONES);
    user.Click(IDC_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(ListGolden("cross_reference_all_options"), dump);
  EXPECT_EQ(Preferences.CounselorsCrossReference.IncludeAddress, 1);
  EXPECT_EQ(Preferences.CounselorsCrossReference.Setting, 1);
  EXPECT_EQ(Preferences.CounselorsCrossReference.DoubleSpace, 1);
}

TEST_F(CounselorListsTest, GroupedByBadgeHeadsEachTaughtBadgeOnce) {
  const std::string dump = RunReportDialog<CRepCounselorsGroupedByBadge>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_COUNSELORS), "Active Counselors");
  });
  report_test::ExpectGoldenAt(ListGolden("grouped_by_badge"), dump);
  // The discontinued badge Kent still teaches is listed; Bird Study is not.
  EXPECT_NE(dump.find("\"Beekeeping#\""), std::string::npos);
  EXPECT_EQ(dump.find("Bird Study"), std::string::npos);
}

TEST_F(CounselorListsTest, TheSpecificBadgeSeesEverySlotOfEveryCounselor) {
  std::vector<CString> badges;
  const std::string camping = RunReportDialog<CRepCounselorForBadge>([&](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_COUNSELORS), " All Counselors");
    badges = user.Items(IDC_LIST);
    EXPECT_EQ(user.Selection(IDC_LIST), badges.front());
    user.Choose(IDC_LIST, "Camping*");
  });
  report_test::ExpectGoldenAt(ListGolden("for_badge_camping"), camping);
  // Discontinued badges are offered.
  EXPECT_NE(std::find(badges.begin(), badges.end(), CString("Beekeeping#")), badges.end());
  const std::string birds = RunReportDialog<CRepCounselorForBadge>(
      [](CHeadlessUser& user) { user.Choose(IDC_LIST, "Bird Study"); });
  EXPECT_NE(birds.find("Adler,   Amy"), std::string::npos) << birds;
}

TEST_F(CounselorListsTest, NoCounselorCountsActiveTeachersAndLeavesOutDiscontinuedBadges) {
  MBCFilter.Select(1);  // the last selection of a dialog does not matter
  ASSERT_TRUE(BuildNoCounselorReport());
  const std::string dump = report_test::Dump();
  report_test::ExpectGoldenAt(ListGolden("no_counselor"), dump);
  for (const char* taught : {"\"Camping*\"", "\"First Aid*\"", "\"Bird Study\"", "\"Art\""})
    EXPECT_EQ(dump.find(taught), std::string::npos) << taught;
  // Astronomy is taught by the inactive Jones besides Irving; Bookbinding is discontinued.
  EXPECT_EQ(dump.find("\"Astronomy\""), std::string::npos);
  EXPECT_EQ(dump.find("Bookbinding"), std::string::npos);
  EXPECT_NE(dump.find("\"Safety\""), std::string::npos);
}

}  // namespace
