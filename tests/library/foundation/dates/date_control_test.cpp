/*
 * Exercises a CDate8 attached to an edit field in a headless dialog: typing, keys that step or
 * replace the date, the context menu, the clipboard and the calendar. The field shows a readable
 * form while the bound value holds the stored form; DDX_Date carries it in at the start and out on
 * OK. Most tests go through Run, which attaches the control, plays the script and confirms.
 * Entries accepted in an attached field also update the static last date, which therefore has to
 * be saved and cleared around each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/date8.h"
#include "platform/clipboard.h"
#include "tests/library/foundation/dates/field_host.h"
#include "tests/library/foundation/dates/today.h"
#include "tests/support/test_support.h"

namespace {

// Each test starts with no last date and today fixed in mid-June 2025.
class DateControl : public FixedToday {
protected:
  void SetUp() override {
    FixedToday::SetUp();
    std::memcpy(saved_, CDate8::LastDate, sizeof saved_);
    // Cleared after the copy is taken; a date left from elsewhere could otherwise make a check of
    // the last date pass by accident.
    CDate8::LastDate[0] = '\0';
  }
  void TearDown() override {
    std::memcpy(CDate8::LastDate, saved_, sizeof saved_);
    FixedToday::TearDown();
  }

  // Runs the host with one date control attached to the first field, its
  // value exchanged with `value`; the script ends with OK.
  void Run(const char* allowed, DialogScript script) {
    CDate8 date;
    // The control is attached in the first callback, when the host exists. The final 0 stands for
    // an ordinary date; a birth date field passes 1.
    INT_PTR result = RunFieldHost([&](CFieldHost& host) { date.SubclassEdit(kField, &host, allowed, 0); },
                                  [&](CHeadlessUser& user) {
                                    script(user);
                                    // OK triggers the exchange that writes the field back, so
                                    // `value` has its result after Run returns and not inside the
                                    // script.
                                    user.Click(IDOK);
                                  },
                                  [&](CDataExchange* dx) { DDX_Date(dx, date, value); });
    EXPECT_EQ(result, IDOK);
  }

  // Set before Run to give the field its initial content, read after Run for what it handed back.
  CString value;

private:
  char saved_[sizeof CDate8::LastDate];
};

TEST_F(DateControl, TypedDateIsShownAndStoredWhenTheFieldIsLeft) {
  Run("", [](CHeadlessUser& user) {
    user.Type(kField, "3/5/8");
    EXPECT_EQ(user.Text(kField), "3/5/8");
    // Typing alone changes neither the text nor its form; moving the focus away makes the control
    // validate, reformat and remember the date.
    user.Focus(kOther);
    EXPECT_EQ(user.Text(kField), "03/05/08");
  });
  EXPECT_EQ(value, "20080305");
  EXPECT_STREQ(CDate8::LastDate, "20080305");
}

TEST_F(DateControl, StoredValuesAreShownAndInvalidEntriesHandedOnAsTyped) {
  value = "20241231";
  Run("", [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(kField), "12/31/24");
    user.Type(kField, "2/30/24");
    user.Focus(kOther);
    EXPECT_EQ(user.Text(kField), "2/30/24");
  });
  // Text that fails validation reaches the bound value unchanged, so the caller has to check it,
  // for instance with Valid, before storing it.
  EXPECT_EQ(value, "2/30/24");
}

TEST_F(DateControl, ValuesTheControlCannotShowAreShownAsStored) {
  value = "OldRules";  // not among this control's entries
  Run("C", [](CHeadlessUser& user) { EXPECT_EQ(user.Text(kField), "OldRules"); });
  EXPECT_EQ(value, "OldRules");
}

TEST_F(DateControl, TheFieldTakesTenCharacters) {
  Run("", [](CHeadlessUser& user) {
    // Ten characters are just enough for 12/31/2024; with spaces around the slashes the limit is
    // reached before the year.
    user.Type(kField, "12 / 31 / 2024");
    EXPECT_EQ(user.Text(kField), "12 / 31 / ");
  });
}

TEST_F(DateControl, LettersPickEntriesOverTheWholeField) {
  std::strcpy(CDate8::LastDate, "20240102");
  Run("CX", [](CHeadlessUser& user) {
    // A letter takes effect at the keystroke, without leaving the field, and its entry replaces
    // the whole content. T and S work with any set of letters; the others need to be among those
    // allowed.
    user.Type(kField, "c");
    EXPECT_EQ(user.Text(kField), "Complete");
    user.Type(kField, "x");
    EXPECT_EQ(user.Text(kField), "Transfer");
    user.Type(kField, "t");
    EXPECT_EQ(user.Text(kField), "06/15/25");
    user.Type(kField, "s");
    EXPECT_EQ(user.Text(kField), "01/02/24");
    user.Type(kField, "w");  // not allowed: the letter stays to be refused
    EXPECT_EQ(user.Text(kField), "w");
    user.Type(kField, "12/1");
    user.TypeKeys("c");  // letters inside a date are not typed
    EXPECT_EQ(user.Text(kField), "12/1");
    user.Type(kField, "");
    // In an empty field a letter that is not allowed is still typed, unlike one inside a date, so
    // leaving the field can refuse it.
    user.TypeKeys("n");
    EXPECT_EQ(user.Text(kField), "n");
  });
}

TEST_F(DateControl, PlusAndMinusStepAShownDate) {
  Run("", [](CHeadlessUser& user) {
    user.Type(kField, "02/28/24");
    // Plus and = step forward, minus and _ step back, so Shift makes no difference on those keys.
    // The text must have the eight characters of a shown date, and each step updates the last date
    // as well.
    user.TypeKeys("+");
    EXPECT_EQ(user.Text(kField), "02/29/24");
    EXPECT_STREQ(CDate8::LastDate, "20240229");
    user.TypeKeys("==");
    EXPECT_EQ(user.Text(kField), "03/02/24");
    user.TypeKeys("-_");
    EXPECT_EQ(user.Text(kField), "02/29/24");
    EXPECT_STREQ(CDate8::LastDate, "20240229");
    user.Type(kField, "3-5");  // other lengths type the character
    user.TypeKeys("-08+");
    EXPECT_EQ(user.Text(kField), "3-5-08+");
  });
  // The typed 3-5-08+ still validates, because what follows a complete date is ignored if it is
  // not a number.
  EXPECT_EQ(value, "20080305");
}

TEST_F(DateControl, MenuCommandsCopyAndPaste) {
  Run("CNOXW", [](CHeadlessUser& user) {
    CWnd* field = user.Item(kField);
    const std::pair<UINT, const char*> commands[] = {
        {CDate8::kComplete, "Complete"}, {CDate8::kNA, "N/A"},         {CDate8::kOldRules, "OldRules"},
        {CDate8::kTransfer, "Transfer"}, {CDate8::kWaived, "Waived"},   {CDate8::kToday, "06/15/25"},
    };
    for (const auto& [command, shown] : commands) {
      // The commands go to the field's own window, because the subclassed control handles its menu
      // itself and not through the dialog.
      field->SendMessage(WM_COMMAND, command, 0);
      EXPECT_EQ(user.Text(kField), shown) << command;
    }
    user.Type(kField, "7/4/76");
    // Copy works on the text before the field is left: the clipboard receives the shown form, the
    // last date the stored one, with 76 read as 1976.
    field->SendMessage(WM_COMMAND, CDate8::kCopy, 0);
    EXPECT_STREQ(CDate8::LastDate, "19760704");
    EXPECT_EQ(ClipboardText(), "07/04/76");
    // Emptied first, so the text that appears can come from nowhere but the clipboard; the same is
    // done before the command for the last date.
    user.Type(kField, "");
    field->SendMessage(WM_COMMAND, CDate8::kPaste, 0);
    EXPECT_EQ(user.Text(kField), "07/04/76");
    EXPECT_EQ(user.FocusId(), kField);
    user.Type(kField, "");
    field->SendMessage(WM_COMMAND, CDate8::kSame, 0);
    EXPECT_EQ(user.Text(kField), "07/04/76");
  });
  EXPECT_EQ(value, "19760704");
}

TEST_F(DateControl, ValidNamesTheProblemAndFocusesTheField) {
  CDate8 date;
  std::vector<std::string> told;
  RunFieldHost([&](CFieldHost& host) { date.SubclassEdit(kField, &host, "", 0); },
               [&](CHeadlessUser& user) {
                 CString stored;
                 user.Type(kField, "13/1/24");
                 user.Focus(kOther);
                 date.GetData(stored);
                 // The answer is queued first because Valid shows its message box before it
                 // returns.
                 QueueMessageBoxAnswer(IDOK);
                 EXPECT_FALSE(date.Valid("Birth Date"));
                 EXPECT_EQ(user.FocusId(), kField);
                 user.Type(kField, "");
                 user.Focus(kOther);
                 date.GetData(stored);
                 QueueMessageBoxAnswer(IDOK);
                 EXPECT_FALSE(date.Valid("Birth Date"));
                 EXPECT_EQ(user.FocusId(), kField);
                 // A null name makes the date optional: the empty field that was refused under a
                 // name passes here without a message.
                 EXPECT_TRUE(date.Valid(nullptr));
                 user.Type(kField, "1/2/03");
                 // GetData reads what is in the field at that moment, so the focus need not move
                 // away first.
                 date.GetData(stored);
                 EXPECT_TRUE(date.Valid("Birth Date"));
                 told = MessageBoxLines();
                 user.Click(IDCANCEL);
               });
  EXPECT_EQ(told, (std::vector<std::string>{"Info: Invalid date.", "Info: Birth Date required"}));
}

TEST_F(DateControl, BirthDateFieldsKeepTwoDigitYearsInThePast) {
  CDate8 date;
  CString stored;
  RunFieldHost([&](CFieldHost& host) { date.SubclassEdit(kField, &host, "", 1); },
               [&](CHeadlessUser& user) {
                 user.Type(kField, "7/1/25");
                 user.Click(IDOK);
               },
               [&](CDataExchange* dx) { DDX_Date(dx, date, stored); });
  // 1 July 2025 lies after the fixed today, 15 June, so the birth date rule puts the year a
  // century back; an ordinary field would keep 2025.
  EXPECT_EQ(stored, "19250701");
}

TEST_F(DateControl, AttachesOnlyToDialogItems) {
  CDate8 date;
  CWnd notADialog;
  // Attaching fails, and reports it by returning false, for a missing parent, for a parent that is
  // not a dialog and, below, for an item id of 0.
  EXPECT_FALSE(date.SubclassEdit(kField, nullptr, "", 0));
  EXPECT_FALSE(date.SubclassEdit(kField, &notADialog, "", 0));
  RunFieldHost([&](CFieldHost& host) { EXPECT_FALSE(date.SubclassEdit(0, &host, "", 0)); },
               [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  // Unattached, a date control neither reads nor fills anything.
  CString out = "kept";
  date.GetData(out);
  EXPECT_EQ(out, "kept");
}

TEST_F(DateControl, ContextMenuOffersTheAllowedEntries) {
  Run("XCWO", [](CHeadlessUser& user) {
    // Chosen in advance, because the menu opens and closes within the right-click.
    ChooseFromNextPopupMenu(CDate8::kOldRules);
    user.RightClick(kField);
    EXPECT_EQ(user.Text(kField), "OldRules");
  });
  // An assertion that ends the test, since the next check indexes the first recorded menu. The
  // entries come in the menu's own order, whatever the order of the allowed letters.
  ASSERT_EQ(RecordedPopupMenus().size(), 1u);
  EXPECT_EQ(RecordedPopupMenus()[0],
            (std::vector<CString>{"Today", "Same Date", "", "Complete", "Old Rules", "Transfer", "Waived", "",
                                  "Copy Date", "Paste Date", "", "Calendar"}));
  EXPECT_EQ(value, "OldRules");
}

TEST_F(DateControl, ContextMenuWithoutEntries) {
  for (const char* allowed : {"", "*"}) {
    // Without this the second pass would find the menu of the first and the count of one would
    // fail.
    RecordedPopupMenus().clear();
    Run(allowed, [](CHeadlessUser& user) {
      ChooseFromNextPopupMenu(CDate8::kToday);
      user.RightClick(kField);
      EXPECT_EQ(user.Text(kField), "06/15/25");
    });
    std::vector<CString> items = {"Today", "Same Date", "", "Copy Date", "Paste Date", "", "Calendar"};
    // The mask has no menu item of its own, but a non-empty set of letters still opens the group
    // for entries, which leaves two blank items in a row.
    if (*allowed) items.insert(items.begin() + 3, "");
    ASSERT_EQ(RecordedPopupMenus().size(), 1u);
    EXPECT_EQ(RecordedPopupMenus()[0], items) << allowed;
  }
}

TEST_F(DateControl, CalendarPicksADay) {
  Run("", [](CHeadlessUser& user) {
    user.Type(kField, "3/5/8");
    ExpectDialog(16112, [](CHeadlessUser& calendar) {
      SYSTEMTIME shown;
      EXPECT_TRUE(static_cast<CMonthCalCtrl*>(calendar.Item(1001))->GetCurSel(&shown));
      EXPECT_EQ(shown.wYear * 10000 + shown.wMonth * 100 + shown.wDay, 20080305);
      SYSTEMTIME day;
      day.wYear = 2008;
      day.wMonth = 3;
      day.wDay = 21;
      // Picking a day ends the calendar without a further OK, and the field shows the new date at
      // once, before the focus moves.
      UserPickDay(calendar.Control(1001), day);
      EXPECT_TRUE(calendar.Ended());
    });
    ChooseFromNextPopupMenu(CDate8::kCalendar);
    user.RightClick(kField);
    EXPECT_EQ(user.Text(kField), "03/21/08");
    EXPECT_STREQ(CDate8::LastDate, "20080321");
  });
  EXPECT_EQ(value, "20080321");
}

TEST_F(DateControl, CalendarClosedWithoutADayChangesNothing) {
  Run("", [](CHeadlessUser& user) {
    user.Type(kField, "3/5/8");
    ExpectDialog(16112, [](CHeadlessUser& calendar) { calendar.Escape(); });
    ChooseFromNextPopupMenu(CDate8::kCalendar);
    user.RightClick(kField);
    // The field lost the focus to the calendar, which left it alone.
    EXPECT_EQ(user.Text(kField), "03/05/08");
  });
  // The last date comes from the typed entry, validated when the focus went to the calendar, and
  // not from the calendar itself.
  EXPECT_STREQ(CDate8::LastDate, "20080305");
}

}  // namespace
