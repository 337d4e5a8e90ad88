// The three fundraiser reports over the report unit with a fundraiser
// "Candy": the dialogs' choices and checks and the pages the builders lay
// out. Baker ordered 10 and returned 2 of the $15.00 bars (8, $120.00) and
// settled with a zero payment between two others; Clark owes for 30 mints;
// Davis sold 20 bars and overpaid; Pat, an adult, sold one bar.
#include <gtest/gtest.h>

#include <string>

#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/activities/fundraisers.h"
#include "program/reports/general/rep_fundraiser_matrix_dlg.h"
#include "program/reports/general/rep_fundraiser_payments_dlg.h"
#include "program/reports/general/rep_fundraiser_sales_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/report_unit_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"

namespace {

constexpr UINT IDC_ADULT_KIND = 1972, IDC_MEMBERS = 1962, IDC_SELECT_ALL = 3451, IDC_FUNDRAISERS = 1683;
constexpr UINT IDC_SIGNATURE = 3369, IDC_INCLUDE_SCOUTS = 2581, IDC_GROUP_BY_PATROL = 1719;
constexpr UINT IDC_INCLUDE_ADULTS = 1059, IDC_ADULT_SELECTION = 1510, IDC_PHONE = 2280, IDC_DATES = 1778;
constexpr UINT IDC_UNIT_TOTALS = 3304, IDC_ZERO_SALES = 3438, IDC_TOTAL_SALES = 2647;
constexpr int kCandy = 2;
const std::string kGoldens = "tests/program/reports/general/fundraisers/goldens/";

class FundraiserReportsTest : public ReportUnitTest {
 protected:
  void SetUp() override {
    ReportUnitTest::SetUp();
    FUNDRAISER_DEFINITION& candy = Fundraiser(kCandy);
    CopyText(candy.Name, "Candy");
    CopyText(candy.Item[0], "Bars");
    CopyText(candy.Item[1], "Mints");
    candy.Retail[0] = 1500;
    candy.Wholesale[0] = 1000;
    candy.Retail[1] = 200;
    candy.Wholesale[1] = 150;
    candy.WholesalePricing = 1;
    candy.AllowReturns = 1;
    UserList.FundraiserInProgress = kCandy;
    // Every member has a fund record, most of them empty.
    ASSERT_TRUE(ScoutFund.Create());
    ASSERT_TRUE(AdultFund.Create());
    for (int slot = 0; slot < kScouts; ++slot) PutSales(ScoutFund, slot, {}, {}, "", "");
    for (int slot = 0; slot < 3; ++slot) PutSales(AdultFund, slot, {}, {}, "", "");
    PutSales(ScoutFund, kScout, {{0, 10, 2}}, {{"20240401", 10000}, {"20240410", 0}, {"20240501", 2000}}, "Flashlight",
             "Sells at church");
    PutSales(ScoutFund, kStar, {{1, 30, 0}}, {}, "", "");
    PutSales(ScoutFund, kPalm, {{0, 20, 0}}, {{"20240405", 35000}}, "Hat", "");
    PutSales(AdultFund, 0, {{0, 1, 0}}, {{"20240402", 1500}}, "", "");
  }
  void TearDown() override {
    UserList.Reset();
    ScoutFund.Reset(true);
    AdultFund.Reset(true);
    ReportUnitTest::TearDown();
  }
  struct LINE {
    int line, ordered, returned;
  };
  struct PAYMENT {
    const char* date;
    int cents;
  };
  static void PutSales(CFund& fund, int slot, std::initializer_list<LINE> lines, std::initializer_list<PAYMENT> paid,
                       const char* prize, const char* remarks) {
    fund.Reset(true);
    for (const LINE& l : lines) {
      fund.Ordered[kCandy][l.line] = l.ordered;
      fund.Returned[kCandy][l.line] = l.returned;
    }
    int p = 0;
    for (const PAYMENT& payment : paid) {
      CopyText(fund.PaymentDate[kCandy][p], payment.date);
      fund.PaymentAmount[kCandy][p++] = payment.cents;
    }
    CopyText(fund.Prize[kCandy], prize);
    CopyText(fund.Remarks[kCandy], remarks);
    ASSERT_TRUE(fund.Write(slot));
  }
  // Runs the dialog with the script's choices; the report shown is dumped.
  template <class Dialog>
  std::string Dump(const std::function<void(CHeadlessUser&)>& choose) {
    std::string dump;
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
  ASSERT_TRUE(stored.Read(program));
  EXPECT_EQ(stored.FundIndividualSales.Setting, 1);
}

TEST_F(FundraiserReportsTest, IndividualSalesOfAnAdultWithoutWholesalePricing) {
  Fundraiser(kCandy).WholesalePricing = 0;
  Fundraiser(kCandy).Wholesale[0] = Fundraiser(kCandy).Wholesale[1] = 0;
  const std::string dump = Dump<CRepFundraiserSales>([](CHeadlessUser& user) {
    user.Click(IDC_ADULT_KIND);
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 3u);
    user.ChooseIndex(IDC_MEMBERS, 0);
  });
  report_test::ExpectGoldenAt(kGoldens + "individual_sales_adult.txt", dump);
  EXPECT_EQ(dump.find("wholesale"), std::string::npos);
  EXPECT_EQ(dump.find("Remarks:"), std::string::npos);
}

TEST_F(FundraiserReportsTest, PaymentSummaryByPatrolWithAdultsPhonesAndDates) {
  const std::string dump = Dump<CRepFundraiserPayments>([](CHeadlessUser& user) {
    // Scouts, adults and payment dates at first.
    EXPECT_EQ(user.Checked(IDC_INCLUDE_SCOUTS), 1);
    EXPECT_EQ(user.Checked(IDC_DATES), 1);
    EXPECT_EQ(user.Selection(IDC_ADULT_SELECTION), "Adult Leaders");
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
  EXPECT_EQ(Preferences.FundPaymentSummary.PaymentDates, 1);
}

TEST_F(FundraiserReportsTest, SalesMatrixByTotalSalesWithUnitTotals) {
  const std::string dump = Dump<CRepFundraiserMatrix>([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_UNIT_TOTALS), 1);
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

TEST_F(FundraiserReportsTest, TablesNeedSomeMembersAndAFundraiser) {
  for (int f = 0; f < FUNDRAISERS; ++f) Fundraiser(f).Name[0] = 0;
  ExpectDialog(CRepFundraiserPayments::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.Items(IDC_FUNDRAISERS).empty());
    user.Click(IDC_INCLUDE_SCOUTS);
    user.Click(IDC_INCLUDE_ADULTS);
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
