// The column conversions of the delimited import and the field numbers the
// import reads, which are those of the layouts without the export's fields.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/code_tables.h"
#include "platform/clock.h"
#include "program/exchange/field_layouts.h"
#include "program/exchange/import_conversions.h"
#include "program/records/preferences.h"
#include "program/records/record_text.h"

namespace {

// Pins down how single columns of an import file become stored values: dates, flags, amounts, list
// entries, texts and phones, and which field number stands for which column. The tests call the
// conversions directly, without a file or a data set. They share only this fixture, which gives
// them a fixed day and the loaded system lists.
class ImportConversionTest : public testing::Test {
 protected:
  // Two-digit years are resolved against the current day, so the clock is fixed at June 1, 2024;
  // with the real date the expected centuries would shift as years pass.
  void SetUp() override {
    SetTestClock(CTime(2024, 6, 1, 12, 0, 0).GetTime());
    LoadSystemLists();
  }
  // The test clock outlives the fixture object, so it is released here, or later tests in the same
  // run would still see 2024.
  void TearDown() override { ClearTestClock(); }
};

TEST_F(ImportConversionTest, DatesTakeFourDigitYearsWholeAndTwoDigitYearsAsTyped) {
  // Separators may be slashes, dashes, dots or blanks, and the result is year, month, day without
  // any. A day that does not exist, such as 2/30/99, gives an empty text instead of a neighbouring
  // day, while 2/29/2024 is taken because 2024 is a leap year.
  const struct {
    const char* text;
    bool birthDate;
    const char* stored;
  } cases[] = {
      {"7/4/1996", false, "19960704"}, {"07-04-96", false, "19960704"}, {"7.4.96", false, "19960704"},
      {"7 4 96", false, "19960704"},   {"7/4/2015", false, "20150704"}, {"7/4/2015", true, "20150704"},
      {"7/4/15", false, "20150704"},   {"7/4/15", true, "20150704"},
      // Ahead of today: within ten years, except for a birth date.
      {"7/4/30", false, "20300704"},   {"7/4/30", true, "19300704"},   {"7/4/1930", false, "19300704"},
      {"2/30/99", false, ""},          {"2/29/2024", false, "20240229"}, {"13/1/99", false, ""},
      {"", false, ""},                 {"", true, ""},                   {"soon", false, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::string(ConvertImportDate(c.text, c.birthDate).GetString()), c.stored)
        << c.text << (c.birthDate ? " (birth date)" : "");
}

TEST_F(ImportConversionTest, FlagsSexAmountsAndNumbers) {
  for (const char* yes : {"Y", "y", "Yes", "yes"}) EXPECT_EQ(ImportYesNo(yes), 1) << yes;
  // Only a form of yes sets the flag: "1" and "true" count as no, just like an empty column.
  for (const char* no : {"N", "No", "", "1", "X", "true"}) EXPECT_EQ(ImportYesNo(no), 0) << no;
  for (const char* female : {"F", "f", "Female"}) EXPECT_EQ(ImportSex(female), 1) << female;
  for (const char* male : {"M", "Male", "", "x", "woman"}) EXPECT_EQ(ImportSex(male), 0) << male;
  // Amounts are held as whole tenths: "2.5" becomes 25, and "12.25" becomes 122, so the second
  // decimal does not raise the tenth.
  const struct {
    const char* text;
    int tenths;
  } amounts[] = {{"2.5", 25}, {"2.50", 25}, {"2", 20}, {"", 0}, {"12.25", 122}};
  for (const auto& a : amounts) EXPECT_EQ(ImportAmount(a.text), a.tenths) << a.text;
  EXPECT_EQ(ImportNumber("7"), 7);
  EXPECT_EQ(ImportNumber(""), 0);
  EXPECT_EQ(ImportNumber("none"), 0);
}

TEST_F(ImportConversionTest, ListEntriesIgnoreCaseAndFallBackToTheDefault) {
  // "Cousin" is in no list entry and returns whichever fallback is passed, 1 or 11. "Other" gives
  // 11 although its fallback is 1, which shows a real match.
  const struct {
    const char* text;
    int fallback;
    int index;
  } relations[] = {{"Mother", 1, 2}, {"mother", 1, 2}, {"GRANDFATHER", 1, 9}, {"Cousin", 1, 1}, {"Cousin", 11, 11},
                   {"Other", 1, 11}};
  for (const auto& r : relations)
    EXPECT_EQ(ImportListIndex(r.text, RelationLabel, sizeof RelationLabel[0], 12, r.fallback), r.index) << r.text;
  EXPECT_EQ(ImportListIndex("webelos", CubBadges, sizeof CubBadges[0], 6, 0), 4);
  EXPECT_EQ(ImportListIndex("Tiger", CubBadges, sizeof CubBadges[0], 6, 0), 0);
}

TEST_F(ImportConversionTest, TextsAreCutToTheLayoutWidth) {
  // Twenty bytes hold 19 characters and the terminator, so the 20 characters of
  // "Washington-Jefferson" lose their last one.
  char field[20];
  std::memset(field, 'x', sizeof field);
  ImportText(field, "Washington-Jefferson", 19);
  EXPECT_EQ(std::string(field), "Washington-Jefferso");
  ImportText(field, "Ann", 19);
  // The whole array is compared, not just the text up to its terminator: after "Ann" the other 17
  // bytes must be zero, with nothing left of the longer name before it.
  EXPECT_EQ(std::string(field, sizeof field), std::string("Ann") + std::string(17, '\0'));
  char country[3];
  ImportText(country, "USA", 2);
  EXPECT_EQ(std::string(country), "US");
  // A width beyond the field is bounded by the field.
  ImportText(country, "USA", 399);
  EXPECT_EQ(std::string(country), "US");
}

TEST_F(ImportConversionTest, PhonesKeepTheirTypeAndFillTheSlotsInTypeOrder) {
  PHONE_NUMBER phones[IMPORT_PHONES];
  // The filler makes sure that the types and empty numbers checked below come from
  // InitImportPhones and not from memory that happened to be zero.
  std::memset(phones, 0x55, sizeof phones);
  InitImportPhones(phones);
  for (int k = 0; k < IMPORT_PHONES; ++k) {
    EXPECT_EQ(phones[k].Type, k);
    EXPECT_EQ(phones[k].Number[0], '\0');
  }
  // The phones are entered out of type order (7, 6, 2, 5), so the slots can only come out as 2, 5,
  // 6 if placing goes by type. Type 7 goes to the separate home phone, its number split into area
  // code "434" and "555-0100".
  ImportPhone(phones, 7, "434-555-0100");
  ImportPhone(phones, 6, "555-0106");  // other
  ImportPhone(phones, 2, "555-0102");  // fax
  ImportPhone(phones, 5, "555-0105");  // voice mail
  PHONE_NUMBER home{}, slots[3];
  std::memset(slots, 0x55, sizeof slots);
  PlaceImportPhones(phones, &home, slots, 3);
  EXPECT_EQ(home.Type, 7);
  EXPECT_EQ(std::string(home.AreaCode), "434");
  EXPECT_EQ(std::string(home.Number), "555-0100");
  const struct {
    int type;
    const char* number;
  } placed[] = {{2, "555-0102"}, {5, "555-0105"}, {6, "555-0106"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(slots[i].Type, placed[i].type) << i;
    EXPECT_EQ(std::string(slots[i].Number), placed[i].number) << i;
  }
  // Two slots: the third phone is dropped; an empty slot is cleared.
  PHONE_NUMBER two[2];
  PlaceImportPhones(phones, nullptr, two, 2);
  EXPECT_EQ(two[1].Type, 5);
  // The array still holds the phones placed by the call before, so a type of 0 afterwards shows
  // that the slot was overwritten and not merely skipped.
  InitImportPhones(phones);
  PlaceImportPhones(phones, nullptr, two, 2);
  EXPECT_EQ(two[0].Type, 0);
}

// The numbers the import reads: layout lines without the full flag.
TEST_F(ImportConversionTest, ImportNumbersAreThoseOfTheLayoutsWithoutTheExportFields) {
  // Set before any layout is built, as the table expects a MOS field at adult number 91.
  Preferences.IncludeMicOSay = 1;
  const struct {
    int kind;
    int number;
    const char* name;
  } lines[] = {
      {LAYOUT_ACTIVITY, 7, "Activity Date"},
      {LAYOUT_ACTIVITY, 8, "Amount (Hours, Miles, etc.)"},
      {LAYOUT_ACTIVITY, 11, "Empty Field"},
      {LAYOUT_ADULT, 38, "Unit Leader (Y/N)"},
      {LAYOUT_ADULT, 40, "Highest Rank"},
      {LAYOUT_ADULT, 43, "Remarks"},
      {LAYOUT_ADULT, 62, "Vehicle #1 Year"},
      {LAYOUT_ADULT, 80, "O/A Member (Y/N)"},
      {LAYOUT_ADULT, 91, "MOS Foxman Date"},
      {LAYOUT_ADULT, 109, "Empty Field"},
      {LAYOUT_SCOUT, 29, "Date of Birth"},
      {LAYOUT_SCOUT, 42, "Boy Scout (Y/N)"},
      {LAYOUT_SCOUT, 64, "O/A Member (Y/N)"},
      {LAYOUT_SCOUT, 93, "Parent #1 Relation"},
      {LAYOUT_SCOUT, 115, "Parent #2 Relation"},
      {LAYOUT_SCOUT, 137, "Vehicle #1 Year"},
      {LAYOUT_SCOUT, 155, "Parent #3 Relation"},
      {LAYOUT_SCOUT, 176, "Parent #3 Home Phone"},
      {LAYOUT_SCOUT, 190, "Parent #3 Remarks"},
      {LAYOUT_SCOUT, 199, "Parent #3 Personal Property Ins"},
      {LAYOUT_SCOUT, 200, "Empty Field"},
      {LAYOUT_MBC, 25, "Remarks"},
      {LAYOUT_MBC, 26, "Empty Field"},
      {LAYOUT_MBC, 299, "*Badges Taught"},
      {LAYOUT_POC, 25, "Category"},
      {LAYOUT_POC, 27, "Empty Field"},
      {LAYOUT_POC, 299, "*Skills/Interests"},
  };
  // A field added or removed early in a layout moves the names behind it, so the rows sample
  // numbers along each list. The "Empty Field" rows check where a list ends: scout field 199 still
  // has a name, 200 has none.
  for (const auto& line : lines) {
    FIELD_LAYOUT layout = {};
    ExportFieldLayout(layout, line.kind, false);
    EXPECT_EQ(std::string(FieldLineName(layout[line.number]).GetString()), line.name)
        << "kind " << line.kind << " field " << line.number;
  }
}

}  // namespace
