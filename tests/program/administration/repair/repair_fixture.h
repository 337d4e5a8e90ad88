// The data set of the member deletes (scouts, families, adults, contacts,
// counselors and their files, an empty archive beside it), the preferences
// written, and the repair run with its damage message answered.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/administration/database_repair.h"
#include "program/records/preferences.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/administration/member_deletion/deletion_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

inline const std::string kRepairDamaged = "Database Damaged: Your database was damaged.";
inline const std::string kRepairNoDamage = "Damage Summary: No damage was detected.";

class DatabaseRepairTest : public DeletionTest {
 protected:
  void SetUp() override {
    DeletionTest::SetUp();
    ASSERT_TRUE(Preferences.Write(FileDir[0]));
  }

  // The repair with the damage message answered and the summary looked at.
  static std::vector<CString> Repair(std::string* summary = nullptr, bool damaged = true) {
    CDatabaseRepair repair;
    return Repair(repair, summary, damaged);
  }
  static std::vector<CString> Repair(CDatabaseRepair& repair, std::string* summary = nullptr, bool damaged = true) {
    QueueMessageBoxAnswer(IDOK);
    if (damaged)
      ExpectReportViewer([summary] {
        if (summary) *summary = report_test::Dump();
      });
    EXPECT_TRUE(repair.RunRepair());
    std::vector<CString> lines;
    for (const REPAIR_RESULT& r : repair.Results()) lines.push_back(r.line);
    return lines;
  }
  // The first sentence of the first message box, after its caption.
  static std::string FirstBox() {
    const std::vector<std::string> boxes = MessageBoxLines();
    return boxes.empty() ? std::string() : boxes[0].substr(0, boxes[0].find(". ") + 1);
  }
  // A whole file of the active set as an image, to read fields at their offsets.
  RecordImage FileImage(const char* file) {
    const std::string bytes = FileBytes(file);
    RecordImage image(bytes.size());
    image.bytes() = bytes;
    return image;
  }
};
