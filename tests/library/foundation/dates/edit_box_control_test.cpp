/*
 * Types into a CEditBox bound to an edit control of a scripted dialog and checks what it shows,
 * stores and refuses; later tests run BadPhoneNumber on a label and three texts. RunFieldHost
 * takes one function that binds the controls as the dialog opens, one that acts as the user and
 * must end the dialog, and at times one that moves data between a variable and the box. Messages
 * are answered from a queue filled beforehand. USTroop is a global that selects the country rules,
 * so the fixture puts it back after a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/foundation/edit_box.h"
#include "library/foundation/globals.h"
#include "tests/library/foundation/dates/field_host.h"
#include "tests/support/test_support.h"

namespace {

// GoogleTest builds a new fixture for each test, so USTroop is saved before the body can change it
// and restored afterwards.
class TypedBox : public testing::Test {
protected:
  void TearDown() override { USTroop = savedUS_; }

  // One box of the given kind on the first field; what the user typed there
  // shows after the focus moves on.
  static CString ShownAfterLeaving(int type, int minimum, int maximum, int decimals, const char* prefix,
                                   const char* typed) {
    // Declared outside the call so that the box outlives the dialog window it is bound to.
    CEditBox box;
    CString shown;
    RunFieldHost([&](CFieldHost& host) {
                   box.SubclassEdit(kField, &host, type, minimum, maximum, decimals, prefix, "");
                 },
                 [&](CHeadlessUser& user) {
                   user.Type(kField, typed);
                   user.Focus(kOther);
                   // The text has to be read before Cancel, which ends the dialog and its
                   // controls.
                   shown = user.Text(kField);
                   user.Click(IDCANCEL);
                 });
    return shown;
  }

private:
  int savedUS_ = USTroop;
};

TEST_F(TypedBox, LeavingTheFieldShowsTheNormalForm) {
  USTroop = 1;
  // Numbers are padded, so 12.5 with two decimals becomes $12.50, while a marker drops a zero
  // decimal and shows 2.0 as 2. Text without digits reads as 0 in a number, but an empty field
  // stays empty. Refused entries such as 55512 or 2530 lose only surrounding blanks.
  struct Case {
    int type, minimum, maximum, decimals;
    const char* prefix;
    const char* typed;
    const char* shown;
  } cases[] = {
      {0, 0, 0, 0, "", "5551234", "555-1234"},
      {0, 0, 0, 0, "", "55512", "55512"},
      {1, 0, 0, 0, "", " 123456789 ", "123-45-6789"},
      {2, 0, 0, 0, "", "123456789", "12345-6789"},
      {3, 0, 9999999, 2, "$", "12.5", "$12.50"},
      {3, 0, 9999999, 2, "$", "", ""},
      {3, 0, 9999999, 2, "$", "abc", "$0.00"},
      {4, 0, 99999, 1, "", "x", "x"},
      {4, 0, 99999, 1, "", " xy ", "xy"},
      {4, 0, 99999, 1, "", "2.0", "2"},
      {5, 0, 0, 0, "", "730", "7:30 PM"},
      {5, 0, 0, 0, "", "9:15a", "9:15 AM"},
      {5, 0, 0, 0, "", " 2530 ", "2530"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShownAfterLeaving(c.type, c.minimum, c.maximum, c.decimals, c.prefix, c.typed), c.shown) << c.typed;
}

TEST_F(TypedBox, EditLimitsByKind) {
  // A number's limit leaves room for its longest bound. With 9999999, two decimals and $ that is 7
  // digits, a point and the prefix, so 9; for -500 to 20 the minimum is longer and gives 4. The
  // other kinds have fixed limits, such as 11 for 123-45-6789.
  struct Case {
    int type, minimum, maximum, decimals;
    const char* prefix;
    int limit;
  } cases[] = {
      {0, 0, 0, 0, "", 13},        {1, 0, 0, 0, "", 11},         {2, 0, 0, 0, "", 10},
      {5, 0, 0, 0, "", 8},         {3, 0, 9999999, 2, "$", 9},   {3, 0, 999999, 0, "$", 7},
      {4, 0, 99999, 1, "", 6},     {3, -500, 20, 0, "", 4},       {3, 0, 250, 0, "", 3},
  };
  for (const Case& c : cases) {
    CEditBox box;
    RunFieldHost([&](CFieldHost& host) {
                   EXPECT_TRUE(box.SubclassEdit(kField, &host, c.type, c.minimum, c.maximum, c.decimals, c.prefix, ""));
                   EXPECT_EQ(static_cast<int>(box.GetLimitText()), c.limit) << c.type << " " << c.maximum;
                 },
                 [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  }
}

// Bounds, decimals and texts belong to numbers and markers only.
TEST_F(TypedBox, OtherKindsKeepTheirConstructorsNumbers) {
  CEditBox box(3, 0, 0, 2, "$", "");
  // Kind 0 must ignore the bounds, decimals and texts passed with it. Had it taken them, 1250
  // would show as #1250x instead of $12.50.
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 0, 1, 9, 0, "#", "x"); },
               [](CHeadlessUser& user) { user.Click(IDCANCEL); });
  EXPECT_EQ(box.Display(1250, true), "$12.50");
}

TEST_F(TypedBox, ExchangesScaledNumbers) {
  CEditBox box;
  // Set before the dialog runs, since the first exchange shows this value in the field.
  int cents = 1250;
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 3, 0, 9999999, 2, "$", ""); },
               [&](CHeadlessUser& user) {
                 EXPECT_EQ(user.Text(kField), "$12.50");
                 user.Type(kField, "$1,234.5");
                 // OK, unlike Cancel, saves through the exchange function, so $1,234.5 loses its $
                 // and comma and is stored as 123450.
                 user.Click(IDOK);
               },
               [&](CDataExchange* dx) { DDX_EditBox(dx, box, cents); });
  EXPECT_EQ(cents, 123450);
}

TEST_F(TypedBox, ExchangesNormalisedTexts) {
  USTroop = 1;
  CEditBox box;
  CString zip = "12345";
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 2, 0, 0, 0, "", ""); },
               [&](CHeadlessUser& user) {
                 EXPECT_EQ(user.Text(kField), "12345");
                 user.Type(kField, " 123456789");
                 user.Click(IDOK);
               },
               [&](CDataExchange* dx) { DDX_EditBox(dx, box, zip); });
  EXPECT_EQ(zip, "12345-6789");
}

TEST_F(TypedBox, ValidTellsAndFocusesTheBox) {
  CEditBox box;
  std::vector<std::string> told;
  // Bounds are stored in tenths here: 60 to 80 means 6.0 to 8.0, so 8.1 reads as 81 and fails, and
  // 7 reads as 70 and passes.
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 3, 60, 80, 1, "", ""); },
               [&](CHeadlessUser& user) {
                 int value;
                 user.Type(kField, "8.1");
                 // Moving away first makes the later focus check prove that Valid brought the
                 // focus back.
                 user.Focus(kOther);
                 box.GetData(value);
                 // The answer has to be waiting before Valid opens its message box.
                 QueueMessageBoxAnswer(IDOK);
                 EXPECT_FALSE(box.Valid("Hours", false));
                 EXPECT_EQ(user.FocusId(), kField);
                 user.Type(kField, "7");
                 user.Focus(kOther);
                 box.GetData(value);
                 EXPECT_TRUE(box.Valid("Hours", true));
                 told = MessageBoxLines();
                 user.Click(IDCANCEL);
               });
  EXPECT_EQ(told, std::vector<std::string>{"Info: Hours must be between 6.0 and 8.0"});
}

// An emptied number reads as 0 but stays empty for the check, which then
// names it only when a value is required.
TEST_F(TypedBox, AnEmptyNumberIsMissingOnlyWhenRequired) {
  CEditBox box;
  // Starts at -1 so that a 0 at the end can only have come from GetData.
  int value = -1;
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 3, 0, 850, 2, "", " \""); },
               [&](CHeadlessUser& user) {
                 user.Type(kField, " ");
                 box.GetData(value);
                 EXPECT_TRUE(box.Valid("Label Width", false));
                 QueueMessageBoxAnswer(IDOK);
                 EXPECT_FALSE(box.Valid("Label Width", true));
                 EXPECT_EQ(user.FocusId(), kField);
                 user.Click(IDCANCEL);
               });
  EXPECT_EQ(value, 0);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Label Width required"});
}

// A marker typed as two letters stays as typed when the field is left, reads
// as text or as a value, and is refused without moving the focus.
TEST_F(TypedBox, MarkerMessageLeavesTheFocus) {
  CEditBox box;
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 4, 0, 99999, 1, "", ""); },
               [&](CHeadlessUser& user) {
                 CString text;
                 int value = 0;
                 user.Type(kField, "ab");
                 user.Focus(kOther);
                 EXPECT_EQ(user.Text(kField), "ab");
                 box.GetData(text);
                 EXPECT_EQ(text, "ab");
                 QueueMessageBoxAnswer(IDOK);
                 EXPECT_FALSE(box.Valid("Credit", false));
                 box.GetData(value);
                 QueueMessageBoxAnswer(IDOK);
                 EXPECT_FALSE(box.Valid("Credit", false));
                 // A range error moves the focus to the box, but a refused marker leaves it on the
                 // other field.
                 EXPECT_EQ(user.FocusId(), kOther);
                 user.Type(kField, "a");
                 box.GetData(value);
                 EXPECT_TRUE(box.Valid("Credit", false));
                 // A one-letter marker is stored as its negated character code, here -97, which
                 // keeps it apart from scaled numbers of 0 and up.
                 EXPECT_EQ(value, -'a');
                 user.Click(IDCANCEL);
               });
  EXPECT_EQ(MessageBoxLines(),
            std::vector<std::string>(2, "Info: Only single characters may be used for attendance markers"));
}

TEST_F(TypedBox, NewBoundsReplaceAValueOutsideThem) {
  CEditBox box;
  RunFieldHost([&](CFieldHost& host) { box.SubclassEdit(kField, &host, 3, 0, 9999, 0, "", ""); },
               [&](CHeadlessUser& user) {
                 user.Type(kField, "500");
                 // 500 lies above the new maximum, so the field is rewritten to 99 and the limit
                 // shrinks to two digits.
                 box.SetNewMax(99);
                 EXPECT_EQ(user.Text(kField), "99");
                 EXPECT_EQ(static_cast<int>(box.GetLimitText()), 2);
                 box.SetNewMin(50);
                 EXPECT_EQ(user.Text(kField), "99");
                 user.Type(kField, "7");
                 // The 7 just typed is below the new minimum of 10 and is raised to it.
                 box.SetNewMin(10);
                 EXPECT_EQ(user.Text(kField), "10");
                 user.Click(IDCANCEL);
               });
}

// Inherits the restoring of USTroop and adds a runner for BadPhoneNumber, which changes the texts
// it is given as well as judging them.
class PhoneEntry : public TypedBox {
protected:
  struct Outcome {
    bool bad;
    CString area, number, extension, label;
    UINT focus;
    std::vector<std::string> told;
  };

  // Runs BadPhoneNumber on the host's combo label with the texts given; the
  // label shows `label` ("" for none chosen).
  static Outcome Check(const char* label, const char* area, const char* number, const char* extension,
                       bool areaRequired) {
    // The three texts start as the typed ones and are passed by reference, so afterwards they hold
    // what BadPhoneNumber made of them.
    Outcome out{false, area, number, extension, "", 0, {}};
    CComboBox combo;
    RunFieldHost([&](CFieldHost& host) {
                   combo.SubclassDlgItem(CFieldHost::IDC_LABEL, &host);
                   for (const char* item : {"Home", "Work", "Cell"}) combo.AddString(item);
                   combo.SelectString(-1, label);
                   // SelectString matches by prefix, so an empty label needs this reset to leave
                   // nothing chosen.
                   if (!*label) combo.SetCurSel(-1);
                 },
                 [&](CHeadlessUser& user) {
                   // One test may call Check several times; without this, told would also hold the
                   // messages of earlier calls.
                   ClearMessageBoxes();
                   QueueMessageBoxAnswer(IDOK);
                   out.bad = BadPhoneNumber(combo, out.area, out.number, out.extension, areaRequired);
                   out.label = user.Selection(CFieldHost::IDC_LABEL);
                   out.focus = user.FocusId();
                   out.told = MessageBoxLines();
                   user.Click(IDCANCEL);
                 });
    return out;
  }
};

TEST_F(PhoneEntry, NoNumberIsNoErrorAndClearsTheRest) {
  // The number decides: when it is blank, a required area code is not asked for, the area and
  // extension are emptied and the label goes back to the first entry.
  Outcome o = Check("Work", " 555 ", "  ", "12", true);
  EXPECT_FALSE(o.bad);
  EXPECT_EQ(o.area, "");
  EXPECT_EQ(o.extension, "");
  EXPECT_EQ(o.label, "Home");
  EXPECT_TRUE(o.told.empty());
}

TEST_F(PhoneEntry, MessagesAndWhereTheFocusGoes) {
  USTroop = 1;
  Outcome o = Check("", "555", "5551234", "", false);
  EXPECT_TRUE(o.bad);
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Phone Label required"});
  EXPECT_EQ(o.focus, CFieldHost::IDC_LABEL);

  o = Check("Home", "", "5551234", "", true);
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Area Code required"});
  EXPECT_EQ(o.focus, CFieldHost::IDC_AREA);

  // A given area code is checked even when none is required. It is reduced to its digits before
  // the check fails, so the caller gets 55 back.
  o = Check("Home", "(55)", "5551234", "", false);
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Area code must be 3 digits"});
  EXPECT_EQ(o.area, "55");
  EXPECT_EQ(o.focus, CFieldHost::IDC_AREA);

  o = Check("Home", "555", "555123", "", false);
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Invalid Phone Number"});
  EXPECT_EQ(o.focus, CFieldHost::IDC_NUMBER);

  // Everything passes here and the texts are cleaned: brackets, blanks and the x go, and the
  // number gains its hyphen.
  o = Check("Cell", "(555)", " 5551234 ", "x 12", true);
  EXPECT_FALSE(o.bad);
  EXPECT_EQ(o.area, "555");
  EXPECT_EQ(o.number, "555-1234");
  EXPECT_EQ(o.extension, "12");
  EXPECT_TRUE(o.told.empty());
}

TEST_F(PhoneEntry, OutsideTheUnitedStates) {
  USTroop = 0;
  Outcome o = Check("Home", "", "5551234", "", true);
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Country Code required"});
  // Outside the United States a two-digit code passes, and the number is kept as typed. It has a
  // first group and seven digits after it; one digit more is refused below.
  o = Check("Home", "44", "20.794 6095", "", true);
  EXPECT_FALSE(o.bad);
  EXPECT_EQ(o.number, "20.794 6095");
  o = Check("Home", "44", "20 7946 0958", "", true);  // eight digits after the first group
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Invalid Phone Number"});
  o = Check("Home", "44", "2079460958", "", true);
  EXPECT_EQ(o.told, std::vector<std::string>{"Info: Invalid Phone Number"});
}

TEST_F(PhoneEntry, FixedLabelsNeedNoChoice) {
  USTroop = 1;
  CStatic label;
  // Starts as true so that false proves the check ran and passed.
  bool bad = true;
  CString area = "555", number = "5551234", extension;
  RunFieldHost([&](CFieldHost& host) { label.SubclassDlgItem(CFieldHost::IDC_FIXED_LABEL, &host); },
               [&](CHeadlessUser& user) {
                 bad = BadPhoneNumber(label, area, number, extension, true);
                 user.Click(IDCANCEL);
               });
  EXPECT_FALSE(bad);
  EXPECT_EQ(number, "555-1234");
}

}  // namespace
