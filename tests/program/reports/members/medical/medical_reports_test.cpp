// The Medical/Special Needs and Physical Exam Status reports over the report
// unit: the exam validity rules as a table, the reports as page dumps, and
// the dialogs' enabling rules and messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/records/adult_data.h"
#include "program/records/member_indexes.h"
#include "program/records/record_text.h"
#include "program/records/scout_data.h"
#include "program/reports/members/rep_medical_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Covers the medical and special needs report and the physical exam status report. A table of
// cases checks PhysicalExamText directly, without dialogs or records. The other tests share a
// fixture with exam dates on both sides of the limits, run the dialogs by script, and check golden
// dumps, message boxes and remembered preferences. The expected flags rest on the status date
// 06/01/24, which the exam dialog offers at the start.
constexpr UINT IDC_INCLUDE_SCOUTS = 2581, IDC_SCOUTS = 1512, IDC_INCLUDE_ADULTS = 1059, IDC_ADULTS = 1510;
constexpr UINT IDC_MEDICAL = 2052, IDC_MEDICATIONS = 2054, IDC_ALLERGIES = 1108, IDC_OTHER = 2161;
constexpr UINT IDC_SPECIAL_NEEDS = 2652, IDC_DOUBLE_SPACE = 1533, IDC_STATUS_DATE = 1456;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/members/medical/goldens/") + name + ".txt";
}

// Calls the rule with a fixed status date of June 1, 2024. An exam is outdated on the anniversary
// itself: class 2 of 20210701 lasts until 20240701 and gets no star, while 20210601 reaches its
// third year exactly on the status date and gets one.
TEST(PhysicalExamText, EachClassStaysCurrentForItsWholeYears) {
  // One row of the table. The class counts from 0, so 1 means class 2, and an age of 0 stands for
  // an unknown birth date.
  struct Case {
    int examClass;
    const char* exam;
    int age;
    const char* shown;
  };
  // The rows also fix the order of the rules: at 52 an empty class 2 exam shows N/A and not the
  // blank date, so age is decided before the date is looked at.
  const Case cases[] = {
      {1, "20210701", 0, "07/01/21"},    // class 2 at 2 years 11 months
      {1, "20210601", 0, "06/01/21*"},   // class 2 at 3 years
      {0, "20230602", 0, "06/02/23"},    // class 1 a day short of a year
      {0, "20230601", 0, "06/01/23*"},   // class 1 at a year
      {0, "20240801", 0, "08/01/24"},    // class 1 dated after the status date
      {2, "20220101", 0, "01/01/22*"},   // class 3 at 2 years
      {2, "", 0, "__/__/__"},            // empty
      {0, "Waived", 0, "Waived"},        // a special entry is never flagged
      {1, "20200101", 40, "N/A"},        // class 2 from age 40
      {1, "", 52, "N/A"},
      {1, "20200101", 39, "01/01/20*"},  // an adult of 39, or without a birth date (age 0)
      {0, "20200101", 40, "01/01/20*"},  // class 1 and 3 count at any age
  };
  // EXPECT lets the remaining rows run after a failure, and the printed class, date and age tell
  // which row it was.
  for (const Case& c : cases)
    EXPECT_STREQ(PhysicalExamText(c.examClass, c.exam, "20240601", c.age), c.shown)
        << c.examClass << " " << c.exam << " " << c.age;
}

// Gives each scout or adult a different exam case, so that one status report shows current,
// outdated, future, special and N/A entries together.
class MedicalReportTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    // Clark is edited again below for the exam date; the two edits touch different fields and both
    // must last.
    EditScout(kStar, [] {
      ScoutData.SpecialNeeds = 4;
      CopyText(ScoutData.SpecialNeedsDescription, "Needs the day's plan written down before each outing.");
      CopyText(ScoutData.Medications, "Inhaler");
    });
    // Physical is indexed by class minus 1, so this is class 2. It runs until 07/01/24 and is
    // still current on 06/01/24.
    EditScout(kNew, [] { CopyText(ScoutData.Physical[1], "20210701"); });
    // A month older than the one above, so its three years end on the status date and it is
    // flagged.
    EditScout(kScout, [] { CopyText(ScoutData.Physical[1], "20210601"); });
    EditScout(kStar, [] { CopyText(ScoutData.Physical[0], "20240801"); });
    EditScout(kPalm, [] {
      CopyText(ScoutData.Physical[0], "Waived");
      CopyText(ScoutData.Physical[2], "20220101");
    });
    // Pat (born 1970) is past 40; Kim's birth date is not known.
    EditAdult(0, [] {
      CopyText(AdultData.Class2Physical, "20200101");
      AdultData.SpecialNeedsCategory = 2;
      CopyText(AdultData.SpecialNeeds, "Bad knee: no long hikes.");
    });
    EditAdult(1, [] {
      // An empty birth date gives no age, so Kim's class 2 exam is judged by its date and flagged,
      // where Pat's same date shows N/A.
      AdultData.BirthDate[0] = 0;
      CopyText(AdultData.Class2Physical, "20200101");
    });
    // Marks both adults as leaders, since the dialogs start with the adult leaders selected.
    AdultIndex.LeaderReports[0] = AdultIndex.LeaderReports[1] = 1;
  }
};

