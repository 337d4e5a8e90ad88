// The report unit with a fundraiser "Candy" in slot 2: Baker ordered 10 and
// returned 2 of the $15.00 bars (8, $120.00) and settled with a zero payment
// between two others; Clark owes for 30 mints; Davis sold 20 bars and
// overpaid; Pat, an adult, sold one bar.
#pragma once
#include <initializer_list>

#include "program/activities/fundraisers.h"
#include "tests/program/activities/fundraisers/fundraiser_fixture.h"
#include "tests/program/reports/report_unit_fixture.h"

class FundraiserReportUnitTest : public ReportUnitTest {
 protected:
  static constexpr int kCandy = 2;

  void SetUp() override {
    ReportUnitTest::SetUp();
    DefineCandyFundraiser(kCandy, 1500, 1000, 200, 150);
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
};
