/*
 * Tests two small modal dialogs: one that asks for a date through GetDate, and one that settles
 * the century of a date. Each script is registered before the call that opens the dialog, and the
 * caller's date is checked after it closes. On OK the date is replaced, on cancel it keeps its old
 * value. The entry dialog stays open until its text is a valid date or an allowed entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/get_century_dlg.h"
#include "library/foundation/get_date_dlg.h"
#include "platform/headless.h"
#include "tests/library/foundation/dates/today.h"
#include "tests/support/test_support.h"

namespace {

constexpr UINT kPrompt = CGetDate::IDC_PROMPT, kDate = CGetDate::IDC_DATE;

class EnterDate : public FixedToday {};

TEST_F(EnterDate, ReturnsTheDateStoredOrShown) {
  CString date = "20240101";
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Enter Date");
    EXPECT_EQ(user.Text(kPrompt), "Date of the Court of Honor:");
    EXPECT_EQ(user.Text(kDate), "01/01/24");
    user.Type(kDate, "3/5/8");
    user.Click(IDOK);
  });
  // The last argument picks the form handed back: true gives the stored digits, false the text as
  // shown. Either form can be passed in again, since the date is converted on entry.
  EXPECT_TRUE(GetDate(date, "Date of the Court of Honor:", "", true));
  EXPECT_EQ(date, "20080305");

  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kDate), "03/05/08");
    user.Click(IDOK);
  });
  EXPECT_TRUE(GetDate(date, "Date:", "", false));
  EXPECT_EQ(date, "03/05/08");
}

TEST_F(EnterDate, TypedFormsAndSpecialEntries) {
  CString date = "1/2/24";  // a typed form is converted first
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kDate), "01/02/24");
    user.Type(kDate, "w");
    EXPECT_EQ(user.Text(kDate), "Waived");
    user.Click(IDOK);
  });
  EXPECT_TRUE(GetDate(date, "Date:", "CW", false));
  EXPECT_EQ(date, "Waived");

  // The overload for plain buffers writes into the caller's array, and nine bytes are exactly
  // eight digits and the terminator.
  char buffer[9] = "20240101";
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    user.Type(kDate, "t");
    user.Click(IDOK);
  });
  EXPECT_TRUE(GetDate(buffer, "Date:", "", true));
  EXPECT_STREQ(buffer, "20250615");
}

TEST_F(EnterDate, RefusesEmptyAndInvalidDates) {
  CString date;
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    // The answer must be waiting before OK is clicked, because the refusal shows its box inside
    // the click. The dialog then stays open with the focus on the date, so the same script can try
    // again.
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), kDate);
    // 2025 is not a leap year, so this is a wrong date rather than an empty one and brings the
    // other message.
    user.Type(kDate, "2/29/25");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
    user.Type(kDate, "2/28/25");
    user.Click(IDOK);
  });
  EXPECT_TRUE(GetDate(date, "Date:", "", true));
  EXPECT_EQ(date, "20250228");
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Date required", "Info: Invalid date."}));
}

TEST_F(EnterDate, CancelLeavesTheDate) {
  CString date = "20240101";
  ExpectDialog(CGetDate::IDD, [](CHeadlessUser& user) {
    user.Type(kDate, "3/5/8");
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(GetDate(date, "Date:", "", true));
  EXPECT_EQ(date, "20240101");
}

TEST(ConfirmDate, OffersBothCenturiesWithTheLaterChosen) {
  // The century passed in does not limit the choice: both dates are built from the last six
  // digits, here 050301, as 1905 and 2005.
  CGetCentury dlg("20050301", "Original Charter");
  ExpectDialog(CGetCentury::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Confirm Date");
    EXPECT_EQ(user.Text(CGetCentury::IDC_LABEL), "Original Charter");
    EXPECT_EQ(user.Text(CGetCentury::IDC_1900S), "03/01/1905");
    EXPECT_EQ(user.Text(CGetCentury::IDC_2000S), "03/01/2005");
    EXPECT_EQ(user.Checked(CGetCentury::IDC_2000S), BST_CHECKED);
    EXPECT_EQ(user.Checked(CGetCentury::IDC_1900S), BST_UNCHECKED);
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The date comes back as eight digits, not in the form with slashes shown beside the buttons.
  EXPECT_EQ(dlg.m_Date, "20050301");
}

TEST(ConfirmDate, TheEarlierCenturyAndEscape) {
  // Six digits without a century are accepted as well, and the result is completed to eight.
  CGetCentury earlier("050301", "Original Charter");
  ExpectDialog(CGetCentury::IDD, [](CHeadlessUser& user) {
    user.Click(CGetCentury::IDC_1900S);
    user.Click(IDOK);
  });
  EXPECT_EQ(earlier.DoModal(), IDOK);
  EXPECT_EQ(earlier.m_Date, "19050301");

  CGetCentury escaped("20050301", "Original Charter");
  ExpectDialog(CGetCentury::IDD, [](CHeadlessUser& user) {
    user.Click(CGetCentury::IDC_1900S);
    user.Escape();
  });
  EXPECT_EQ(escaped.DoModal(), IDCANCEL);
  // Choosing a button changes nothing until OK; after Escape the member still has the text given
  // to the constructor.
  EXPECT_EQ(escaped.m_Date, "20050301");
}

}  // namespace
