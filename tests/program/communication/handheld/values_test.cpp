/*
 * Checks how stored values turn into the text and fields of a handheld database. Most tests run a
 * table of inputs through one formatter and compare the string, naming the input when a case
 * fails. Only the phone test goes through storage: it creates a database, writes one row, opens
 * the table again and reads the fields back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/code_tables.h"
#include "program/communication/handheld/handheld_schema.h"
#include "program/communication/handheld/handheld_values.h"
#include "tests/support/test_support.h"

namespace {

TEST(HandheldValues, DatesAndDateLists) {
  const struct {
    const char* stored;
    const char* shown;
  } dates[] = {{"20260704", "07/04/26"}, {"19991231", "12/31/99"}, {"", ""}, {"Transfer", "Transfer"}};
  // "Transfer" is eight characters long, like a date, so length alone can't decide what gets
  // reformatted.
  for (const auto& date : dates) EXPECT_EQ(HandheldShortDate(date.stored).str(), date.shown) << date.stored;

  // Stored dates 9 bytes apart: a date, an empty one and a special entry.
  char run[3 * 9] = {};
  // Copying 8 of the 9 bytes leaves a zero after the text. The middle entry stays all zeros and
  // shows as a blank date pattern in the list, though a single empty date gives empty text.
  std::memcpy(run, "20260105", 8);
  std::memcpy(run + 18, "Complete", 8);
  EXPECT_EQ(HandheldDateList(run, 3).str(), "01/05/26\t__/__/__\tComplete");
  EXPECT_EQ(HandheldDateList(run, 1).str(), "01/05/26");
}

TEST(HandheldValues, EmailPairFitsFiftySevenCharacters) {
  const std::string first(30, 'a');
  const struct {
    int secondLength;
    bool paired;
  } cases[] = {{0, false}, {27, true}, {28, false}};
  // The limit counts the two addresses without the semicolon: 30 + 27 = 57 is joined, 30 + 28 = 58
  // keeps only the first.
  for (const auto& c : cases) {
    std::string second(static_cast<size_t>(c.secondLength), 'b');
    EXPECT_EQ(HandheldEmailPair(first.c_str(), second.c_str()).str(), c.paired ? first + ";" + second : first)
        << c.secondLength;
  }
}

TEST(HandheldValues, MarkersAsTheMarkerBoxShowsThem) {
  const struct {
    int value;
    const char* shown;
  } markers[] = {{-42, "*"}, {-88, "X"}, {0, ""}, {15, "1.5"}, {20, "2"}, {995, "99.5"}, {1000, "100"}, {1005, "100"}};
  // Positive values are tenths, and a zero decimal is left out: 15 gives 1.5, 20 gives 2. The two
  // negative values are codes with their own letter or sign.
  for (const auto& marker : markers) EXPECT_EQ(HandheldMarker(marker.value).str(), marker.shown) << marker.value;
}

// Amounts keep their decimal past 99.9, where markers drop it.
TEST(HandheldValues, AmountsAsTheActivityFormShowsThem) {
  const struct {
    int value;
    const char* shown;
  } amounts[] = {{0, ""}, {20, "2.0"}, {995, "99.5"}, {1000, "100.0"}, {1005, "100.5"}, {99999, "9999.9"}};
  // Unlike a marker, a whole amount keeps its zero: 20 gives 2.0.
  for (const auto& amount : amounts) EXPECT_EQ(HandheldAmount(amount.value).str(), amount.shown) << amount.value;
}

TEST(HandheldValues, RequirementItemsKeepShortTextTabLongText) {
  // The tab after the number becomes a space, because tabs separate the short text and the lines
  // of the long text in the result.
  EXPECT_EQ(HandheldRequirementItem("1.\tAge Requirement", "Be at least\n10 years old.").str(),
            "1. Age Requirement\tBe at least\t10 years old.");
  // With no long text, the short text is repeated in its place.
  EXPECT_EQ(HandheldRequirementItem("2.\tSwim", "").str(), "2. Swim\t2. Swim");
}

TEST(HandheldValues, BadgeRequirementsCutAtTheLastWholeCode) {
  std::string codes;
  while (codes.size() < 300) codes += "10a,";
  codes.pop_back();
  CString cut = HandheldBadgeRequirements(codes.c_str());
  EXPECT_LE(cut.GetLength(), 255);
  // 64 codes with their commas take 64 * 4 - 1 = 255 characters, so the cut falls right after a
  // code.
  EXPECT_EQ(cut.str(), codes.substr(0, 255));
  // Shifted by one, character 255 is a comma; it is dropped too, leaving 254.
  EXPECT_EQ(HandheldBadgeRequirements(codes.substr(1).c_str()).str(), codes.substr(1, 254));
  EXPECT_EQ(HandheldBadgeRequirements("1,2,3a").str(), "1,2,3a");
  // Without any comma to cut at, the text is cut at 255.
  EXPECT_EQ(HandheldBadgeRequirements(std::string(256, '7').c_str()).GetLength(), 255);
}

TEST(HandheldValues, PhonePartsGoIntoTheirFields) {
  LoadSystemLists();
  CString path = JoinPath(MakeTempFolder("phone"), "handheld.qv4");
  CDaoDatabase db;
  ASSERT_TRUE(db.Create(path));
  CreateHandheldSchema(db);
  CDaoRecordset rows(&db);
  ASSERT_TRUE(rows.Open(dbOpenTable, "Scouts"));
  PHONE_NUMBER phone{};
  phone.Type = 3;
  std::memcpy(phone.AreaCode, "801", 3);
  std::memcpy(phone.Number, "555-0100", 8);
  std::memcpy(phone.Extension, "123456", 6);
  PHONE_NUMBER bare{};
  bare.Type = 99;  // out of the table: no label
  std::memcpy(bare.AreaCode, "415", 3);
  rows.AddNew();
  rows.SetFieldValue("ZELRecno", COleVariant(0));
  SetHandheldPhone(rows, "Phone1Label", "Phone1Area", "Phone1", "Phone1Ext", phone);
  SetHandheldPhone(rows, "Phone2Label", "Phone2Area", "Phone2", "Phone2Ext", bare);
  // A null label name writes only the area, number and extension.
  SetHandheldPhone(rows, nullptr, "EmPhoneArea", "EmPhone", "EmPhoneExt", phone);
  rows.Update();
  // Reopening makes the checks read the stored row, not the values still being edited.
  rows.Close();
  ASSERT_TRUE(rows.Open(dbOpenTable, "Scouts"));
  const struct {
    const char* field;
    const char* value;
  } expected[] = {{"Phone1Label", "Cellular"}, {"Phone1Area", "801"}, {"Phone1", "555-0100"},
                  {"Phone1Ext", "123456"},     {"Phone2Label", ""},   {"Phone2Area", "415"},
                  {"Phone2", ""},              {"EmPhoneArea", "801"}, {"EmPhoneExt", "123456"}};
  for (const auto& e : expected) EXPECT_EQ(GetFieldText(rows, e.field).str(), e.value) << e.field;
  // The label text is turned back into the type code it came from.
  EXPECT_EQ(GetFieldPhoneLabel(rows, "Phone1Label"), 3);
  EXPECT_FALSE(db.Failed()) << db.ErrorText().str();
}

}  // namespace