TEST_F(MedicalReportTest, SpecialNeedsOnlyLeavesOutMembersWithoutACode) {
  const std::string dump = RunReportDialog<CRepMedicalSpecialNeeds>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    EXPECT_EQ(user.Selection(IDC_ADULTS), "Adult Leaders");
    // Medical information starts checked, so this click leaves only the special needs part.
    user.Click(IDC_MEDICAL);
  });
  report_test::ExpectGoldenAt(Golden("special_needs_only"), dump);
  EXPECT_EQ(dump.find("Adams, Ben"), std::string::npos);
  EXPECT_EQ(Preferences.MedicalSpecialNeeds.MedicalInformation, 0);
  // The medications were never clicked. They are stored as 0 because turning off the medical
  // information clears them.
  EXPECT_EQ(Preferences.MedicalSpecialNeeds.Medications, 0);
}

TEST_F(MedicalReportTest, TheMedicalBlockOfOneScout) {
  const std::string dump = RunReportDialog<CRepMedicalSpecialNeeds>([](CHeadlessUser& user) {
    user.Choose(IDC_SCOUTS, "Hawks");
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_FALSE(user.IsEnabled(IDC_ADULTS));
    user.Click(IDC_SPECIAL_NEEDS);
  });
  report_test::ExpectGoldenAt(Golden("medical_hawks"), dump);
}

TEST_F(MedicalReportTest, TurningMedicalInformationOffClearsItsDetails) {
  ExpectDialog(CRepMedicalSpecialNeeds::IDD, [](CHeadlessUser& user) {
    user.Click(IDC_MEDICAL);
    for (UINT id : {IDC_MEDICATIONS, IDC_ALLERGIES, IDC_OTHER}) {
      EXPECT_EQ(user.Checked(id), BST_UNCHECKED) << id;
      EXPECT_FALSE(user.IsEnabled(id)) << id;
    }
    // Turning the medical information on again enables its details but does not bring back their
    // check marks.
    user.Click(IDC_MEDICAL);
    for (UINT id : {IDC_MEDICATIONS, IDC_ALLERGIES, IDC_OTHER}) {
      EXPECT_EQ(user.Checked(id), BST_UNCHECKED) << id;
      EXPECT_TRUE(user.IsEnabled(id)) << id;
    }
    user.Click(IDC_SPECIAL_NEEDS);
    user.Click(IDC_MEDICAL);
    // Neither part is chosen now while members still are, which brings up the first message.
    user.Click(IDOK);
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_EQ(user.Selection(IDC_SCOUTS), " All Scouts");
    EXPECT_FALSE(user.IsEnabled(IDC_SCOUTS));
    // Both faults are present here, no part and no members, yet the message is about the members:
    // that check comes first.
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  // One answer for each of the two refused OKs, queued before DoModal because the boxes open while
  // it runs.
  QueueMessageBoxAnswer(IDOK);
  QueueMessageBoxAnswer(IDOK);
  CRepMedicalSpecialNeeds dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Info: You must select either 'Medical Information' or 'Special Needs' to "
                                      "include on the report.",
                                      "Info: No members selected for report."}));
  // The scouts' box was cleared in the dialog, but Cancel must not store that.
  EXPECT_EQ(Preferences.MedicalSpecialNeeds.IncludeScouts, 1);
}

TEST_F(MedicalReportTest, PhysicalExamStatusFlagsOutdatedDates) {
  const std::string dump = RunReportDialog<CRepPhysicalExamStatus>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_STATUS_DATE), "06/01/24");
    user.Click(IDC_DOUBLE_SPACE);
  });
  report_test::ExpectGoldenAt(Golden("physical_exam_status"), dump);
  EXPECT_STREQ(::Report.Legend, "( *Outdated physical )");
  EXPECT_EQ(Preferences.PhysicalExamStatus.Setting, 0);
}

TEST_F(MedicalReportTest, AnotherStatusDateReevaluatesTheFlagsAndIsNotKept) {
  const std::string dump = RunReportDialog<CRepPhysicalExamStatus>([](CHeadlessUser& user) {
    user.Click(IDC_INCLUDE_ADULTS);
    user.Type(IDC_STATUS_DATE, "06/01/22");
  });
  // Class 2 of 06/01/21 has run only one of its three years on 06/01/22. The closing quote
  // matters: the flagged form, with a star before the quote, would not match.
  EXPECT_NE(dump.find("\"06/01/21\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("(status as of 06/01/22)"), std::string::npos) << dump;
  // Opens the dialog a second time: the adults' choice was remembered, while the date is back at
  // its starting value.
  ExpectDialog(CRepPhysicalExamStatus::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_STATUS_DATE), "06/01/24");
    EXPECT_EQ(user.Checked(IDC_INCLUDE_ADULTS), BST_UNCHECKED);
    user.Click(IDCANCEL);
  });
  CRepPhysicalExamStatus dialog(nullptr);
  dialog.DoModal();
}

TEST_F(MedicalReportTest, AnInvalidStatusDateBuildsNothing) {
  ExpectDialog(CRepPhysicalExamStatus::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_STATUS_DATE, "13/45/24");
    user.Click(IDOK);
    // The refused date must leave the dialog open for correction.
    EXPECT_FALSE(user.Ended());
    user.Click(IDCANCEL);
  });
  QueueMessageBoxAnswer(IDOK);
  Preferences.PhysicalExamStatus.Setting = 0;
  CRepPhysicalExamStatus dialog(nullptr);
  dialog.DoModal();
  const std::vector<std::string> boxes = MessageBoxLines();
  // ASSERT stops the test here if no box came up, as boxes[0] would otherwise read past the end.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Invalid date."), std::string::npos) << boxes[0];
  EXPECT_EQ(Preferences.PhysicalExamStatus.Setting, 0);
}

}  // namespace
