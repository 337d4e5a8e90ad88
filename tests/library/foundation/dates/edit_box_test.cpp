/*
 * Checks CEditBox without a window: Display turns a stored number into text, GetValue turns text
 * into a number, and Validate and Format judge and normalise an entry. The kind number picks the
 * rules, and values with decimals are stored as scaled integers, so 1250 is $12.50 with two
 * decimals. Messages are tested through SetData followed by Valid. USTroop changes the phone and
 * zip rules, so tests that set it use the fixture that restores it. The free checks and the shared
 * formatters come last.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "library/foundation/edit_box.h"
#include "library/foundation/formatters.h"
#include "library/foundation/globals.h"
#include "tests/support/test_support.h"

namespace {

// Saves USTroop when the fixture is built, before the body runs, so that one test's country does
// not leak into the next.
class UnitCountry : public testing::Test {
protected:
  void TearDown() override { USTroop = saved_; }
  int saved_ = USTroop;
};

// In the rows below, a refused text comes back from Format as it was typed.
struct Row {
  const char* typed;
  bool ok;
  const char* shown;  // Format's result
};

void ExpectFormats(CEditBox& box, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    EXPECT_EQ(box.Validate(row.typed), row.ok) << "\"" << row.typed << "\"";
    EXPECT_EQ(box.Format(row.typed).str(), row.shown) << "\"" << row.typed << "\"";
  }
}

// The message Valid shows for a text, or "" when it passes.
std::string ValidMessage(CEditBox& box, const char* text, const char* field = "Field", bool required = false) {
  // Emptied here and again below, so a message from one call is not counted in the next.
  ClearMessageBoxes();
  QueueMessageBoxAnswer(IDOK);
  // The CString picks the text form of SetData, which also takes a number.
  box.SetData(CString(text));
  bool ok = box.Valid(field, required);
  std::vector<std::string> told = MessageBoxLines();
  ClearMessageBoxes();
  // Valid must fail exactly when it shows a message.
  EXPECT_EQ(ok, told.empty()) << text;
  return told.empty() ? "" : told[0];
}

TEST(EditBoxNumbers, DisplayOfStoredValues) {
  // The second argument says whether 0 is shown or left empty. The minus goes before the prefix,
  // and small values are padded, so 5 cents show as $0.05.
  EXPECT_EQ(CCash.Display(1250, true), "$12.50");
  EXPECT_EQ(CCash.Display(-1250, true), "-$12.50");
  EXPECT_EQ(CCash.Display(5, true), "$0.05");
  EXPECT_EQ(CCash.Display(0, true), "$0.00");
  EXPECT_EQ(CCash.Display(0, false), "");
  EXPECT_EQ(CDollars.Display(999999, true), "$999999");
  EXPECT_EQ(CNumber.Display(99999, true), "99999");
  EXPECT_EQ(CNumber.Display(0, true), "0");
  EXPECT_EQ(CAmount.Display(15, true), "1.5");
  EXPECT_EQ(CAmount.Display(10, true), "1.0");
  EXPECT_EQ(CEditBox(3, 0, 0, 1, "", " hrs").Display(25, true), "2.5 hrs");
}

TEST(EditBoxNumbers, MarkersShortenTheirDecimals) {
  // Negative stored values are characters: -88 shows as X, whose code is 88. From 100 up a marker
  // drops one decimal place, so 1234, or 123.4, shows as 123; trailing zero decimals go as well.
  struct Case {
    int stored;
    const char* shown;
  } cases[] = {{15, "1.5"}, {10, "1"}, {1234, "123"}, {99999, "9999"}, {995, "99.5"}, {-88, "X"}, {-48, "0"}};
  for (const Case& c : cases) EXPECT_EQ(CMarker.Display(c.stored, true), c.shown) << c.stored;
  EXPECT_EQ(CMarker.Display(0, true), "0");
  EXPECT_EQ(CMarker.Display(0, false), "");
  CEditBox hundredths(4, 0, 99999, 2, "", "");
  EXPECT_EQ(hundredths.Display(12345, true), "123.4");
  // 123.05 is first cut to 123.0 and then loses its zero, while 12.05, being below 100, keeps both
  // decimals.
  EXPECT_EQ(hundredths.Display(12305, true), "123");
  EXPECT_EQ(hundredths.Display(1205, true), "12.05");
}

TEST(EditBoxNumbers, ValuesOfTypedText) {
  // Extra decimals are cut, not rounded, so 12.345 gives 1234, and points after the first are
  // skipped. For a marker a lone 0 is the character, -48, but 0.0 is the number 0, and -5 gives
  // -45, the negated code of its minus sign.
  struct Case {
    const CEditBox* box;
    const char* typed;
    int value;
  } cases[] = {
      {&CCash, "", 0},           {&CCash, "12", 1200},         {&CCash, "12.5", 1250},
      {&CCash, "12.345", 1234},  {&CCash, "$1,234.56", 123456}, {&CCash, "-$12.50", -1250},
      {&CCash, " -3", -300},     {&CCash, "1.2.3", 123},       {&CNumber, "12.7", 12},
      {&CAmount, "1.5", 15},     {&CMarker, "1.5", 15},        {&CMarker, "X", -88},
      {&CMarker, " x ", -120},   {&CMarker, "0", -48},         {&CMarker, "0.0", 0},
      {&CMarker, "-5", -45},     {&CNumber, "99999999999999", INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(c.box->GetValue(c.typed), c.value) << c.typed;
  // The byte must be read as unsigned: as a signed char, 0xE9 is -23 and would turn into the
  // positive number 23.
  EXPECT_EQ(CMarker.GetValue("\xE9"), -0xE9);

  // Many decimals scale large whole numbers without overflowing.
  for (int decimals : {8, 9}) {
    const CEditBox fine(CEditBox::kNumber, 0, INT_MAX, decimals, "", "");
    // Scaled by 10 to the 8th or 9th, this value would pass even 64 bits, so it has to be capped
    // at INT_MAX.
    EXPECT_EQ(fine.GetValue("99999999999999"), INT_MAX) << decimals;
    EXPECT_EQ(fine.GetValue("0.5"), 5 * (decimals == 8 ? 10000000 : 100000000)) << decimals;
  }
}

TEST(EditBoxNumbers, ValidateShowsTheNormalForm) {
  CEditBox cash(3, 0, 9999999, 2, "$", "");
  // An empty number stays empty, so that a required one can be named.
  ExpectFormats(cash, {{"12.5", true, "$12.50"}, {"", true, ""}, {" ", true, ""}, {"abc", true, "$0.00"}});
  CEditBox marker(4, 0, 99999, 1, "", "");
  ExpectFormats(marker, {{"1.50", true, "1.5"}, {"X", true, "X"}, {"", true, ""}, {"XY", false, "XY"}});
  CEditBox unknown(9, 0, 0, 0, "", "");
  ExpectFormats(unknown, {{"12", false, "12"}});
}

TEST(EditBoxNumbers, RangeMessages) {
  CEditBox hours(3, 60, 80, 1, "", "");
  EXPECT_EQ(ValidMessage(hours, "8.1", "Hours"), "Info: Hours must be between 6.0 and 8.0");
  EXPECT_EQ(ValidMessage(hours, "5.9", ""), "Info: Value must be between 6.0 and 8.0");
  EXPECT_EQ(ValidMessage(hours, "7.5"), "");
  EXPECT_EQ(ValidMessage(hours, "8.0"), "");
  // With both bounds 0 there is no range check.
  CEditBox anything(3, 0, 0, 0, "", "");
  EXPECT_EQ(ValidMessage(anything, "123456789"), "");
  CEditBox count(3, 0, 250, 0, "", "");
  EXPECT_EQ(ValidMessage(count, "251", "Count"), "Info: Count must be between 0 and 250");
  EXPECT_EQ(ValidMessage(count, "", "Count", true), "Info: Count required");
  EXPECT_EQ(ValidMessage(count, "  ", "Count", true), "Info: Count required");
}

TEST(EditBoxNumbers, MarkerMessages) {
  CEditBox marker(4, 0, 99999, 1, "", "");
  EXPECT_EQ(ValidMessage(marker, "XY", "Credit"), "Info: Only single characters may be used for attendance markers");
  EXPECT_EQ(ValidMessage(marker, " X ", "Credit"), "");
  // 0 is read as a character, so its negative value is not held against the minimum of 0.
  EXPECT_EQ(ValidMessage(marker, "0", "Credit"), "");
  // 10000 is stored as 100000, above 99999. The message shows the bound as 9999, not 9999.9,
  // because markers drop a decimal from 100 up.
  EXPECT_EQ(ValidMessage(marker, "10000", "Credit"), "Info: Credit must be between 0 and 9999");
  EXPECT_EQ(ValidMessage(marker, "9999.9", "Credit"), "");
}

TEST(EditBoxNumbers, SetDataShowsZeroButForMarkers) {
  CEditBox cash(3, 0, 9999999, 2, "$", "");
  cash.SetData(0);
  EXPECT_EQ(ValidMessage(cash, "$0.00"), "");
  CEditBox marker(4, 0, 99999, 1, "", "");
  EXPECT_EQ(marker.Format(""), "");
}

TEST_F(UnitCountry, PhoneNumbers) {
  // Built before USTroop is set: the country is looked up at each check, not kept from
  // construction.
  CEditBox phone(0);
  USTroop = 1;
  // Hyphens are dropped and the seven digits regrouped, so 55-51-234 becomes 555-1234; points and
  // blanks are left as typed.
  ExpectFormats(phone, {
                           {"", true, ""},
                           {"5551234", true, "555-1234"},
                           {"555.1234", true, "555.1234"},
                           {"555 1234", true, "555 1234"},
                           {"55-51-234", true, "555-1234"},
                           {"555123", false, "555123"},
                           {"55512345", false, "55512345"},
                       });
  EXPECT_EQ(ValidMessage(phone, "555123"), "Info: Invalid phone number.");
  USTroop = 0;
  // The same seven digits now fail, since a separator after the first group is needed.
  ExpectFormats(phone, {
                           {"5551234", false, "5551234"},
                           {"12 345 678", true, "12 345 678"},
                           {"12/345.678", true, "12/345.678"},
                           {"12 345-67", true, "12 345-67"},
                           {"123456 12", false, "123456 12"},
                           {"12-34567890", false, "12-34567890"},
                           {"12-3a", false, "12-3a"},
                       });
}

TEST_F(UnitCountry, SocialSecurityAndZip) {
  CEditBox ssan(1), zip(2);
  // Anything but digits is dropped first, so n/a counts as empty and passes.
  ExpectFormats(ssan, {{"123456789", true, "123-45-6789"},
                       {"123 45 6789", true, "123-45-6789"},
                       {"12345678", false, "12345678"},
                       {"", true, ""},
                       {"n/a", true, ""}});
  EXPECT_EQ(ValidMessage(ssan, "12345678"), "Info: Invalid Social Security Number.");
  USTroop = 1;
  ExpectFormats(zip, {{"123456789", true, "12345-6789"}, {"12345", true, "12345"}, {"123456", false, "123456"}});
  EXPECT_EQ(ValidMessage(zip, "123456"), "Info: Invalid Zip Code");
  USTroop = 0;
  // No digit rules apply here; the text is only cut to nine characters.
  ExpectFormats(zip, {{"SW1A 1AA99", true, "SW1A 1AA9"}});
}

TEST(EditBoxTimes, TypedTimes) {
  CEditBox time(5);
  // Without a or p the hour decides: 7 is taken as evening, 9 and 10 as morning and 12 as noon.
  // 1930 is read as a 24-hour time, and 2530 and 7:75 fail for their hour and minutes.
  ExpectFormats(time, {
                          {"12", true, "12:00 PM"},
                          {"0030", true, "12:30 PM"},
                          {"2530", false, "2530"},
                          {"730", true, "7:30 PM"},
                          {"7:30", true, "7:30 PM"},
                          {"9:15", true, "9:15 AM"},
                          {"1930", true, "7:30 PM"},
                          {"8a", true, "8:00 AM"},
                          {"9:15p", true, "9:15 PM"},
                          {"10", true, "10:00 AM"},
                          {"12:00 am", true, "12:00 AM"},
                          {"7:75", false, "7:75"},
                          {"", true, ""},
                      });
  EXPECT_EQ(ValidMessage(time, "2530"), "Info: Invalid Time");
}

TEST_F(UnitCountry, FreeChecks) {
  USTroop = 1;
  // An entirely empty phone passes, but a number needs a three-digit area code, and an extension
  // may hold digits only.
  EXPECT_TRUE(ValidPhone("", "", ""));
  EXPECT_FALSE(ValidPhone("", "5551234", ""));
  EXPECT_FALSE(ValidPhone("55", "5551234", ""));
  EXPECT_TRUE(ValidPhone("555", "5551234", "12"));
  EXPECT_FALSE(ValidPhone("555", "5551234", "1a"));
  EXPECT_FALSE(ValidPhone("5a5", "5551234", ""));
  USTroop = 0;
  EXPECT_TRUE(ValidPhone("55", "555 1234", ""));
  EXPECT_TRUE(ValidSSAN("123-45-6789"));
  EXPECT_FALSE(ValidSSAN("1234"));
  EXPECT_TRUE(ValidZip("anything at all"));
  EXPECT_TRUE(ValidTime("7:30"));
  EXPECT_FALSE(ValidTime("13:60"));
}

TEST(SharedFormatters, DateAndNumbers) {
  for (const char* entry : {"X", "C", "W", "N", "O", "*"}) {
    EXPECT_TRUE(CDate.Validate(entry)) << entry;
    EXPECT_FALSE(CDate.GetDate().IsEmpty()) << entry;
  }
  EXPECT_EQ(CDate.Display("20240305", false, 1), "03/05/2024");
  for (int v : {0, 1, 42, 99999}) EXPECT_EQ(CNumber.Display(v, true).str(), std::to_string(v));
  EXPECT_EQ(CCash.Display(1250, false), "$12.50");
  // Showing a value and reading it back must give the same number.
  EXPECT_EQ(CCash.GetValue(CCash.Display(1250, true)), 1250);
  EXPECT_EQ(CDollars.GetValue("$1,500"), 1500);
}

}  // namespace
