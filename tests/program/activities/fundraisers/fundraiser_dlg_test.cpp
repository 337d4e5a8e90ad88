// "Create/Edit Fundraiser" driven headlessly: loading a slot, the switches,
// the name checks, Save, Delete and Erase Sales with their questions, the
// lock, and the menu's choice of a fundraiser or a new one.
#include <gtest/gtest.h>

#include "fundraiser_fixture.h"
#include "library/foundation/fyi_dlg.h"
#include "library/foundation/selection_dialog.h"
#include "platform/headless.h"
#include "program/activities/fundraiser_dlg.h"
#include "program/shared/feature_notes.h"

namespace {

using namespace fund_layout;

// Plays a user in the Create/Edit Fundraiser dialog, starting from the fixture's Candy fundraiser
// and its sales. Scripts are queued with ExpectDialog in the order the dialogs will open, then Run
// or EditFundraisers opens them and returns when they have closed. What the dialog did is checked
// in three places: the definition in memory, a freshly read CUserList, and the members' fund
// records on disk. Run goes straight to one slot, while EditFundraisers passes through the pick
// list first.
constexpr UINT IDC_NAME = 2097, IDC_WHOLESALE_PRICING = 3357, IDC_ALLOW_RETURNS = 1111, IDC_IN_PROGRESS = 1428;
constexpr UINT IDC_DELETE = 1497, IDC_ERASE_SALES = 1613, IDC_ITEM_2 = 1869, IDC_WHOLESALE_1 = 1381;
constexpr UINT IDC_RETAIL_1 = 2345, IDC_RETAIL_2 = 2346, IDC_RETAIL_24 = 2361;
const char* const kDelete =
    "Delete Fundraiser: This procedure will remove this type of fundraiser and will erase all sales currently in the "
    "database associated with it. You may wish to print any reports pertaining to existing data before performing "
    "this operation.\n\nTo proceed without printing, click OK.";
const char* const kErase =
    "Erase Sales: This procedure will erase all sales currently in the database associated with this type of "
    "fundraiser. You may wish to print any reports pertaining to existing data before performing this "
    "operation.\n\nTo proceed without printing, click OK.";

class FundraiserDlgTest : public FundraiserTest {
 protected:
  // DoModal returns only when the script has closed the dialog, and its result tells how: IDOK
  // after saving or deleting, IDCANCEL when left without either.
  static int Run(int slot) { return static_cast<int>(CFundraiserDlg(slot, nullptr).DoModal()); }
};

TEST_F(FundraiserDlgTest, ShowsTheSlotAndWholesaleFollowsItsSwitch) {
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_NAME), "Candy");
    EXPECT_EQ(user.Text(IDC_ITEM_2), "Mints");
    EXPECT_EQ(user.Text(IDC_RETAIL_1), "$1.50");
    EXPECT_EQ(user.Text(IDC_WHOLESALE_1), "$1.00");
    EXPECT_EQ(user.Checked(IDC_ALLOW_RETURNS), 1);
    EXPECT_EQ(user.Checked(IDC_IN_PROGRESS), 0);
    EXPECT_TRUE(user.IsEnabled(IDC_WHOLESALE_1));
    // Candy starts with wholesale pricing on, so this click turns it off, which both disables the
    // price boxes and sets them to zero.
    user.Click(IDC_WHOLESALE_PRICING);
    EXPECT_FALSE(user.IsEnabled(IDC_WHOLESALE_1));
    EXPECT_EQ(user.Text(IDC_WHOLESALE_1), "$0.00");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(kCandy), IDOK);
  // A second list object reads the file, so these checks cover what was stored and not just the
  // copy in memory. Prices are in cents: $1.50 is 150.
  CUserList stored;
  ASSERT_TRUE(stored.Read());
  EXPECT_EQ(stored.FundraiserDefinition[kCandy].WholesalePricing, 0);
  EXPECT_EQ(stored.FundraiserDefinition[kCandy].Wholesale[0], 0);
  EXPECT_EQ(stored.FundraiserDefinition[kCandy].Retail[0], 150);
}

