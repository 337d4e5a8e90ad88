// The Duty to God certificate pages: the certificate a scout gets, his
// pages as a dump, and the message for scouts too young.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/advancement/duty_to_god_rules.h"
#include "program/records/advancement_definitions.h"
#include "program/records/advancement_records.h"
#include "program/reports/advancement/duty_to_god_certificate.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/duty_to_god/certificate_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

TEST(DutyToGodCertificateChoice, ByAgeOrAsChosen) {
  struct Case {
    int choice;
    const char* born;
    int certificate;
  };
  const Case cases[] = {
      {DUTY_TO_GOD_BY_AGE, "20130315", -1},
      {DUTY_TO_GOD_BY_AGE, "20120315", DEACON_CERTIFICATE},
      {DUTY_TO_GOD_BY_AGE, "20100601", TEACHER_CERTIFICATE},
      {DUTY_TO_GOD_BY_AGE, "20100602", DEACON_CERTIFICATE},  // 14 tomorrow
      {DUTY_TO_GOD_BY_AGE, "20080101", PRIEST_CERTIFICATE},
      {3, "20020101", PRIEST_CERTIFICATE},
      {2, "20130315", TEACHER_CERTIFICATE},  // an 11-year-old, as chosen
      {1, "20080101", DEACON_CERTIFICATE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DutyToGodCertificateFor(c.choice, c.born, "20240601"), c.certificate) << c.choice << " " << c.born;
}

TEST_F(DutyToGodCertificateTest, ByAgeThePriestsPagesAndOneMessageForTheYounger) {
  // A larger data font: the list runs onto a second page.
  Preferences.PageSettings.Font[FONT_DATA].lfHeight = Preferences.PageSettings.Font[FONT_DATA].lfHeight * 3 / 2;
  QueueMessageBoxAnswer(IDOK);
  const std::string dump = RunReportDialog<CRepDutyToGodCertificate>([](CHeadlessUser& user) {
    // Adams (the current scout), Baker and Davis: the first two are 11.
    user.ToggleItem(IDC_SCOUT_LIST, 1);
    user.ToggleItem(IDC_SCOUT_LIST, 3);
  });
  report_test::ExpectGoldenAt("tests/program/reports/advancement/duty_to_god/goldens/priest_by_age.txt", dump);
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>{"Info: One or more of the selected scout(s) is less than 12 years old. Since "
                                     "there is no default certificate for that age group, these scout(s) will be "
                                     "skipped."});
  EXPECT_TRUE(Report.PerMember);
  EXPECT_STREQ(Report.OutputName, "DTGD");
}

TEST_F(DutyToGodCertificateTest, AChosenCertificateForEveryAge) {
  const std::string dump = RunReportDialog<CRepDutyToGodCertificate>([](CHeadlessUser& user) {
    // Adams, the current scout, is 11.
    user.Click(IDC_TEACHER);
  });
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_NE(dump.find("\"Duty to God - Teacher's Certificate\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"Adams, Ben\""), std::string::npos) << dump;
  // No award: the blank date.
  EXPECT_NE(dump.find("\"Duty to God:\" | left f0 9col \"__/__/__\""), std::string::npos) << dump;
}

}  // namespace
