// The Leader Phone List printed into a PDF file, read back as a reader
// sees it.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/general/rep_adult_phone_list_dlg.h"
#include "tests/program/adults/adults_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Stores two adults, builds the phone list and searches the text of the printed PDF for names,
// phones, positions, address and count, so that printing is covered along with the layout. The
// windows and the clock are set before any record is made.
class PhoneListPdf : public AdultsTest {};

TEST_F(PhoneListPdf, PrintedToPdfTheLeadersPhonesAndPositionsCanBeRead) {
  UseQtWindows();
  SetTestClock(1700000000);
  RecordImage pat = Person("Pat", "Adams", true);
  pat.Text(kAdultPosition + 32, "Scoutmaster");
  PutAdult(pat, 0, "Adams", "Pat");
  RecordImage kim = Person("Kim", "Baker", true);
  // Only Kim's phone is replaced, so the page must show two numbers, 555-1212 being the one left
  // for Pat.
  kim.Text(kAdultPhone + 7, "555-3000").Text(kAdultPosition + 32, "Committee Chair");
  PutAdult(kim, 1, "Baker", "Kim");

  CRepAdultPhoneList dialog(nullptr);
  ASSERT_TRUE(dialog.BuildReport());  // all adults, home addresses

  const std::string page = PrintedReportText("Leader Phone List");
  ASSERT_FALSE(page.empty());
  for (const char* expected : {"Adult Phone List", "Adams", "Baker", "555-1212", "555-3000", "Scoutmaster",
                               "Committee Chair", "12 Oak Lane", "( 2 Adults"})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
}

}  // namespace
