// Adult Management: the caption's count, the buttons with and without
// adults, the selection, opening the sheet from the list and adding an
// adult, and the limit of 500 adults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/adults/adult_management_dlg.h"
#include "program/records/preferences.h"
#include "tests/program/adults/adults_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Run opens the management dialog, plays the script and returns the dialog's result. The tests put
// adults in the record file and index beforehand, and the scripts then read the caption, list and
// buttons. The filter, the index and the preferences are globals, so what a script chooses
// outlasts the dialog.
class ManagementTest : public AdultsTest {
 protected:
  void TearDown() override {
    // A selection such as "Adult Leaders" would otherwise carry over and hide adults from the next
    // test.
    AdultFilter.Reset(false);
    AdultsTest::TearDown();
  }
  static INT_PTR Run(DialogScript script) {
    ExpectDialog(CAdultManagementDlg::IDD, std::move(script));
    CAdultManagementDlg dialog(nullptr);
    return dialog.DoModal();
  }
};

TEST_F(ManagementTest, CaptionCountsTheAdultsShown) {
  const std::pair<const char*, const char*> adults[] = {{"Baden", "Robert"}, {"Seton", "Ernest"}};
  const char* captions[] = {"Adult Management  (0 adults)", "Adult Management  (1 adult)",
                            "Adult Management  (2 adults)"};
  const UINT memberButtons[] = {IDOK, IDC_ADULT_DEL_ARCHIVE, IDC_ADULT_AWARDS, IDC_ADULT_LEADERSHIP,
                                IDC_ADULT_TRAINING, IDC_ADULT_OA, IDC_ADULT_MIC_O_SAY};
  // The Mic-O-Say button is one of the member buttons checked below, so the preference is switched
  // on for this test.
  Preferences.IncludeMicOSay = 1;
  for (int count = 0; count <= 2; ++count) {
    SCOPED_TRACE(count);
    // Adults stay stored between passes: Baden is added at count 1 and Seton joins him at count 2,
    // so the list grows by one a time.
    if (count > 0) PutAdult(Person(adults[count - 1].second, adults[count - 1].first), count - 1,
                            adults[count - 1].first, adults[count - 1].second);
    Run([&](CHeadlessUser& user) {
      EXPECT_EQ(user.Caption(), captions[count]);
      EXPECT_EQ(user.Items(IDC_ADULT_LIST).size(), static_cast<size_t>(count));
      for (UINT id : memberButtons) EXPECT_EQ(user.IsEnabled(id), count > 0) << id;
      // The cast gives the braced list a single element type, which the loop needs to deduce it.
      for (UINT id : {IDC_ADULT_ADD_NEW, IDC_ADULT_HELP, static_cast<UINT>(IDCANCEL)}) EXPECT_TRUE(user.IsEnabled(id));
      EXPECT_TRUE(user.IsVisible(IDC_ADULT_NO_PICTURE));
      EXPECT_FALSE(user.IsVisible(IDC_ADULT_PICTURE));
      user.Click(IDCANCEL);
    });
  }
}

TEST_F(ManagementTest, SelectionListAndMicOSayPreference) {
  PutAdult(Person("Robert", "Baden"), 0, "Baden", "Robert");
  PutAdult(Person("Ernest", "Seton"), 1, "Seton", "Ernest");
  // Slot 1 is Seton, so he alone is expected under "Adult Leaders" while Baden drops out of the
  // list and the count.
  AdultIndex.LeaderReports[1] = 1;
  ASSERT_TRUE(AdultIndex.Write());
  Preferences.IncludeMicOSay = 0;
  Run([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(IDC_ADULT_MIC_O_SAY));
    EXPECT_EQ(user.Selection(IDC_ADULT_SELECTION), " All Adults");
    user.Choose(IDC_ADULT_SELECTION, "Adult Leaders");
    EXPECT_EQ(user.Items(IDC_ADULT_LIST), std::vector<CString>{"Seton,   Ernest"});
    EXPECT_EQ(user.Caption(), "Adult Management  (1 adult)");
    user.Choose(IDC_ADULT_SELECTION, " All Adults");
    EXPECT_EQ(user.Items(IDC_ADULT_LIST).size(), 2u);
    user.Click(IDCANCEL);
  });
}

TEST_F(ManagementTest, OpensTheSheetOnTheChosenAdultAndAddsAnother) {
  PutAdult(Person("Robert", "Baden"), 0, "Baden", "Robert");
  PutAdult(Person("Ernest", "Seton"), 1, "Seton", "Ernest");
  Run([](CHeadlessUser& user) {
    // A sheet's script is queued before the click that opens it; the two sheets here are therefore
    // set up one at a time.
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      EXPECT_EQ(sheet.Caption(), "Adult - Seton,   Ernest");
      sheet.Click(IDCANCEL);
    });
    user.DoubleClickItem(IDC_ADULT_LIST, 1);
    EXPECT_EQ(user.Selection(IDC_ADULT_LIST), "Seton,   Ernest");
    ExpectPropertySheet([](CHeadlessUser& sheet) {
      sheet.Type(IDC_ADULT_LAST, "Beard");
      sheet.Type(IDC_ADULT_FIRST, "Dan");
      sheet.Click(IDOK);
      // OK stores Beard, and the script then cancels to leave the sheet. The count of three below
      // shows that no second adult came of it.
      sheet.Click(IDCANCEL);
    });
    user.Click(IDC_ADULT_ADD_NEW);
    // The new adult appears in name order, between the two already listed, not at the end.
    EXPECT_EQ(user.Items(IDC_ADULT_LIST),
              (std::vector<CString>{"Baden,   Robert", "Beard,   Dan", "Seton,   Ernest"}));
    EXPECT_EQ(user.Caption(), "Adult Management  (3 adults)");
    user.Click(IDCANCEL);
  });
}

TEST_F(ManagementTest, NothingSelectedOrNoPlaceLeft) {
  PutAdult(Person("Robert", "Baden"), 0, "Baden", "Robert");
  // With 0 as the current adult nothing is selected, although Baden is in the list, so a button
  // that needs an adult has none to work on.
  AdultIndex.Current = 0;
  Run([](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_ADULT_LIST), "");
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADULT_LEADERSHIP);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Info: No Adult selected."});
  // The first half left its message in the recording, which would spoil the comparison at the end.
  RecordedMessageBoxes().clear();
  // Slots 1 to 499 join Baden in slot 0 to make 500. The index accepts the same name again and
  // again, so the entries need no names of their own.
  for (int slot = 1; slot < 500; ++slot) ASSERT_GT(AdultIndex.Add("Member", "Pat", "", "", false, slot), 0);
  Run([](CHeadlessUser& user) {
    user.AnswerNextBox(IDOK);
    user.Click(IDC_ADULT_ADD_NEW);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxLines(), Lines{"Info: The maximum number of adults has been reached."});
}

}  // namespace
