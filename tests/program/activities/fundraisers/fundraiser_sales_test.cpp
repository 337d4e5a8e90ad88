// "Fundraiser Sales/Payments" driven headlessly: the choice of members and
// fundraiser, the sheet's totals as the boxes change, its checks at OK, and
// moving between members with and without saving.
#include <gtest/gtest.h>

#include "fundraiser_fixture.h"
#include "platform/headless.h"
#include "program/activities/fundraiser_sales_dlg.h"
#include "program/records/unit_info.h"

namespace {

using namespace fund_layout;

// Drives the dialog that chooses members and fundraiser, and the sales sheet that opens from it.
// Most tests skip the choice and open the sheet through RunSheet, with Able as the current scout
// and Candy as the fundraiser. The scripts type into the boxes, read the recalculated totals, and
// leave by OK, Cancel or a move to the next member. The records are then read from disk to see
// what was saved. A member's place in the sheet and the slot in the file differ, so the slot is
// looked up in ScoutIndex.Order.
constexpr UINT IDC_DISPLAY = 1508, IDC_MEMBERS = 2068, IDC_FUNDRAISERS = 1683, IDC_MEMBER = 1962;
constexpr UINT IDC_PREVIOUS = 2344, IDC_NEXT = 2103, IDC_TOTAL_PAID = 3129, IDC_TOTAL_DUE = 3128, IDC_BALANCE = 2916;
constexpr UINT IDC_NAME_1 = 2743, IDC_NAME_3 = 2798, IDC_ORDERED_1 = 2525, IDC_ORDERED_2 = 2526, IDC_ORDERED_3 = 2537;
constexpr UINT IDC_RETURNED_1 = 2489, IDC_RETURNED_2 = 2490, IDC_ORDERED_SPIN_1 = 4001, IDC_RETURNED_SPIN_1 = 4101;
constexpr UINT IDC_PAYMENT_1 = 2244, IDC_PAYMENT_2 = 2246, IDC_DATE_2 = 1458, IDC_PRIZE = 1374;

class FundraiserSalesTest : public FundraiserTest {
 protected:
  void SetUp() override {
    FundraiserTest::SetUp();
    UnitInfo.Reset();
    // The patrol name has to be there before the choice dialog opens, because it becomes an entry
    // of the display list.
    CopyText(UnitInfo.PatrolName[1], "Eagles");
    // Able comes first in the index although Cole was added first; the sheet opens at this current
    // scout.
    ScoutIndex.Current = 1;  // Able
  }
  // The sheet for Candy over every scout, without the selection dialog.
  static int RunSheet(bool adults = false) {
    return static_cast<int>(
        CFundraiserSalesGridDlg(kCandy, adults, adults ? FUND_ALL_ADULTS : FUND_ALL_SCOUTS, nullptr).DoModal());
  }
  // The order is due, paid, balance, and the balance is the first less the second.
  static std::vector<CString> Totals(CHeadlessUser& user) {
    return {user.Text(IDC_TOTAL_DUE), user.Text(IDC_TOTAL_PAID), user.Text(IDC_BALANCE)};
  }
};

TEST_F(FundraiserSalesTest, TheChoiceListsDisplayEntriesMembersAndFundraisers) {
  // Makes Candy the preselected fundraiser; it is second in the list after Popcorn.
  UserList.FundraiserInProgress = kCandy;
  ExpectDialog(CFundraiserSalesDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Items(IDC_DISPLAY),
              (std::vector<CString>{"All Adults", "Adult Leaders", "Adult Filtered Selection", "All Scouts", "Eagles",
                                    "Scout Filtered Selection"}));
    EXPECT_EQ(user.Selection(IDC_DISPLAY), "All Scouts");
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 2u);
    EXPECT_EQ(user.Items(IDC_FUNDRAISERS), (std::vector<CString>{"Popcorn", "Candy"}));
    EXPECT_EQ(user.Selection(IDC_FUNDRAISERS), "Candy");
    // Changing the display entry refills the member list, from the two scouts to the one adult.
    user.Choose(IDC_DISPLAY, "All Adults");
    EXPECT_EQ(user.Items(IDC_MEMBERS).size(), 1u);
    // The sheet opens inside the click on OK, so its script is queued here, within the outer one.
    ExpectDialog(CFundraiserSalesGridDlg::IDD, [](CHeadlessUser& sheet) {
      EXPECT_EQ(sheet.Caption().Left(22), "Adult Fundraiser Sales");
      EXPECT_EQ(sheet.Text(IDC_ORDERED_2), "6");
      sheet.Click(IDCANCEL);
    });
    user.Click(IDOK);
    // Closing the sheet returns to the choice dialog, which needs a Cancel of its own.
    user.Click(IDCANCEL);
  });
  CFundraiserSalesDlg(nullptr).DoModal();
}