TEST_F(FundraiserDlgTest, NamesMustBeGivenAndDifferExactly) {
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    // Blanks alone count as no name. The refused OK leaves the dialog open for the next try.
    user.Type(IDC_NAME, "  ");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // Popcorn is already defined in slot 0, so this exact name is taken.
    user.Type(IDC_NAME, "Popcorn");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // Letter case makes another name; blanks around a product go.
    user.Type(IDC_NAME, "popcorn");
    user.Type(IDC_ITEM_2, "  Gum  ");
    user.Type(IDC_RETAIL_24, "$3.00");
    user.Click(IDOK);
  });
  EXPECT_EQ(Run(kCandy), IDOK);
  // Two boxes for three clicks on OK: the third attempt passed without a question.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Fundraiser Name required",
                                                         "Info: There is already a fundraiser with this name."}));
  EXPECT_STREQ(Fundraiser(kCandy).Name, "popcorn");
  EXPECT_STREQ(Fundraiser(kCandy).Item[1], "Gum");
  // Line 24 has no product, so it keeps no price.
  EXPECT_EQ(Fundraiser(kCandy).Retail[23], 0);
}

TEST_F(FundraiserDlgTest, AllowingReturnsShowsItsNoteAndCancelTakesItBack) {
  // Returns start switched off, so the first click is the one that turns them on and brings the
  // note.
  Fundraiser(kCandy).AllowReturns = 0;
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    // Cancel in the note takes the tick back; OK, further down, lets it stand.
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) { note.Click(IDCANCEL); });
    user.Click(IDC_ALLOW_RETURNS);
    EXPECT_EQ(user.Checked(IDC_ALLOW_RETURNS), 0);
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) { note.Click(IDOK); });
    user.Click(IDC_ALLOW_RETURNS);
    EXPECT_EQ(user.Checked(IDC_ALLOW_RETURNS), 1);
    // The note on the fundraiser in progress only informs.
    ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) { note.Click(IDCANCEL); });
    user.Click(IDC_IN_PROGRESS);
    // A change asks before Cancel drops it; Yes saves.
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
  });
  // The dialog was left by Cancel, but answering Yes saved the changes, so it reports IDOK.
  EXPECT_EQ(Run(kCandy), IDOK);
  EXPECT_EQ(Fundraiser(kCandy).AllowReturns, 1);
  // The switch is stored as the slot number of the one fundraiser in progress, here 2.
  EXPECT_EQ(UserList.FundraiserInProgress, kCandy);
  // The notes are dialogs of their own and do not appear among the message boxes.
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Data Changed: Save changes?"}));
}

TEST_F(FundraiserDlgTest, DeleteAsksThenClearsTheMembersAndCloses) {
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    // Refusing the question must leave the dialog open, otherwise the second click on Delete could
    // not happen. After OK the dialog closes by itself, with no further click in the script.
    user.AnswerNextBox(IDCANCEL);
    user.Click(IDC_DELETE);
    user.AnswerNextBox(IDOK);
    user.Click(IDC_DELETE);
  });
  EXPECT_EQ(Run(kCandy), IDOK);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kDelete, kDelete}));
  // The second button, Cancel, is the default, so pressing Enter by habit deletes nothing.
  EXPECT_EQ(RecordedMessageBoxes().at(0).type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
  // An empty name is what marks a slot as free.
  EXPECT_EQ(Fundraiser(kCandy).Name[0], 0);
  EXPECT_EQ(OnDisk("ScoutFund.qv4", 1).IntAt(Ordered(kCandy, 0)), 0);
  EXPECT_EQ(TextOnDisk("ScoutFund.qv4", 1, Prize(kCandy)), "");
}

TEST_F(FundraiserDlgTest, EraseSalesKeepsTheDialogAndTheDefinition) {
  ExpectDialog(CFundraiserDlg::IDD, [this](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ERASE_SALES);
    // Checked while the dialog is still open: the sales are erased on disk at once, without
    // waiting for OK.
    EXPECT_EQ(OnDisk("ScoutFund.qv4", 0).IntAt(Ordered(kCandy, 0)), 0);
    EXPECT_EQ(TextOnDisk("ScoutFund.qv4", 0, Prize(kCandy)), "Flashlight");
    // Erasing does not count as an unsaved change, so Cancel closes without a question and does
    // not bring the sales back.
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(kCandy), IDCANCEL);
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{kErase}));
  EXPECT_STREQ(Fundraiser(kCandy).Name, "Candy");
}

