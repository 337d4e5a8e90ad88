// What a fundraiser's Save, Delete and Erase Sales do to every member's fund
// record, read back from the files at the layout's offsets, and that a
// failing disk leaves every file and record in memory as it was.
#include <gtest/gtest.h>

#include "fundraiser_fixture.h"
#include "tests/library/foundation/backup_container/sabotage.h"

namespace {

using namespace fund_layout;

// Calls the save, delete and erase functions directly, without a dialog, and compares the fund
// files with what should remain. The fixture writes two identical scout records and one adult
// record, with sales for Candy and, for the scouts, for a second fundraiser that has to survive
// untouched. Save is checked field by field, Delete and Erase Sales against whole expected
// records, so a stray byte anywhere fails the test. The last test makes the disk fail at
// successive steps and expects files and memory as before.
class FundraiserRecordsTest : public FundraiserTest {};

TEST_F(FundraiserRecordsTest, TotalsCountSoldItemsOfNamedLinesOnly) {
  // FundTotals works on the record held in ScoutFund, so the first scout's has to be read in
  // before.
  ASSERT_TRUE(ScoutFund.Read(0));
  const FUND_TOTALS totals = FundTotals(ScoutFund, kCandy);
  // 8 bars and 3 mints; line 31 has no product.
  EXPECT_EQ(totals.items, 11);
  // Sold means ordered less returned: 10 - 2 = 8 bars and 4 - 1 = 3 mints, which makes 1200 + 600
  // = 1800 cents.
  EXPECT_EQ(totals.sales, 8 * 150 + 3 * 200);
  EXPECT_EQ(totals.wholesale, 8 * 100 + 3 * 120);
  EXPECT_EQ(totals.paid, 1500);
  EXPECT_EQ(totals.Balance(), 1800 - 1500);
  // Profit is sales less the wholesale cost of 800 + 360 = 1160, whatever has been paid so far.
  EXPECT_EQ(totals.Profit(), 1800 - 1160);
}

TEST_F(FundraiserRecordsTest, SaveStoresTheDefinitionAndTrimsTheMembersSales) {
  // The last four numbers are the quantities expected on disk after the save, the flags before
  // them describe the definition to be saved.
  struct CASE {
    const char* what;
    bool wholesale, returns, mintsNamed;
    int mintsOrdered, mintsReturned, barsReturned, adultReturned;
  };
  const CASE cases[] = {
      {"unchanged", true, true, true, 4, 1, 2, 1},
      // An emptied product loses its ordered quantities; its returns stay.
      {"mints emptied", true, true, false, 0, 1, 2, 1},
      // Returns off clear every returned quantity of the fundraiser.
      {"returns off", true, false, true, 4, 0, 0, 0},
      {"wholesale off", false, true, true, 4, 1, 2, 1},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    // The save rewrites files and definition, so each case starts again from the fixture's data.
    WriteFundFiles();
    UserList.Reset();
    DefineCandy();
    // A copy, so that the definition in memory changes only through SaveFundraiser.
    FUNDRAISER_DEFINITION entry = Fundraiser(kCandy);
    entry.WholesalePricing = c.wholesale;
    // The prices are zeroed along with the switch, as the dialog does when wholesale pricing is
    // turned off.
    if (!c.wholesale)
      for (int& price : entry.Wholesale) price = 0;
    entry.AllowReturns = c.returns;
    if (!c.mintsNamed) {
      CopyText(entry.Item[1], "");
      entry.Retail[1] = entry.Wholesale[1] = 0;
    }
    // The last argument makes this the fundraiser in progress, which is checked next and again in
    // the stored list.
    ASSERT_TRUE(SaveFundraiser(kCandy, entry, true));
    EXPECT_EQ(UserList.FundraiserInProgress, kCandy);
    for (int slot : {0, 1}) {
      const RecordImage scout = OnDisk("ScoutFund.qv4", slot);
      EXPECT_EQ(scout.IntAt(Ordered(kCandy, 0)), 10);
      EXPECT_EQ(scout.IntAt(Returned(kCandy, 0)), c.barsReturned);
      EXPECT_EQ(scout.IntAt(Ordered(kCandy, 1)), c.mintsOrdered);
      EXPECT_EQ(scout.IntAt(Returned(kCandy, 1)), c.mintsReturned);
      // A quantity beyond the 24 product lines is none of the dialog's business.
      EXPECT_EQ(scout.IntAt(Ordered(kCandy, 30)), 7);
      EXPECT_EQ(scout.IntAt(Payment(kCandy, 0)), 1500);
      EXPECT_EQ(scout.IntAt(Returned(kOther, 0)), 3);
    }
    EXPECT_EQ(OnDisk("AdultFund.qv4", 0).IntAt(Returned(kCandy, 1)), c.adultReturned);
    // The adult record's kind mark lies outside the fundraisers' data and must come through the
    // rewrite.
    EXPECT_EQ(OnDisk("AdultFund.qv4", 0).IntAt(kKind), 1);
    CUserList stored;
    ASSERT_TRUE(stored.Read());
    const FUNDRAISER_DEFINITION& d = stored.FundraiserDefinition[kCandy];
    EXPECT_EQ(d.Wholesale[0], c.wholesale ? 100 : 0);
    EXPECT_EQ(d.AllowReturns, c.returns ? 1 : 0);
    EXPECT_EQ(stored.FundraiserInProgress, kCandy);
  }
}

TEST_F(FundraiserRecordsTest, DeleteClearsSalesPrizeAndRemarksOfTheSlotOnly) {
  // Set first, so that the -1 below shows the deletion withdrew it.
  UserList.FundraiserInProgress = kCandy;
  ASSERT_TRUE(DeleteFundraiser(kCandy));
  RecordImage expected(kBytes);
  expected.Int(Ordered(kOther, 0), 9).Int(Returned(kOther, 0), 3).Text(Prize(kOther), "Hat");
  for (int slot : {0, 1}) EXPECT_EQ(OnDisk("ScoutFund.qv4", slot).bytes(), expected.bytes());
  EXPECT_EQ(OnDisk("AdultFund.qv4", 0).bytes(), RecordImage(kBytes).Int(kKind, 1).bytes());
  CUserList stored;
  ASSERT_TRUE(stored.Read());
  EXPECT_EQ(stored.FundraiserDefinition[kCandy].Name[0], 0);
  EXPECT_EQ(stored.FundraiserDefinition[kCandy].Retail[0], 0);
  EXPECT_EQ(stored.FundraiserInProgress, -1);
  // The built-in Popcorn stays.
  EXPECT_STREQ(stored.FundraiserDefinition[0].Name, "Popcorn");
}

TEST_F(FundraiserRecordsTest, EraseSalesKeepsPrizeRemarksAndTheDefinition) {
  ASSERT_TRUE(EraseFundraiserSales(kCandy));
  RecordImage expected(kBytes);
  expected.Text(Prize(kCandy), "Flashlight").Text(Remarks(kCandy), "Sells at church");
  expected.Int(Ordered(kOther, 0), 9).Int(Returned(kOther, 0), 3).Text(Prize(kOther), "Hat");
  for (int slot : {0, 1}) EXPECT_EQ(OnDisk("ScoutFund.qv4", slot).bytes(), expected.bytes());
  EXPECT_EQ(OnDisk("AdultFund.qv4", 0).bytes(),
            RecordImage(kBytes).Int(kKind, 1).Text(Remarks(kCandy), "Driver").bytes());
  EXPECT_STREQ(Fundraiser(kCandy).Name, "Candy");
}

TEST_F(FundraiserRecordsTest, AFailingDiskKeepsEveryFileAndTheDefinition) {
  // Taken before the first failure; the rounds below all compare with these same bytes, so damage
  // from one round would show in the next.
  const std::string scouts = ReadBytes(Path(active, "ScoutFund.qv4"));
  const std::string adults = ReadBytes(Path(active, "AdultFund.qv4"));
  const std::string lists = ReadBytes(Path(active, "UserList.qv4"));
  // A later failing step means more has already been written and must be undone.
  for (int step = 1; step <= 3; ++step) {
    SCOPED_TRACE(step);
    ClearMessageBoxes();
    QueueMessageBoxAnswer(IDOK);
    QueueMessageBoxAnswer(IDOK);
    EXPECT_FALSE(sabotage::FailingAt(step, [] { return DeleteFundraiser(kCandy); }));
    EXPECT_EQ(ReadBytes(Path(active, "ScoutFund.qv4")), scouts);
    EXPECT_EQ(ReadBytes(Path(active, "AdultFund.qv4")), adults);
    EXPECT_EQ(ReadBytes(Path(active, "UserList.qv4")), lists);
    // The slot is cleared in memory only if the deletion succeeds as a whole.
    EXPECT_STREQ(Fundraiser(kCandy).Name, "Candy");
    ClearMessageBoxes();
  }
}

}  // namespace