TEST_F(FundraiserSalesTest, TotalsFollowTheBoxes) {
  ExpectDialog(CFundraiserSalesGridDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_NAME_1), "Bars");
    EXPECT_EQ(user.Text(IDC_NAME_3), "");
    EXPECT_FALSE(user.IsEnabled(IDC_ORDERED_3));
    EXPECT_EQ(user.Text(IDC_PRIZE), "Flashlight");
    // 8 bars at $1.50 and 3 mints at $2.00, $15.00 paid.
    EXPECT_EQ(Totals(user), (std::vector<CString>{"$18.00", "$15.00", "$3.00"}));
    // The steps build on each other: each expected row includes the entries typed before it.
    struct STEP {
      UINT box;
      const char* typed;
      std::vector<CString> totals;
    } steps[] = {
        {IDC_ORDERED_1, "10", {"$18.00", "$15.00", "$3.00"}},
        {IDC_RETURNED_1, "0", {"$21.00", "$15.00", "$6.00"}},
        {IDC_PAYMENT_2, "10", {"$21.00", "$25.00", "-$4.00"}},  // overpaid
        {IDC_PAYMENT_1, "0", {"$21.00", "$10.00", "$11.00"}},
    };
    for (const STEP& s : steps) {
      user.Type(s.box, s.typed);
      // Moving the focus away ends the entry, and the totals are read after that. With no returns
      // they are 10 x $1.50 + 3 x $2.00 = $21.00.
      user.Focus(IDC_PRIZE);
      EXPECT_EQ(Totals(user), s.totals) << s.typed;
    }
    user.Spin(IDC_ORDERED_SPIN_1, 1);
    EXPECT_EQ(user.Text(IDC_ORDERED_1), "11");
    // One more bar adds $1.50 to the $21.00 due, and $10.00 has been paid.
    EXPECT_EQ(Totals(user), (std::vector<CString>{"$22.50", "$10.00", "$12.50"}));
    // Returns stop at what was ordered.
    user.Spin(IDC_RETURNED_SPIN_1, 20);
    EXPECT_EQ(user.Text(IDC_RETURNED_1), "11");
    user.Type(IDC_DATE_2, "4/1/2024");
    user.Click(IDOK);
  });
  EXPECT_EQ(RunSheet(), IDOK);
  // Saved values are in cents and dates in year, month, day order, so $10 is stored as 1000 and
  // 4/1/2024 as 20240401.
  const RecordImage able = OnDisk("ScoutFund.qv4", ScoutIndex.Order[1]);
  EXPECT_EQ(able.IntAt(Ordered(kCandy, 0)), 11);
  EXPECT_EQ(able.IntAt(Returned(kCandy, 0)), 11);
  EXPECT_EQ(able.IntAt(Payment(kCandy, 0)), 0);
  EXPECT_EQ(able.IntAt(Payment(kCandy, 1)), 1000);
  EXPECT_EQ(TextOnDisk("ScoutFund.qv4", ScoutIndex.Order[1], Date(kCandy, 1)), "20240401");
}

TEST_F(FundraiserSalesTest, ReturnsAboveOrdersAreRefusedAtOK) {
  ExpectDialog(CFundraiserSalesGridDlg::IDD, [](CHeadlessUser& user) {
    user.Type(IDC_ORDERED_2, "0");  // 1 mint is still returned
    user.Focus(IDC_PRIZE);
    // The first OK is refused and the sheet stays open, since with 0 ordered the 1 returned is
    // outside the range 0 to 0. Once the return is cleared, the second OK saves.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    user.Type(IDC_RETURNED_2, "0");
    user.Click(IDOK);
  });
  EXPECT_EQ(RunSheet(), IDOK);
  EXPECT_EQ(MessageBoxLines(),
            (std::vector<std::string>{"Out of Range: Quantity returned must be between 0 and 0"}));
  EXPECT_EQ(OnDisk("ScoutFund.qv4", ScoutIndex.Order[1]).IntAt(Ordered(kCandy, 1)), 0);
}

TEST_F(FundraiserSalesTest, WithoutReturnsTheirBoxesAreOff) {
  // Changed in memory only, which is enough because the sheet takes the definition from there.
  Fundraiser(kCandy).AllowReturns = 0;
  ExpectDialog(CFundraiserSalesGridDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDC_ORDERED_1));
    EXPECT_FALSE(user.IsEnabled(IDC_RETURNED_1));
    // The spin buttons have to be off as well, or they could still change the disabled box.
    EXPECT_FALSE(user.IsEnabled(IDC_RETURNED_SPIN_1));
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RunSheet(), IDCANCEL);
}

TEST_F(FundraiserSalesTest, SwitchingMembersAsksAndNextWraps) {
  ExpectDialog(CFundraiserSalesGridDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_MEMBER), ScoutIndex.GetName(ScoutIndex.Order[1], false));
    user.Type(IDC_ORDERED_1, "50");
    // No drops the 50 but still moves on to the next scout.
    user.AnswerNextBox(IDNO);  // dropped
    user.Click(IDC_NEXT);
    EXPECT_EQ(user.Selection(IDC_MEMBER), ScoutIndex.GetName(ScoutIndex.Order[2], false));
    user.Type(IDC_ORDERED_1, "12");
    user.AnswerNextBox(IDYES);  // saved
    // Two answers for one click: the save question comes first, then the note that the end was
    // reached and the sheet starts over with the first scout.
    user.AnswerNextBox(IDOK);   // the wrapping note
    user.Click(IDC_NEXT);
    EXPECT_EQ(user.Selection(IDC_MEMBER), ScoutIndex.GetName(ScoutIndex.Order[1], false));
    // Back at Able the box shows the stored 10, so the dropped entry was not kept in memory
    // either.
    EXPECT_EQ(user.Text(IDC_ORDERED_1), "10");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(RunSheet(), IDCANCEL);
  // The move also changes the shared current scout, which is back at 1 after the wrap.
  EXPECT_EQ(ScoutIndex.Current, 1);
  EXPECT_EQ(OnDisk("ScoutFund.qv4", ScoutIndex.Order[1]).IntAt(Ordered(kCandy, 0)), 10);
  // The second scout's 12 was saved by the answer Yes, and the Cancel that closed the sheet did
  // not undo it.
  EXPECT_EQ(OnDisk("ScoutFund.qv4", ScoutIndex.Order[2]).IntAt(Ordered(kCandy, 0)), 12);
  const std::vector<std::string> boxes = MessageBoxLines();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "Data Changed: Save changes?");
  EXPECT_EQ(boxes[2].find("End of file - wrapping around to first Scout"), boxes[2].find("End of file"));
}

}  // namespace