TEST_F(FundraiserDlgTest, WithoutTheRightEverythingIsLocked) {
  LogIn(USER_SCOUTS);
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDOK), "Locked");
    // The cast gives the list a single type; IDOK is an int and the other ids are UINT.
    for (UINT id : {static_cast<UINT>(IDOK), IDC_DELETE, IDC_ERASE_SALES}) EXPECT_FALSE(user.IsEnabled(id));
    user.Type(IDC_RETAIL_2, "$9.00");
    // Leaving with a changed price brings a notice that the system is locked, not the offer to
    // save.
    user.AnswerNextBox(IDOK);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(Run(kCandy), IDCANCEL);
  // The typed $9.00 is dropped and the price stays at 200 cents.
  EXPECT_EQ(Fundraiser(kCandy).Retail[1], 200);
  ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
  EXPECT_EQ(RecordedMessageBoxes()[0].caption, CString("System Locked"));
}

TEST_F(FundraiserDlgTest, TheMenuOffersTheFundraisersOrANewOne) {
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
    EXPECT_EQ(list.Caption(), "Create/Edit Fundraiser");
    // Only defined slots are listed, in slot order: 0 and 2. The tab is part of the list text.
    EXPECT_EQ(list.Items(CGetSelection::IDC_LIST), (std::vector<CString>{"Popcorn\t", "Candy\t"}));
    EXPECT_EQ(list.Text(CGetSelection::IDC_LOWER), "(max 50)");
    EXPECT_EQ(list.Text(CGetSelection::IDC_SECOND), "Create New");
    list.Click(CGetSelection::IDC_SECOND);
  });
  // Queued second because the editor opens after the pick list has closed.
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_NAME), "");
    user.Type(IDC_NAME, "Wreaths");
    user.Click(IDOK);
  });
  EditFundraisers();
  // Slot 1 was the first free one.
  EXPECT_STREQ(Fundraiser(1).Name, "Wreaths");
  // Nothing left in the queue proves that both dialogs really opened.
  EXPECT_EQ(PendingDialogScripts(), 0);
}

// The pick list has a Cancel of its own beside Select and Create New.
TEST_F(FundraiserDlgTest, ThePickListCancels) {
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
    EXPECT_TRUE(list.IsVisible(IDCANCEL));
    EXPECT_EQ(list.Text(IDCANCEL), "Cancel");
    list.Click(IDCANCEL);
  });
  EditFundraisers();
  EXPECT_EQ(PendingDialogScripts(), 0);
  // Slot 1 would have taken a new fundraiser, so an empty name there shows that none was made.
  EXPECT_STREQ(Fundraiser(1).Name, "");
}

TEST_F(FundraiserDlgTest, AFullListOffersNoNewOne) {
  // Fills the free slots in memory with distinct names and leaves Popcorn and Candy as they are.
  for (int f = 0; f < FUNDRAISERS; ++f)
    if (!FundraiserDefined(f)) CopyText(Fundraiser(f).Name, ("Sale " + std::to_string(f)).c_str());
  ExpectDialog(CGetSelection::IDD, [](CHeadlessUser& list) {
    EXPECT_FALSE(list.IsEnabled(CGetSelection::IDC_SECOND));
    EXPECT_EQ(list.Text(CGetSelection::IDC_LOWER), "(max 50: delete one to create a new one)");
    // With no gaps, the list index equals the slot, so index 2 is Candy; with only two fundraisers
    // it was index 1.
    list.ChooseIndex(CGetSelection::IDC_LIST, 2);
    list.Click(IDOK);
  });
  ExpectDialog(CFundraiserDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_NAME), "Candy");
    user.Click(IDCANCEL);
  });
  EditFundraisers();
}

}  // namespace
