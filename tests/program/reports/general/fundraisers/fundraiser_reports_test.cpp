// The three fundraiser reports over the report unit with a fundraiser
// "Candy": the dialogs' choices and checks and the pages the builders lay out.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/reports/general/fundraiser_reports.h"
#include "tests/library/reporting/drawing/report_pages_test.h"
#include "program/reports/general/rep_fundraiser_matrix_dlg.h"
#include "program/reports/general/rep_fundraiser_payments_dlg.h"
#include "program/reports/general/rep_fundraiser_sales_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/general/fundraisers/fundraiser_report_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

// Runs the fundraiser report dialogs through scripted users and compares the laid-out pages with
// golden dumps, then calls the builders directly for amounts at the limit. A script is registered
// before its dialog opens; inside it, the viewer expectation must stand before OK is clicked,
// because the report appears during that click. The dump is taken from the global Report while the
// viewer is up. Choices a dialog stores are read back from the global Preferences afterwards, and
// the sales come from the fixture's fund records.
constexpr UINT IDC_ADULT_KIND = 1972, IDC_MEMBERS = 1962, IDC_SELECT_ALL = 3451, IDC_FUNDRAISERS = 1683;
constexpr UINT IDC_SIGNATURE = 3369, IDC_INCLUDE_SCOUTS = 2581, IDC_GROUP_BY_PATROL = 1719;
constexpr UINT IDC_INCLUDE_ADULTS = 1059, IDC_ADULT_SELECTION = 1510, IDC_PHONE = 2280, IDC_DATES = 1778;
constexpr UINT IDC_UNIT_TOTALS = 3304, IDC_ZERO_SALES = 3438, IDC_TOTAL_SALES = 2647;
const std::string kGoldens = "tests/program/reports/general/fundraisers/goldens/";

// Adds one helper to the fixture's data: Dump drives a dialog of the given type from opening to
// closing and hands back the text of the report it showed.
class FundraiserReportsTest : public FundraiserReportUnitTest {
 protected:
  // Runs the dialog with the script's choices; the report shown is dumped.
  template <class Dialog>
  std::string Dump(const std::function<void(CHeadlessUser&)>& choose) {
    // Filled by reference from the viewer callback, so it stays empty if no report is shown, and a
    // golden comparison then fails.
    std::string dump;
    // OK shows the report but leaves the dialog open, so the script needs Cancel afterwards to let
    // DoModal return.
    ExpectDialog(Dialog::IDD, [&](CHeadlessUser& user) {
      choose(user);
      ExpectReportViewer([&] { dump = report_test::Dump(); });
      user.Click(IDOK);
      user.Click(IDCANCEL);
    });
    Dialog dialog(nullptr);
    dialog.DoModal();
    return dump;
  }
};

TEST_F(FundraiserReportsTest, IndividualSalesSheetsWithSignatures) {
  // The preferences file has to exist first, since the test later reads it back into a separate
  // object.
  ASSERT_TRUE(Preferences.Create(program));
  const std::string dump = Dump<CRepFundraiserSales>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_FUNDRAISERS), "Candy");
    user.Click(IDC_SELECT_ALL);
    user.Click(IDC_SIGNATURE);
  });
  report_test::ExpectGoldenAt(kGoldens + "individual_sales.txt", dump);
  EXPECT_TRUE(Report.PerMember);
  EXPECT_STREQ(Report.OutputName, "FIS");
  // The signature choice went to the preferences file at once.
  CPreferences stored;
  // Reading into a fresh CPreferences proves the setting reached the file; the global object would
  // show it even if nothing had been written.
  ASSERT_TRUE(stored.Read(program));
  EXPECT_EQ(stored.FundIndividualSales.Setting, 1);
}

TEST_F(FundraiserReportsTest, IndividualSalesOfAnAdultWithoutWholesalePricing) {
  // Only the copy in memory is changed. The sheet must then leave out the word "wholesale", which
  // is checked apart from the golden.
  Fundraiser(kCandy).WholesalePricing = 0;
  Fundraiser(kCandy).Wholesale[0] = Fundraiser(kCandy).Wholesale[1] = 0;
  const std::string dump = Dump<CRepFundraiserSales>([](CHeadlessUser& user) {
    user.Click(IDC_ADULT_KIND);
    // The fixture writes fund records for adult slots 0 to 2, and the list is expected to offer
    // three members.
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 3u);
    user.ChooseIndex(IDC_MEMBERS, 0);
  });
  report_test::ExpectGoldenAt(kGoldens + "individual_sales_adult.txt", dump);
  EXPECT_EQ(dump.find("wholesale"), std::string::npos);
  // The fixture gives the adults empty remarks, so the heading must vanish with its text.
  EXPECT_EQ(dump.find("Remarks:"), std::string::npos);
}

