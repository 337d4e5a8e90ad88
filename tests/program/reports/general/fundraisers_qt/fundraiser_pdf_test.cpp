// The fundraiser tables printed into a PDF file and read back as a reader
// sees them.
#include <gtest/gtest.h>

#include <string>

#include "program/reports/general/fundraiser_reports.h"
#include "tests/program/reports/general/fundraisers/fundraiser_report_fixture.h"
#include "tests/program/reports/report_pdf.h"

namespace {

// Builds the sales matrix and the payment summary straight from a choices structure, prints each
// to PDF and searches the text read back. Both reports share the choices, and each is printed
// before the next one is built.
class FundraiserPdf : public FundraiserReportUnitTest {};

TEST_F(FundraiserPdf, TheSalesMatrixAndPaymentSummaryCanBeRead) {
  UseQtWindows();
  FUND_TABLE_CHOICES choices;
  choices.fundraiser = kCandy;
  choices.adults = true;
  choices.unitTotals = true;
  choices.byTotalSales = true;
  ASSERT_TRUE(BuildFundraiserMatrix(choices));
  // The $480.00 is the scouts' total: Baker $120.00, Davis 20 x $15.00 = $300.00 and Clark $60.00
  // for 30 mints.
  const std::string matrix = PrintedReportText("Fundraiser Sales Matrix");
  // The first page: the scouts' table.
  for (const char* expected : {"Troop 123 Fundraiser Sales Matrix", "Candy", "Davis, Eli", "$120.00", "$480.00"})
    EXPECT_NE(matrix.find(expected), std::string::npos) << expected << "\n" << matrix;
  EXPECT_LT(matrix.find("Davis, Eli"), matrix.find("Baker, Carl")) << "the best seller first";

  choices.dates = true;
  ASSERT_TRUE(BuildFundraiserPayments(choices));
  const std::string payments = PrintedReportText("Fundraiser Payment Summary");
  // The -$50.00 is Davis's balance: $300.00 sold less $350.00 paid.
  for (const char* expected : {"Fundraiser Payment Summary", "Baker, Carl", "$100.00", "04/01/24", "-$50.00"})
    EXPECT_NE(payments.find(expected), std::string::npos) << expected << "\n" << payments;
}

}  // namespace
