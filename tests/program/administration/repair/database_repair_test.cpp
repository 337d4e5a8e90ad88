// Repairing the open data set: files built byte by byte from the layouts
// with a damaged index, unreadable records, a missing file and broken links,
// and what the repair lists, prints and leaves in the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/foundation/data_transaction.h"
#include "program/administration/database_repair.h"
#include "program/records/preferences.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

constexpr size_t kIndexCount = 4;
// Adult record: the relative, contact and counselor links.
constexpr size_t kAdultRelative = 904, kAdultPOC = 908, kAdultMBC = 912;
// Contact record: listed by its organization.
constexpr size_t kPOCOrganization = 500, kPOCByOrganization = 1616;

const std::string kDamaged = "Database Damaged: Your database was damaged.";
const std::string kNoDamage = "Damage Summary: No damage was detected.";

class DatabaseRepairTest : public DeletionTest {
protected:
  void SetUp() override {
    DeletionTest::SetUp();
    ASSERT_TRUE(Preferences.Write(FileDir[0]));
  }

  // The repair with the damage message answered and the summary looked at.
  static std::vector<CString> Repair(std::string* summary = nullptr, bool damaged = true) {
    CDatabaseRepair repair;
    if (damaged) {
      QueueMessageBoxAnswer(IDOK);
      ExpectReportViewer([summary] {
        if (summary) *summary = report_test::Dump();
      });
    } else {
      QueueMessageBoxAnswer(IDOK);
    }
    EXPECT_TRUE(repair.RunRepair());
    std::vector<CString> lines;
    for (const REPAIR_RESULT& r : repair.Results()) lines.push_back(r.line);
    return lines;
  }
  static std::string FirstBox() {
    const std::vector<std::string> boxes = MessageBoxLines();
    return boxes.empty() ? std::string() : boxes[0].substr(0, boxes[0].find(". ") + 1);
  }
};

TEST_F(DatabaseRepairTest, AnIntactSetShowsOnlyThatNoDamageWasFound) {
  PutFamilyRecord(FamilyOf(0, {0}), 0);
  PutScout(Scout("Ann", "Able", 0), 0);
  const std::vector<CString> results = Repair(nullptr, false);
  EXPECT_TRUE(results.empty()) << (results.empty() ? "" : results[0].GetString());
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kNoDamage});
  EXPECT_FALSE(FileExists(DataJournalPath(active)));
}

}  // namespace
