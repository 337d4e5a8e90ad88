// Phones by type, the vehicle list's heads and the user-defined field lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "library/foundation/record_formatters.h"
#include "library/reporting/record_fields.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

// Phones, user-defined fields and vehicles are turned into report lines here, and the resulting
// texts and layout codes are compared. The field builders append to a text array and a parallel
// code array at a count that they move on, so lines already there must survive. Built gathers
// those arrays into Line values, which lets a case compare texts and codes in one step. The
// vehicle heads go to the shared Page and Column instead, so that test needs a started report and
// page first.
template <size_t N>
void Set(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

PHONE_NUMBER Phone(int16_t type, const char* number) {
  PHONE_NUMBER p = {};
  p.Type = type;
  Set(p.AreaCode, "217");
  Set(p.Number, number);
  return p;
}

TEST(RecordFields, GetPhoneFindsTheFirstOfItsType) {
  const PHONE_NUMBER phones[] = {Phone(7, "555-0101"), Phone(3, "555-0102"), Phone(3, "555-0103")};
  struct Case {
    int type;
    bool clearType;
    bool found;
    const char* number;
    int16_t typeAfter;
  };
  const Case cases[] = {
      {3, false, true, "555-0102", 3},
      {3, true, true, "555-0102", 0},
      {7, false, true, "555-0101", 7},
      {1, false, false, "", 0},  // absent: found is all zero
  };
  for (const Case& c : cases) {
    PHONE_NUMBER found;
    // The result is filled with a nonzero pattern so that zeros found afterwards must have been
    // written by GetPhone. That matters for the absent type, where the whole record has to come
    // back zero.
    std::memset(&found, 0x5a, sizeof found);
    // Clearing the type affects only the returned copy, as the list is const. Type 3 occurs twice,
    // and "555-0102" shows that the earlier one wins.
    EXPECT_EQ(GetPhone(c.type, found, phones, 3, c.clearType), c.found) << c.type;
    EXPECT_STREQ(found.Number, c.number) << c.type;
    EXPECT_EQ(found.Type, c.typeAfter) << c.type;
    if (!c.found) {
      const PHONE_NUMBER zero = {};
      EXPECT_EQ(std::memcmp(&found, &zero, sizeof found), 0);
    }
  }
  PHONE_NUMBER found;
  EXPECT_FALSE(GetPhone(3, found, phones, 0, false)) << "no phones to look at";
}

struct Line {
  std::string text;
  std::vector<int32_t> codes;
  bool operator==(const Line&) const = default;
};

// Google Test prints a Line through this operator when a comparison fails, so the codes appear
// beside the text.
std::ostream& operator<<(std::ostream& out, const Line& line) {
  out << '"' << line.text << '"';
  for (int32_t c : line.codes) out << ' ' << c;
  return out;
}

std::vector<Line> Built(const Lines& lines, int count) {
  std::vector<Line> built;
  for (int i = 0; i < count; ++i) {
    Line line{lines.text[i], {}};
    // A zero code ends a line, so codes after a zero would not be seen. The other bound covers a
    // line that uses all its codes.
    for (int k = 0; k < REPORT_LINE_CODES && lines.codes[i][k]; ++k) line.codes.push_back(lines.codes[i][k]);
    built.push_back(line);
  }
  return built;
}

OTHER_FIELD_LABELS Labels(std::vector<const char*> texts, std::vector<const char*> checks) {
  OTHER_FIELD_LABELS labels = {};
  // The position in the list is the slot, so an empty string leaves a gap in front of later
  // labels. There is no bounds check: a list must not be longer than the label array.
  for (size_t i = 0; i < texts.size(); ++i) Set(labels.Text[i], texts[i]);
  for (size_t i = 0; i < checks.size(); ++i) Set(labels.Check[i], checks[i]);
  Set(labels.Button[0], "Photo");  // buttons never print
  return labels;
}

OTHER_FIELDS Values() {
  OTHER_FIELDS fields = {};
  Set(fields.Text[0], "Eagle 1998");
  Set(fields.Text[1], "Spanish");
  Set(fields.Text[2], "Red Cross");
  Set(fields.Text[3], "Canoe");
  // The three states a check box can print: 1 gives Yes, 0 gives No and 2 gives "Y / N".
  fields.Check[0] = 1, fields.Check[1] = 0, fields.Check[2] = 2, fields.Check[3] = 1;
  return fields;
}

// A label code followed by its value's code, twice over. A line that prints just one pair still
// carries all four codes.
const std::vector<int32_t> kPair = {11015, 30, 11015, 30};
const std::vector<int32_t> kChecks = {11015, 7, 11015, 8, 11015, 7, 11015, 8};

// Texts print two pairs to a line and check boxes four. An empty slot before a used one keeps its
// tabs, so the later pair stays in its column. A line whose labels are all empty is left out, and
// null values stand for a blank form.
TEST(RecordFields, BuildOtherFieldsPrintsTheLabelledFields) {
  const OTHER_FIELDS values = Values();
  struct Case {
    const char* name;
    OTHER_FIELD_LABELS labels;
    bool blankForm;
    int indent;
    std::vector<Line> lines;
  };
  const Case cases[] = {
      {"all four texts",
       Labels({"Award", "Language", "First Aid", "Boat"}, {}),
       false,
       0,
       {{"Award:\tEagle 1998\tLanguage:\tSpanish", kPair}, {"First Aid:\tRed Cross\tBoat:\tCanoe", kPair}}},
      {"only label 3: one line", Labels({"", "", "First Aid", ""}, {}), false, 0, {{"First Aid:\tRed Cross", kPair}}},
      {"only label 4: the empty first pair keeps its two fields",
       Labels({"", "", "", "Boat"}, {}),
       false,
       0,
       {{"\t\tBoat:\tCanoe", kPair}}},
      {"check boxes", Labels({}, {"Driver", "CPR", "Swim", "Medic"}), false, 0,
       {{"Driver:\tYes\tCPR:\tNo\tSwim:\tY / N\tMedic:\tYes", kChecks}}},
      {"an empty check label keeps its two fields",
       Labels({}, {"", "CPR", "", "Medic"}),
       false,
       0,
       {{"\t\tCPR:\tNo\t\t\tMedic:\tYes", kChecks}}},
      {"indented", Labels({"Award"}, {"Driver"}), false, -120,
       {{"\tAward:\tEagle 1998", {-120, 11015, 30, 11015, 30}},
        {"\tDriver:\tYes\t\t\t\t\t\t", {-120, 11015, 7, 11015, 8, 11015, 7, 11015, 8}}}},
      {"blank form: placeholders, and the check boxes stand apart",
       Labels({"Award", "Language"}, {"Driver", "CPR"}),
       true,
       0,
       {{"Award:\t______________\tLanguage:\t______________\n", kPair},
        {"Driver:\tY / N\tCPR:\tY / N\t\t\t\t", kChecks}}},
      {"no labels in use", Labels({}, {}), false, 0, {}},
  };
  for (const Case& c : cases) {
    Lines lines;
    // The count starts at 1, past a line already in the array, to show that the builder appends.
    // That line is taken off again before the comparison.
    int count = 1;  // lines before them stay
    std::snprintf(lines.text[0], REPORT_LINE_CHARS, "Member");
    EXPECT_EQ(BuildOtherFields(lines.text, lines.codes, count, &c.labels, c.blankForm ? nullptr : &values, c.indent),
              count)
        << c.name;
    EXPECT_STREQ(lines.text[0], "Member") << c.name;
    std::vector<Line> built = Built(lines, count);
    built.erase(built.begin());
    EXPECT_EQ(built, c.lines) << c.name;
  }
}

TEST(RecordFields, OldBuildOtherFieldsReadsTheEarlierLayouts) {
  // Built byte by byte: 8 labels of 15, then 4 texts of 30 and 4 ints.
  unsigned char oldLabels[120] = {};
  std::memcpy(oldLabels + 0, "Award", 5);
  // Each label takes 15 bytes, so 45 is the fourth text label and 60 the fifth label, which is the
  // first check box.
  std::memcpy(oldLabels + 45, "Boat", 4);
  std::memcpy(oldLabels + 60, "Driver", 6);
  unsigned char oldFields[136] = {};
  std::memcpy(oldFields + 0, "Eagle 1998", 10);
  // Texts take 30 bytes each, so 90 is the fourth text. The four integers begin at 4 * 30 = 120.
  std::memcpy(oldFields + 90, "Canoe", 5);
  oldFields[120] = 1;  // Driver: yes
  // The byte arrays are copied straight over the structures, so any padding or changed member size
  // would shift the fields. This stops the build in that case.
  static_assert(sizeof(OLD_OTHER_FIELD_LABELS) == sizeof oldLabels && sizeof(OLD_OTHER_FIELDS) == sizeof oldFields);
  OLD_OTHER_FIELD_LABELS labels;
  OLD_OTHER_FIELDS fields;
  std::memcpy(&labels, oldLabels, sizeof labels);
  std::memcpy(&fields, oldFields, sizeof fields);
  Lines lines;
  int count = 0;
  EXPECT_EQ(OldBuildOtherFields(lines.text, lines.codes, count, &labels, &fields, 0), 3);
  EXPECT_EQ(Built(lines, count), (std::vector<Line>{{"Award:\tEagle 1998", kPair},
                                                    {"\t\tBoat:\tCanoe", kPair},
                                                    {"Driver:\tYes\t\t\t\t\t\t", kChecks}}));
  // Resetting the count makes the second build write over the first one's lines.
  count = 0;
  EXPECT_EQ(OldBuildOtherFields(lines.text, lines.codes, count, &labels, nullptr, 0), 3);
  EXPECT_STREQ(lines.text[0], "Award:\t______________");
}

TEST(RecordFields, GetOtherFieldWidthSplitsTheTotal) {
  int32_t codes[6] = {};
  int index = 1;
  // The label gets its length plus 2 and the value the rest of the total: 40 - 10 = 30. The index
  // moves on by two codes each time. An empty label still takes 2, leaving 10 - 2 = 8 of the
  // second total.
  GetOtherFieldWidth(codes, index, "Language", 40);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(codes[1], 1010);  // 8 + 2 characters in the heading font
  EXPECT_EQ(codes[2], 30);
  GetOtherFieldWidth(codes, index, "", 10);
  EXPECT_EQ(codes[3], 1002);
  EXPECT_EQ(codes[4], 8);
}

TEST(RecordFields, VehicleHeaderPrintsUntilData) {
  StartShortReport();
  StartPage(0, true);
  // Starting the page may already have placed lines on it, so the heads are checked relative to
  // this count.
  const int before = Page.Lines;
  PrintVehicleHeader(true);
  ASSERT_EQ(Page.Lines, before + 3) << "upper line, main line, blank line";
  EXPECT_STREQ(Page.Text[before], "\tInsurance (in thousands)");
  EXPECT_EQ(Page.Codes[before][0], 8056);  // the upper header font is added
  EXPECT_EQ(Page.Codes[before][1], 28034);
  EXPECT_STREQ(Page.Text[before + 1],
               "Vehicle(s)  (year/make/model)\t# Belts\tLic Plate\tHitch\tPer Person\tPer Accident\tProperty");
  const int32_t main[] = {22027, 22009, 22011, 22007, 22012, 22014, 22009};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Page.Codes[before + 1][i], main[i]) << i;
  EXPECT_TRUE(Column.UntilData);
  // The second set of heads starts at before + 3 with its upper line, which puts its main line at
  // before + 4. Passing false drops the year, make and model hint.
  PrintVehicleHeader(false);
  EXPECT_STREQ(Page.Text[before + 4], "Vehicle(s)\t# Belts\tLic Plate\tHitch\tPer Person\tPer Accident\tProperty");
  Lines rows;
  rows.count = 0;
  // The heads stay in force until a data row arrives. A null vehicle is enough to make that row,
  // and building it empties Column.Main.
  BuildVehicle(rows.text, rows.codes, rows.count, nullptr);
  rows.Build();
  EXPECT_EQ(Column.Main.Text[0], 0) << "a vehicle row ends the heads";
  EXPECT_TRUE(EndReport(false));
}

}  // namespace
