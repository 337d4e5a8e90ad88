// The Eagle application and the palm form's ruled unit box printed into PDF
// files, read back as a reader sees them (the helper prints the first page).
#include <gtest/gtest.h>

#include <string>

#include "platform/msgbox.h"
#include "program/reports/advancement/rep_eagle_application_dlg.h"
#include "program/reports/advancement/rep_palm_application_dlg.h"
#include "tests/program/reports/report_pdf.h"
#include "tests/program/reports/report_unit_fixture.h"

namespace {

class ApplicationAidsPdf : public ReportUnitTest {};

void ExpectReadable(const std::string& page, std::initializer_list<const char*> texts) {
  ASSERT_FALSE(page.empty());
  for (const char* expected : texts) EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

TEST_F(ApplicationAidsPdf, TheEagleFormCanBeRead) {
  // The readiness question is answered before the real windows come.
  QueueMessageBoxAnswer(IDYES);
  ASSERT_TRUE(BuildEagleApplication(kStar));
  UseQtWindows();
  ExpectReadable(PrintedReportText("Eagle Application"),
                 {"Eagle Application Assistance", "Requirement 3", "Merit Badges", "_______________", "__/__/__",
                  "Religious:", "Position of Responsibility", "Scoutmaster Conf:"});
}

TEST_F(ApplicationAidsPdf, ThePalmFormsUnitBoxCanBeRead) {
  UseQtWindows();
  CopyText(UnitInfo.ExpirationDate, "20241231");
  ASSERT_TRUE(BuildPalmApplication(kPalm, PALM_COMPLETED));
  ExpectReadable(PrintedReportText("Palm Application"),
                 {"Eagle Scout Palm Application", "The Boy Scout advancement plan of the", "Troop:", "123",
                  "recognized after that date.", "Expiration Date of Unit:", "12/31/24"});
}

}  // namespace
