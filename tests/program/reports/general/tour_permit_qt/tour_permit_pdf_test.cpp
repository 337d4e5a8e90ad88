// The tour permit assistance report printed into a PDF file, read back as a
// reader sees it.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/general/rep_activity_tour_permit.h"
#include "tests/program/activities/tour_permit/tour_permit_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

using TourPermitPdf = TourPermitTest;

TEST_F(TourPermitPdf, PrintedToPdfTheFirstPageCanBeRead) {
  UseQtWindows();
  FullPermit();
  ASSERT_TRUE(BuildTourPermitReport());
  const std::string text = PrintedReportText("Tour Permit");
  ASSERT_FALSE(text.empty());
  for (const char* expected :
       {"National Tour Permit Assistance Report", "(must be attached to BSA Tour Permit)", "Chartered Org:",
        "First Church", "Lake Placid, NY", "Overnight:", "Camp Hill", "Pat Adams", "YPT Trained:", "_____",
        "Expiration:", "Car, Van", "Swimming/Boating", "Climb on Safely"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
