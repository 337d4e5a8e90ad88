/*
 * Checks the functions that take typed text apart or tidy it: field splitting, addresses, phone
 * numbers, e-mail addresses, zip codes and skill searches. Most tests walk a table of rows, each
 * pairing an input with the exact output. Several parsers depend on the globals USTroop and
 * DefaultAreaCode, so those tests set them anew for each row, under a SettingsGuard. Output
 * buffers often start with old text, which shows whether a parser overwrites, clears or keeps what
 * was there.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "library/zel.h"
#include "tests/library/foundation/utilities/settings_guard.h"

namespace {

using Fields = std::vector<std::string>;

// One case for both splitters. The size counts the closing zero, so a size of 4 leaves room for
// three characters: "abcdef" becomes "abc". Fields beyond maxFields are dropped, as "c" is from
// "a,b,c" with a limit of 2.
struct SplitRow {
  const char* text;
  const char* delimiters;
  int maxFields;
  int size;
  bool keepEmpty;
  Fields fields;
};

// keepEmpty does more than keep empty fields: it also strips trailing blanks, so "b  " becomes "b"
// and a field of blanks becomes empty. Leading blanks stay in both modes.
const SplitRow kSplitRows[] = {
    {"a,,b", ",", 10, 10, false, {"a", "b"}},
    {"a,,b", ",", 10, 10, true, {"a", "", "b"}},
    {"", ",", 10, 10, false, {}},
    {"", ",", 10, 10, true, {""}},
    {"a,", ",", 10, 10, true, {"a", ""}},
    {"a,", ",", 10, 10, false, {"a"}},
    {",a", ",", 10, 10, true, {"", "a"}},
    {"abcdef,gh", ",", 10, 4, false, {"abc", "gh"}},  // the rest of a long field is skipped
    {"a ,b  ,  ", ",", 10, 10, true, {"a", "b", ""}},
    {"a ,b  ", ",", 10, 10, false, {"a ", "b  "}},
    {" a", ",", 10, 10, true, {" a"}},
    {"a,b,c", ",", 2, 10, false, {"a", "b"}},
    {"a b.c", " .", 10, 10, false, {"a", "b", "c"}},
    {"a\tb", "\t", 10, 10, true, {"a", "b"}},
};

TEST(ParseString, SplitsIntoZeroedFixedFields) {
  for (const SplitRow& r : kSplitRows) {
    char table[12][10];
    // Filled with a non-zero byte so that the check of the unused fields can tell cleared memory
    // from untouched memory.
    std::memset(table, 'x', sizeof table);
    int n = ParseString(r.maxFields, r.size, r.text, table, r.delimiters, r.keepEmpty);
    ASSERT_EQ(n, static_cast<int>(r.fields.size())) << '"' << r.text << '"';
    // ParseString lays its fields r.size bytes apart, whatever the declared row width is. With
    // size 4 the second field starts at byte 4, not at byte 10, so the table is read through a
    // flat pointer.
    const char* bytes = &table[0][0];
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(std::string(bytes + i * r.size), r.fields[static_cast<size_t>(i)]) << r.text;
    // The whole table is cleared, whatever was in it.
    for (int i = n; i < r.maxFields; ++i)
      EXPECT_EQ(std::string(bytes + i * r.size, static_cast<size_t>(r.size)),
                std::string(static_cast<size_t>(r.size), '\0'));
  }
}

TEST(ParseCString, SplitsLikeParseStringAppendingToTheFields) {
  for (const SplitRow& r : kSplitRows) {
    // Fresh, empty strings for each row: the parser appends, so text left from an earlier row
    // would end up in front of the new field.
    CString fields[12];
    int n = ParseCString(r.maxFields, r.size, r.text, fields, r.delimiters, r.keepEmpty);
    ASSERT_EQ(n, static_cast<int>(r.fields.size())) << '"' << r.text << '"';
    for (int i = 0; i < n; ++i)
      EXPECT_EQ(fields[i].str(), r.fields[static_cast<size_t>(i)]) << r.text;
  }
  CString fields[2] = {"x", "y"};
  // "a" is added to the "x" already there. The second string has no field to receive and keeps its
  // "y", unlike the table of ParseString, which is cleared.
  EXPECT_EQ(ParseCString(2, 10, "a", fields, ",", false), 1);
  EXPECT_EQ(fields[0], "xa");
  EXPECT_EQ(fields[1], "y");
}

TEST(ParseAddress, FindsCityStateAndZip) {
  struct Row { int usTroop; const char* text; const char* city; const char* state; const char* zip; bool ok; };
  // With USTroop set, a nine-digit zip gets its hyphen after the fifth digit, and a last part that
  // is neither a zip nor a state, such as "1234", fails the whole parse. With USTroop 0 the text
  // after the state is the postal code, inner blank included, cut to nine characters.
  const Row rows[] = {
      {1, "Springfield, IL 62701", "Springfield", "IL", "62701", true},
      {1, "Springfield 62701", "", "", "", false},
      {1, "IL 62701", "", "", "", false},  // the first field is never the state
      {1, "St. Louis, MO 63101-1234", "St Louis", "MO", "63101-1234", true},
      {1, "Kansas City MO 641051234", "Kansas City", "MO", "64105-1234", true},
      {1, "Springfield\til\t62701", "Springfield", "il", "62701", true},
      {1, "Springfield IL", "Springfield", "IL", "", true},
      {1, "Springfield IL 1234", "", "", "", false},
      {1, "Rancho Santa Margarita, CA 92688", "Rancho Santa Margar", "CA", "92688", true},
      {1, "Fort Worth, TX 76101 US", "Fort Worth TX 76101", "US", "", true},  // searched from the end
      {0, "Toronto ON M5V 3L9", "Toronto", "ON", "M5V 3L9", true},
      {0, "London UK SW1A 1AA", "London", "UK", "SW1A 1AA", true},
      {0, "Town AB 123456789012", "Town", "AB", "123456789", true},
      {0, "Somewhere", "", "", "", false},
  };
  for (const Row& r : rows) {
    SettingsGuard guard;
    USTroop = r.usTroop;
    // The sizes set the limits: city holds 19 characters and a zero, so "Rancho Santa Margarita"
    // ends at "Margar". The old contents must be gone even when the parse fails.
    char city[20] = "old", state[3] = "zz", zip[11] = "old";
    CString rest = ParseAddress(r.text, city, state, zip);
    // Success returns an empty string. Failure hands back the input unchanged and empties all
    // three buffers.
    EXPECT_EQ(rest, r.ok ? "" : r.text) << r.text;
    EXPECT_STREQ(city, r.city) << r.text;
    EXPECT_STREQ(state, r.state) << r.text;
    EXPECT_STREQ(zip, r.zip) << r.text;
  }
}

TEST(ParseAreaCode, SplitsAreaCodeFromNumber) {
  struct Row { const char* phone; const char* areaBefore; const char* area; const char* number; };
  // The area code is cut to four characters and the number to thirteen, to fit the buffers below.
  // In "12345 123456789 12345" the joined number "123456789-12345" therefore ends after "123".
  const Row rows[] = {
      {"(555) 123-4567", "", "555", "123-4567"},
      {"555.123.4567", "913", "555", "123-4567"},
      {"123-4567", "", "816", "123-4567"},         // the default area code
      {"123-4567", "913", "913", "123-4567"},      // an area code already there stays
      {"1 800 555 1212", "", "1", "800-555"},      // at most three parts
      {"12345 123456789 12345", "", "1234", "123456789-123"},
      {"5551234567890123", "", "816", "5551234567890"},
  };
  for (const Row& r : rows) {
    SettingsGuard guard;
    DefaultAreaCode = "816";
    char area[5], number[14] = "old";
    // The area code is input as well as output: the default of 816 is used only when the text has
    // none and this buffer is empty.
    std::strcpy(area, r.areaBefore);
    ParseAreaCode(r.phone, area, number);
    EXPECT_STREQ(area, r.area) << r.phone;
    EXPECT_STREQ(number, r.number) << r.phone;
  }
}

struct PhoneRow {
  const char* text;
  const char* area;
  const char* number;
  const char* extension;
};

// Runs each row on a record that already has a type and the area code 913. A row that expects 913
// thus shows that the parser found no area code and left the old one alone. The type must survive
// every parse, and 816 must not replace an area code that is already there.
void ExpectParsedPhones(int usTroop, const std::vector<PhoneRow>& rows) {
  for (const PhoneRow& r : rows) {
    SettingsGuard guard;
    USTroop = usTroop;
    DefaultAreaCode = "816";
    PHONE_NUMBER phone = {};
    phone.Type = 5;
    std::strcpy(phone.AreaCode, "913");
    ParsePhone(r.text, phone);
    EXPECT_EQ(phone.Type, 5) << r.text;
    EXPECT_STREQ(phone.AreaCode, r.area) << r.text;
    EXPECT_STREQ(phone.Number, r.number) << r.text;
    EXPECT_STREQ(phone.Extension, r.extension) << r.text;
  }
}

TEST(ParsePhone, UnitedStatesFormats) {
  // A run of digits is cut as 3, 3-4 and the rest as extension, at most five digits long.
  // "1-800-555-1212-99999" has too many separators to follow, so its digits are cut the same way:
  // 180, 055-5121, then 299999 shortened to 29999.
  ExpectParsedPhones(1, {
      {"(555) 123-4567 x12", "555", "123-4567", "12"},
      {"123.4567", "913", "123-4567", ""},  // one separator only: the joiner is "-"
      {"12345678901", "123", "456-7890", "1"},
      {"555.123.4567", "555", "123.4567", ""},
      {"1234567", "913", "123-4567", ""},
      {"12345", "913", "12345", ""},
      {"", "913", "", ""},
      {"555-1234 X1234567", "913", "555 1234", "12345"},  // the blank before "X" is the second separator
      {"1-800-555-1212-99999", "180", "055-5121", "29999"},
      {"555 123 4567 ext. 89", "555", "123 4567", "89"},  // "x" splits "ext."
      {"(555) 123-456", "555", "123-456", ""},
  });
}

TEST(ParsePhone, OtherFormats) {
  // Here digits are not regrouped: "79460958" stays in one piece and keeps the old area code. The
  // number is cut at thirteen characters, blanks and separators included, which is why "1 2 3 4 5
  // 6 7" loses its 8 and 9.
  ExpectParsedPhones(0, {
      {"020 7946 0958", "020", "7946 0958", ""},
      {"+44 (20) 7946-0958", "44", "20 7946-0958", ""},
      {"(030)1234(5678)", "030", "1234-5678", ""},
      {"7946-0958", "913", "7946-0958", ""},
      {"ab12/34", "913", "12/34", ""},
      {"79460958", "913", "79460958", ""},
      {"12345678901234", "913", "1234567890123", ""},
      {"44 1 2 3 4 5 6 7 8 9", "44", "1 2 3 4 5 6 7", ""},
      {"0123 456 x 77", "913", "0123 456", "77"},
  });
}

TEST(ValidateEmail, CorrectsAndChecksTheAddress) {
  struct Row { const char* address; bool valid; const char* corrected; };
  // Commas turn into dots, blanks go, and a doubled "@" or dot loses one character. That happens
  // in a single pass, so three dots still leave two. Validity then asks for a dot after the "@";
  // nothing is required before it, as "@example.com" shows.
  const Row rows[] = {
      {"", false, ""},
      {"john@example.com", true, "john@example.com"},
      {"john@example,com", true, "john@example.com"},
      {"john @ example . com", true, "john@example.com"},
      {"john@@example.com", true, "john@example.com"},
      {"john@example..com", true, "john@example.com"},
      {"john@example...com", true, "john@example..com"},
      {"john@example", false, "john@example"},
      {"john@", false, "john@"},
      {"john.example.com", false, "john.example.com"},
      {"@example.com", true, "@example.com"},
      {"john@.com", true, "john@.com"},
      {"a@b@c.com", false, "a@b@c.com"},  // only the text between the two "@" counts
      {"a@b.c@d", true, "a@b.c@d"},
      {"   ", false, ""},
  };
  for (const Row& r : rows) {
    // A writable copy is needed because the address is corrected in place, also when it is found
    // invalid.
    char buffer[64];
    std::strcpy(buffer, r.address);
    EXPECT_EQ(ValidateEmail(buffer), r.valid) << '"' << r.address << '"';
    EXPECT_STREQ(buffer, r.corrected) << '"' << r.address << '"';
  }
}

TEST(CheckZip, NormalisesOrRefuses) {
  struct Row { int usTroop; const char* zip; bool ok; const char* result; };
  // A refused zip stays as it was typed. Text without any digits, such as "abc", is accepted for a
  // US troop but comes back empty. Otherwise the text is kept up to nine characters.
  const Row rows[] = {
      {1, "62701", true, "62701"},          {1, "62701-1234", true, "62701-1234"},
      {1, "627011234", true, "62701-1234"}, {1, " 62701 ", true, "62701"},
      {1, "", true, ""},                    {1, "abc", true, ""},
      {1, "6270", false, "6270"},           {1, "1234567", false, "1234567"},
      {0, "M5V 3L9", true, "M5V 3L9"},      {0, "1234567890AB", true, "123456789"},
  };
  for (const Row& r : rows) {
    SettingsGuard guard;
    USTroop = r.usTroop;
    CString zip = r.zip;
    EXPECT_EQ(CheckZip(zip), r.ok) << r.zip;
    EXPECT_EQ(zip, r.result) << r.zip;
  }
}

TEST(CheckSkill, WantedSkillsBeginMemberSkills) {
  const char skills[4][15] = {"Canoeing", "First Aid", "Rock Climbing", ""};
  struct Row { int matchAny; const char* s1; const char* s2; const char* s3; bool result; };
  // With matchAny 0 each wanted entry that is not blank must begin some skill of the member, with
  // 1 a single hit is enough. Case and surrounding blanks do not matter. The match runs one way
  // only: "Canoe" finds "Canoeing", but "Canoeing Expert" is longer than the skill and finds
  // nothing.
  const Row rows[] = {
      {0, "", "", "", true},
      {1, "canoe", "", "", true},
      {0, "Canoe", "ROCK", "", true},
      {0, "Canoe", "Swim", "", false},
      {1, "Canoe", "Swim", "", true},
      {1, "  first  ", "", "", true},
      {1, "aid", "", "", false},
      {1, "   ", "", "", true},  // a blank entry asks for nothing
      {1, "Canoeing Expert", "", "", false},
      {0, "", "", "Rock", true},
  };
  for (const Row& r : rows)
    EXPECT_EQ(CheckSkill(skills, r.matchAny, r.s1, r.s2, r.s3, ""), r.result) << r.s1 << "|" << r.s2;

  char pocSkills[20][30] = {};
  std::strcpy(pocSkills[0], "Accounting");
  // Uses the last of the twenty slots, so a search that stops early would miss it. The text has 29
  // characters and fills its slot up to the closing zero.
  std::strcpy(pocSkills[19], "Wilderness First Aid Instruct");
  EXPECT_TRUE(CheckPOCSkill(pocSkills, 0, "account", "wilderness first", "", "", ""));
  EXPECT_FALSE(CheckPOCSkill(pocSkills, 0, "account", "Cooking", "", "", ""));
  EXPECT_TRUE(CheckPOCSkill(pocSkills, 1, "", "", "", "Cooking", " wilderness "));
  // Blank entries are ignored, not counted as hits: one real entry that fails makes the result
  // false even when any match would do.
  EXPECT_FALSE(CheckPOCSkill(pocSkills, 1, "", "", "", "", "Cooking"));
  EXPECT_TRUE(CheckPOCSkill(pocSkills, 1, "", "", "", "", ""));
}

}  // namespace