TEST_F(FundraiserReportsTest, PaymentSummaryByPatrolWithAdultsPhonesAndDates) {
  const std::string dump = Dump<CRepFundraiserPayments>([](CHeadlessUser& user) {
    // Scouts, adults and payment dates at first.
    EXPECT_EQ(user.Checked(IDC_INCLUDE_SCOUTS), 1);
    EXPECT_EQ(user.Checked(IDC_DATES), 1);
    EXPECT_EQ(user.Selection(IDC_ADULT_SELECTION), "Adult Leaders");
    // The two clicks switch adults off and on again: the first shows that the adult list is
    // disabled with them, the second makes it usable for the choice below.
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_FALSE(user.IsEnabled(IDC_ADULT_SELECTION));
    user.Click(IDC_INCLUDE_ADULTS);
    user.Choose(IDC_ADULT_SELECTION, " All Adults");
    user.Click(IDC_GROUP_BY_PATROL);
    user.Click(IDC_PHONE);
  });
  report_test::ExpectGoldenAt(kGoldens + "payment_summary.txt", dump);
  EXPECT_EQ(Preferences.FundPaymentSummary.Setting, 1);
  EXPECT_EQ(Preferences.FundPaymentSummary.IncludeAdults, 1);
  // The script never clicks the dates box, so this 1 is its initial state written back.
  EXPECT_EQ(Preferences.FundPaymentSummary.PaymentDates, 1);
}

TEST_F(FundraiserReportsTest, SalesMatrixByTotalSalesWithUnitTotals) {
  const std::string dump = Dump<CRepFundraiserMatrix>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_UNIT_TOTALS), 1);
    // Leaving out adults both disables and clears the unit totals box, so the totals take a click
    // of their own once adults are back.
    user.Click(IDC_INCLUDE_ADULTS);
    EXPECT_FALSE(user.IsEnabled(IDC_UNIT_TOTALS));
    EXPECT_EQ(user.Checked(IDC_UNIT_TOTALS), 0);
    user.Click(IDC_INCLUDE_ADULTS);
    user.Click(IDC_UNIT_TOTALS);
    user.Choose(IDC_ADULT_SELECTION, " All Adults");
    user.Click(IDC_TOTAL_SALES);
  });
  report_test::ExpectGoldenAt(kGoldens + "sales_matrix.txt", dump);
  EXPECT_EQ(Preferences.FundSalesMatrix.OrderChoice, 1);
}

TEST_F(FundraiserReportsTest, SalesMatrixWithoutWholesaleWithZeroSales) {
  Fundraiser(kCandy).WholesalePricing = 0;
  const std::string dump = Dump<CRepFundraiserMatrix>([](CHeadlessUser& user) {
    user.Click(IDC_ZERO_SALES);
    user.Click(IDC_INCLUDE_ADULTS);
  });
  report_test::ExpectGoldenAt(kGoldens + "sales_matrix_zero_sales.txt", dump);
  EXPECT_EQ(dump.find("Wholesale"), std::string::npos);
}

// The largest amounts the records hold stand whole in their columns: five
// payments of $9,999.99, their total and a balance below zero, and sales of
// $1,000 and more in the matrix. Every page is drawn without a squeezed
// field, so no "Data Error" comes.
TEST_F(FundraiserReportsTest, TheLargestAmountsFitTheirColumns) {
  // Amounts are in cents: 999999 is $9,999.99, and five of them make $49,999.95.
  const PAYMENT most{"20240401", 999999};
  // PutSales resets the record first, so these lines replace the fixture's sales. Scout kScout
  // keeps 10 - 2 = 8 bars at $15.00, $120.00, and his balance is 120.00 - 49999.95 = -$49,879.95.
  PutSales(ScoutFund, kScout, {{0, 10, 2}}, {most, most, most, most, most}, "", "");
  // 999 bars at $15.00 give the $14,985.00 looked for in the matrix.
  PutSales(ScoutFund, kPalm, {{0, 999, 0}}, {}, "", "");
  const auto drawnWhole = [](const char* what) {
    SCOPED_TRACE(what);
    CReportDrawing drawing;
    // Pages count from 1. Drawing each one collects its problems, which the call after the loop
    // would report in a message box.
    for (int page = 1; page <= Report.PagesWritten; ++page) drawing_test::Drawn(drawing, page);
    drawing.ReportDrawingProblems();
    EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
  };
  FUND_TABLE_CHOICES choices;
  choices.fundraiser = kCandy;
  choices.adults = true;
  choices.dates = true;
  ASSERT_TRUE(BuildFundraiserPayments(choices));
  const std::string payments = report_test::Dump();
  EXPECT_NE(payments.find("\"$9999.99 \""), std::string::npos) << payments;
  EXPECT_NE(payments.find("\"$49999.95 \""), std::string::npos) << payments;
  EXPECT_NE(payments.find("\"-$49879.95 \""), std::string::npos) << payments;
  // The check draws whatever the global Report holds, so it has to run before the matrix is built.
  drawnWhole("payment summary");
  choices.unitTotals = true;
  ASSERT_TRUE(BuildFundraiserMatrix(choices));
  const std::string matrix = report_test::Dump();
  EXPECT_NE(matrix.find("\"$14985.00 \""), std::string::npos) << matrix;
  drawnWhole("sales matrix");
}

TEST_F(FundraiserReportsTest, TablesNeedSomeMembersAndAFundraiser) {
  // An empty name takes a fundraiser out of the list, so nothing can be selected.
  for (int f = 0; f < FUNDRAISERS; ++f) Fundraiser(f).Name[0] = 0;
  ExpectDialog(CRepFundraiserPayments::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.Items(IDC_FUNDRAISERS).empty());
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_INCLUDE_ADULTS);
    // Both faults are present at this first OK, yet only the missing members are reported: that
    // check comes before the one for the fundraiser. Each answer is queued before the click that
    // raises its box.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDC_INCLUDE_SCOUTS);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Click(IDCANCEL);
  });
  CRepFundraiserPayments dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: No members (scouts/adults) selected for report.",
                                                         "Info: No Fundraiser selected."}));
}

}  // namespace
