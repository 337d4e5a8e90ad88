/*
 * Checks the functions that turn member records into printed text: names, phone numbers, address
 * blocks, phone blocks and vehicle rows, plus the masking of a private field. Small builders make
 * zeroed records from literals, and the tests compare whole strings, down to tabs and trailing
 * blanks. The name and phone formatters also read global settings, which the tests change between
 * rows. The block formatters write into fixed-width line arrays and report how many lines they
 * filled.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "library/zel.h"
#include "tests/library/foundation/utilities/settings_guard.h"

namespace {

// N comes from the field itself, so snprintf cuts a text that is too long and still ends it with a
// zero.
template <size_t N>
void Set(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

FULL_NAME Name(const char* title, const char* first, const char* initial, const char* last, const char* suffix,
               const char* nickname) {
  FULL_NAME n = {};
  Set(n.Title, title), Set(n.First, first), Set(n.Initial, initial), Set(n.Last, last);
  Set(n.Suffix, suffix), Set(n.Nickname, nickname);
  return n;
}

PHONE_NUMBER Phone(int16_t type, const char* area, const char* number, const char* extension) {
  PHONE_NUMBER p = {};
  p.Type = type;
  Set(p.AreaCode, area), Set(p.Number, number), Set(p.Extension, extension);
  return p;
}

class RecordFormatters : public testing::Test {
protected:
  void SetUp() override { LoadSystemLists(); }
  // The framework builds a new fixture object for each test, so each test has its own guard, alive
  // before SetUp and until after TearDown.
  SettingsGuard guard_;
};

TEST_F(RecordFormatters, BuildFullName) {
  FULL_NAME jack = Name("Mr.", "John", "Q", "Smith", "Jr.", "Jack");
  FULL_NAME plain = Name("Dr.", "John", "", "Smith", "", "");
  struct Row { const FULL_NAME* name; int formalSetting; bool lastFirst, formal; const char* text; };
  // The formal form uses the first name, with title, initial and suffix; the informal one prefers
  // the nickname. Either the argument or the global setting can ask for the formal form. In
  // last-first order a blank follows the first name and the initial, so "Smith, John " ends in
  // one.
  const Row rows[] = {
      {&jack, 0, false, false, "Jack Smith"},
      {&jack, 0, true, false, "Smith, Jack"},
      {&jack, 0, false, true, "Mr. John Q Smith Jr."},
      {&jack, 0, true, true, "Smith Jr., Mr. John Q "},
      {&jack, 1, false, false, "Mr. John Q Smith Jr."},
      {&plain, 0, false, false, "John Smith"},
      {&plain, 0, true, false, "Smith, John "},
      {&plain, 0, true, true, "Smith, Dr. John "},
      {&plain, 0, false, true, "Dr. John Smith"},
  };
  for (const Row& r : rows) {
    FormalNameOnReports = r.formalSetting;
    EXPECT_EQ(BuildFullName(*r.name, r.lastFirst, r.formal), r.text) << r.text;
  }
  FULL_NAME informalInitial = Name("Mr.", "John", "Q", "Smith", "Jr.", "");
  FormalNameOnReports = 0;
  // Without a nickname the first name steps in, while title, initial and suffix are still left
  // out.
  EXPECT_EQ(BuildFullName(informalInitial, false, false), "John Smith");
}

TEST_F(RecordFormatters, BuildPhone) {
  struct Row {
    int includeArea;
    const char* defaultArea;
    PHONE_NUMBER phone;
    bool longLabel;
    int mask;
    const char* text;
  };
  // The area code appears only when the setting asks for it: the phone's own comes first, then the
  // default, and with neither there are no brackets. An empty number leaves just the label,
  // without area code or extension. Masking puts one asterisk for each character of the number,
  // eight for "555-1234", but the extension stays readable.
  const Row rows[] = {
      {0, "", Phone(0, "", "555-1234", ""), true, 0, "555-1234"},
      {0, "", Phone(7, "", "555-1234", ""), true, 0, "Home Phone:\t555-1234"},
      {0, "", Phone(7, "", "555-1234", ""), false, 0, "(H)\t555-1234"},
      {0, "", Phone(3, "", "555-1234", "12"), false, 0, "(C)\t555-1234 x12"},
      {1, "", Phone(0, "816", "555-1234", ""), true, 0, "(816) 555-1234"},
      {1, "913", Phone(0, "", "555-1234", ""), true, 0, "(913) 555-1234"},
      {1, "", Phone(0, "", "555-1234", ""), true, 0, "555-1234"},
      {0, "913", Phone(0, "816", "555-1234", ""), true, 0, "555-1234"},
      {0, "", Phone(1, "", "555-1234", "9"), true, 1, "Work Phone:\t******** x9"},
      {0, "", Phone(2, "", "", ""), true, 0, "Fax:\t"},
      {1, "913", Phone(2, "", "", "5"), true, 0, "Fax:\t"},
      {0, "", Phone(0, "", "", ""), true, 0, ""},
      {0, "", Phone(9, "", "555-1234", ""), true, 0, "555-1234"},  // a type beyond the table
      {0, "", Phone(-1, "", "555-1234", ""), false, 0, "555-1234"},
  };
  for (const Row& r : rows) {
    IncludeAreaCode = r.includeArea;
    DefaultAreaCode = r.defaultArea;
    EXPECT_EQ(BuildPhone(r.phone, r.longLabel, r.mask), r.text) << r.text;
  }
}

std::vector<std::string> Lines(const char (*lines)[60], int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i)
    out.emplace_back(lines[i]);
  return out;
}

TEST_F(RecordFormatters, PackAddress) {
  ADDRESS home = {};
  Set(home.Line1, "12 Oak St"), Set(home.City, "Springfield"), Set(home.State, "IL"), Set(home.Zip, "62701");
  ADDRESS mailing = {};
  char lines[5][60];

  // Filled with text so that the empty strings expected after the last used line prove that the
  // unused lines were cleared.
  std::memset(lines, 'x', sizeof lines);
  EXPECT_EQ(PackAddress(1, lines, home, "", "  "), 2);
  EXPECT_EQ(Lines(lines, 5), (std::vector<std::string>{"12 Oak St", "Springfield IL 62701", "", "", ""}));

  Set(home.Line2, "  ");
  // With 0 as first argument the address is left out and the e-mail addresses move up to the first
  // line.
  EXPECT_EQ(PackAddress(0, lines, home, "a@b.com", "c@d.org"), 2);
  EXPECT_EQ(Lines(lines, 3), (std::vector<std::string>{"a@b.com", "c@d.org", ""}));

  Set(home.Line2, "Apt 4");
  EXPECT_EQ(PackAddress(1, lines, home, "a@b.com", "c@d.org"), 5);
  EXPECT_EQ(Lines(lines, 5), (std::vector<std::string>{"12 Oak St", "Apt 4", "Springfield IL 62701", "a@b.com",
                                                        "c@d.org"}));

  // The mailing address is used when it has a street line, even only line 2.
  EXPECT_EQ(PackAddress(1, lines, home, mailing, "", ""), 3);
  EXPECT_EQ(lines[0], std::string("12 Oak St"));
  // The city line always has its two separating blanks, so an empty zip leaves one at the end:
  // "Peoria IL ".
  Set(mailing.Line2, "PO Box 9"), Set(mailing.City, "Peoria"), Set(mailing.State, "IL");
  EXPECT_EQ(PackAddress(1, lines, home, mailing, "", ""), 2);
  EXPECT_EQ(Lines(lines, 2), (std::vector<std::string>{"PO Box 9", "Peoria IL "}));
  // An address with nothing in it still counts as one line, made of the two separating blanks.
  EXPECT_EQ(PackAddress(1, lines, ADDRESS{}, "", ""), 1);
  EXPECT_EQ(lines[0], std::string("  "));
}

TEST_F(RecordFormatters, PackPhone) {
  char lines[6][60];
  // The second phone has neither type nor number and gives no line, so the third moves up. The
  // fourth has a type but no number and keeps its label.
  PHONE_NUMBER phones[4] = {Phone(7, "", "555-1234", ""), Phone(0, "", "", ""), Phone(3, "", "555-9999", ""),
                            Phone(1, "", "", "")};
  std::memset(lines, 'x', sizeof lines);
  EXPECT_EQ(PackPhone(1, lines, phones, 4, 0, false, "a@b.com", " "), 4);
  EXPECT_EQ(Lines(lines, 6),
            (std::vector<std::string>{"(H)\t555-1234", "(C)\t555-9999", "(W)\t", "\ta@b.com", "", ""}));

  EXPECT_EQ(PackPhone(0, lines, phones, 4, 0, false, "a@b.com", "c@d.org"), 2);
  EXPECT_EQ(Lines(lines, 3), (std::vector<std::string>{"\ta@b.com", "\tc@d.org", ""}));

  PHONE_NUMBER blank[2] = {Phone(7, "", "", ""), Phone(3, "", "", "")};
  // The result counts the two labelled lines only. The placeholders fill the other four rows but
  // are not part of the count.
  EXPECT_EQ(PackPhone(1, lines, blank, 2, 0, true, "", ""), 2);
  const std::string placeholder = "__________:\t(___) ________";
  EXPECT_EQ(Lines(lines, 6), (std::vector<std::string>{"Home Phone:\t", "Cellular:\t", placeholder, placeholder,
                                                        placeholder, placeholder}));
}

TEST_F(RecordFormatters, BuildVehicle) {
  char lines[3][600] = {};
  int32_t codes[3][200];
  // A non-zero pattern, so that the zeros checked later must have been written by BuildVehicle, up
  // to the last element of the row.
  std::memset(codes, 0x55, sizeof codes);
  int count = 0;

  VEHICLE car = {};
  car.SeatBelts = 5, car.TrailerHitch = 1;
  Set(car.Year, "05"), Set(car.Make, "Ford"), Set(car.Model, "Taurus"), Set(car.License, "ABC123");
  Set(car.PerPerson, "100"), Set(car.PerAccident, "300"), Set(car.Property, "50");
  // The count goes in by reference: each call writes the row at that index and then moves it on by
  // one.
  BuildVehicle(lines, codes, count, &car);
  VEHICLE van = car;
  // Zero seat belts and no hitch print as empty columns. The tabs stay, so the later columns keep
  // their places.
  van.SeatBelts = 0, van.TrailerHitch = 0;
  BuildVehicle(lines, codes, count, &van);
  VEHICLE none = {};
  // Seat belts alone do not make a vehicle: the row comes out as the blank form to be filled in by
  // hand.
  none.SeatBelts = 4;
  BuildVehicle(lines, codes, count, &none);

  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::string(lines[0]), "  05  Ford  Taurus\t5\tABC123\tYes\t100\t300\t50");
  EXPECT_EQ(std::string(lines[1]), "  05  Ford  Taurus\t\tABC123\t\t100\t300\t50");
  const std::string blankRow =
      "  _________________________\t______\t__________\tY / N\t__________\t__________\t__________\t__________";
  EXPECT_EQ(std::string(lines[2]), blankRow);
  const std::vector<int32_t> columns = {20027, 20009, 20011, 20007, 20012, 20014, 20009, 0, 0};
  EXPECT_EQ(std::vector<int32_t>(codes[1], codes[1] + 9), columns);
  EXPECT_EQ(codes[2][199], 0);

  // The assignment yields count itself, so the function starts again at row 0 and can still raise
  // it to 1. A null vehicle gives the same blank form as an empty one.
  BuildVehicle(lines, codes, count = 0, nullptr);
  EXPECT_EQ(std::string(lines[0]), blankRow);
  EXPECT_EQ(count, 1);
}

TEST(ProtectField, AsterisksUpToFortyNine) {
  EXPECT_EQ(ProtectField(""), "");
  EXPECT_EQ(ProtectField("123-45-6789"), "***********");
  // Sixty characters give 49 asterisks, so the length of the result shows the true length only
  // below that limit.
  EXPECT_EQ(ProtectField(CString('9', 60)).GetLength(), 49);
}

}  // namespace
