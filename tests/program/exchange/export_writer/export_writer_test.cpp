// The delimited export writer: the file of each record type against goldens
// written from the field tables, values holding delimiters and line breaks,
// the 999-character cut, the spacer, phones, the activity range and type,
// the member filters, protected fields, and a run that stops keeping the
// file that had the name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/program/exchange/export_writer/export_fixture.h"
#include "tests/support/test_support.h"

namespace {

// The path is built on QV_SOURCE_DIR, not on the folder the test runs in. The text comes back with
// its CR LF ends in place, so it can be compared byte for byte with an export.
std::string Golden(const char* name) {
  return ReadBytes(JoinPath(JoinPath(QV_SOURCE_DIR, "tests/program/exchange/export_writer/goldens"), name));
}

// The lines of a file without their CR LF ends, which each must have.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The text "a\r\n\r\n" gives "a" and one empty line. After the last CR LF start equals the size
  // and the loop ends, so no extra empty line is added, and an empty text gives no lines.
  while (start < text.size()) {
    const size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    // The check above does not stop the function, so the loop must end here. The unfinished tail
    // is left out of the result, which makes the line count differ as well.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A line with n delimiters gives n + 1 fields: "a,,b" gives three and an empty line gives one
// empty field. Quotes have no meaning here; plain splitting is enough because the writer turns a
// delimiter inside a value into a blank.
std::vector<std::string> Fields(const std::string& line, char delimiter) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(delimiter, start);
    fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

constexpr int kComma = 0, kTab = 1, kShortYear = 0, kLongYear = 1;

TEST_F(ExportTest, EveryRecordTypeWritesItsGolden) {
  const struct {
    const char* golden;
    int type;
    int delimiter;
    int dateFormat;
    int option;
    int emptySlots;
  } cases[] = {
      {"activities_comma.txt", EXPORT_ACTIVITIES, kComma, kShortYear, 0, 0},
      {"activities_tab.txt", EXPORT_ACTIVITIES, kTab, kLongYear, 0, 0},
      {"adults_tab.txt", EXPORT_ADULTS, kTab, kLongYear, 0, 0},
      {"adult_awards_comma.txt", EXPORT_ADULT_AWARDS, kComma, kShortYear, 0, 0},
      {"adult_training_tab.txt", EXPORT_ADULT_TRAINING, kTab, kShortYear, 0, 0},
      {"scouts_comma.txt", EXPORT_SCOUTS, kComma, kShortYear, 0, 0},
      {"scouts_tab.txt", EXPORT_SCOUTS, kTab, kLongYear, 0, 0},
      {"scout_awards_tab.txt", EXPORT_SCOUT_AWARDS, kTab, kLongYear, 0, 0},
      {"scout_training_comma.txt", EXPORT_SCOUT_TRAINING, kComma, kLongYear, 0, 0},
      {"rank_dates_all_comma.txt", EXPORT_RANK_DATES, kComma, kShortYear, 0, 0},
      {"rank_dates_bor_tab.txt", EXPORT_RANK_DATES, kTab, kLongYear, 1, 0},
      {"badges_number_slots_comma.txt", EXPORT_MERIT_BADGES, kComma, kShortYear, 0, 1},
      {"badges_name_tab.txt", EXPORT_MERIT_BADGES, kTab, kLongYear, 1, 0},
      {"varsity_all_tab.txt", EXPORT_VARSITY, kTab, kShortYear, 0, 0},
      {"varsity_bor_comma.txt", EXPORT_VARSITY, kComma, kLongYear, 1, 0},
      {"venturing_all_comma.txt", EXPORT_VENTURING, kComma, kLongYear, 0, 0},
      {"venturing_bor_tab.txt", EXPORT_VENTURING, kTab, kShortYear, 1, 0},
      {"sea_scout_all_tab.txt", EXPORT_SEA_SCOUT, kTab, kLongYear, 0, 0},
      {"sea_scout_bor_comma.txt", EXPORT_SEA_SCOUT, kComma, kShortYear, 1, 0},
      {"duty_to_god_comma.txt", EXPORT_DUTY_TO_GOD, kComma, kShortYear, 0, 0},
      {"mbc_number_comma.txt", EXPORT_MBCS, kComma, kShortYear, 0, 0},
      {"mbc_name_tab.txt", EXPORT_MBCS, kTab, kLongYear, 1, 0},
      {"poc_tab.txt", EXPORT_POCS, kTab, kShortYear, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    EXPORT_CHOICES choices = Choices(c.type, c.delimiter, c.dateFormat, c.option);
    choices.emptyBadgeSlots = c.emptySlots;
    const std::string golden = Golden(c.golden);
    // An empty golden would equal an empty export and let the case pass without testing anything.
    // The assertion ends the whole test, so later cases do not run either.
    ASSERT_FALSE(golden.empty());
    const std::string written = Export(choices);
    const auto want = Lines(golden), got = Lines(written);
    // The loop below uses the line numbers of the golden to index the export too, so unequal
    // counts must stop the test before it.
    ASSERT_EQ(got.size(), want.size());
    const char delimiter = c.delimiter == kTab ? '\t' : ',';
    // Field by field first, so a difference names its column.
    for (size_t line = 0; line < want.size(); ++line) {
      const auto wantFields = Fields(want[line], delimiter), gotFields = Fields(got[line], delimiter);
      EXPECT_EQ(gotFields.size(), wantFields.size()) << "line " << line;
      // The shorter of the two field counts bounds the loop, so a missing column is reported by
      // the count check above and not by reading past the end. Columns are reported from 1.
      for (size_t f = 0; f < std::min(wantFields.size(), gotFields.size()); ++f)
        EXPECT_EQ(gotFields[f], wantFields[f]) << "line " << line << " column " << f + 1;
    }
    EXPECT_EQ(written, golden);
  }
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{});
}

TEST_F(ExportTest, DelimitersAndLineBreaksInAValueBecomeBlanks) {
  ASSERT_TRUE(ScoutData.Read(kAdams));
  // Field 46 holds the remarks. CR and LF are replaced one by one, so the CR LF after "three"
  // becomes two blanks while a lone LF or CR becomes one. The delimiter not in use stays: the tab
  // survives the comma export and the comma the tab export.
  CopyText(ScoutData.Remarks, "one,two\tthree\r\nfour\nfive\rsix");
  ASSERT_TRUE(ScoutData.Write(kAdams));
  for (const int delimiter : {kComma, kTab}) {
    EXPORT_CHOICES choices = Choices(EXPORT_SCOUTS, delimiter, kShortYear, 0, {1, 46, 2});
    // Without names the file has no header line, and the expected text starts with the first
    // scout.
    choices.includeNames = 0;
    EXPECT_EQ(Export(choices), delimiter == kComma ? "Adams,one two\tthree  four five six,Ben\r\nBaker,,Carl\r\n"
                                                    : "Adams\tone,two three  four five six\tBen\r\nBaker\t\tCarl\r\n");
  }
}

TEST_F(ExportTest, AValueIsCutAt999Characters) {
  ASSERT_TRUE(AdultData.Read(kCole));
  // A remark of 1,000 characters loses its last.
  const std::string remark = std::string(998, 'r') + "XY";
  ASSERT_EQ(remark.size(), 1000u);
  CopyText(AdultData.Remarks, remark.c_str());
  ASSERT_TRUE(AdultData.Write(kCole));
  EXPORT_CHOICES choices = Choices(EXPORT_ADULTS, kComma, kShortYear, 0, {46, 1});
  choices.includeNames = 0;
  // The X is character 999 and stays, the Y is character 1,000 and goes. The cut ends the value
  // and not the line, so the comma and the last name still follow.
  EXPECT_EQ(Export(choices), std::string(998, 'r') + "X,Cole\r\n,Dunn\r\n");
}

TEST_F(ExportTest, OnlyTheSpacerGivesEmptyLines) {
  for (const int type : {EXPORT_SCOUTS, EXPORT_ACTIVITIES}) {
    // The spacer is the last number of the full layout of its kind, 212 for scouts and 15 for
    // activities, so it moves whenever a field is added to that layout.
    const int spacer = type == EXPORT_SCOUTS ? 212 : 15;
    EXPECT_EQ(Export(Choices(type, kComma, kShortYear, 0, {spacer})),
              type == EXPORT_SCOUTS ? "Empty Field\r\n\r\n\r\n" : "Empty Field\r\n\r\n\r\n\r\n");
    // Chosen twice, it is two empty fields.
    EXPORT_CHOICES twice = Choices(type, kTab, kShortYear, 0, {spacer});
    twice.fields.push_back(twice.fields[0]);
    twice.includeNames = 0;
    // Two empty fields need one delimiter between them, so the line is a single tab. One spacer
    // alone gives a line with nothing on it.
    EXPECT_EQ(Lines(Export(twice))[0], "\t");
  }
}

TEST_F(ExportTest, TheHeaderDropsTheRepeatMark) {
  EXPORT_CHOICES choices = Choices(EXPORT_POCS, kComma, kShortYear, 0, {299, 1});
  // The layout line of field 299 starts with "*". The header takes the name before the first tab
  // without that mark.
  EXPECT_EQ(Lines(Export(choices))[0], "Skills/Interests,Last Name");
}

TEST_F(ExportTest, ACounselorWithoutBadgesEndsHisLineAfterTheFieldBefore) {
  // Field 299 becomes one column for each badge, so Irving with badges 12 and 1 gets three fields.
  // Jones has none, and no delimiter is written for the missing list.
  EXPORT_CHOICES choices = Choices(EXPORT_MBCS, kComma, kShortYear, 0, {1, 299});
  choices.includeNames = 0;
  EXPECT_EQ(Export(choices), "Irving,12,1\r\nJones\r\n");
  // With the repeating field alone his line is empty.
  choices = Choices(EXPORT_MBCS, kComma, kShortYear, 0, {299});
  // The choices were replaced as a whole above, so the header has to be turned off again.
  choices.includeNames = 0;
  EXPECT_EQ(Export(choices), "12,1\r\n\r\n");
}

TEST_F(ExportTest, PhonesTakeTheDefaultAreaCodeWhenAreaCodesAreIncluded) {
  // The phone's own area code goes before the default, and the default fills a blank one. With
  // both blank, or with area codes left out, the number stands without a leading dash. A phone
  // without a number gives an empty text even when it has an area code and an extension.
  const struct {
    int include;
    const char* defaultArea;
    const char* area;
    const char* number;
    const char* extension;
    const char* written;
  } cases[] = {
      {1, "434", "540", "555-1234", "", "540-555-1234"},
      {1, "434", "", "555-1234", "", "434-555-1234"},
      {1, "434", "", "555-1234", "77", "434-555-1234 x77"},
      {1, "", "", "555-1234", "", "555-1234"},
      {0, "434", "540", "555-1234", "", "555-1234"},
      {0, "434", "", "555-1234", "5", "555-1234 x5"},
      {1, "434", "540", "", "77", ""},
  };
  for (const auto& c : cases) {
    IncludeAreaCode = c.include;
    DefaultAreaCode = c.defaultArea;
    PHONE_NUMBER phone{};
    Phone(phone, 1, c.area, c.number, c.extension);
    EXPECT_EQ(ExportPhoneText(phone), c.written) << c.area << " " << c.number << " " << c.include;
  }
}

TEST_F(ExportTest, ActivitiesComeFromTheRangeWithItsEndsAndTheTypeInAnyCase) {
  // The dates are written as year, month and day, and an empty one leaves that end of the range
  // open. The range 20240105 to 20240210 keeps the activities on both end days, while starting at
  // 20240106 drops the first. When nothing matches, the file is empty.
  const struct {
    const char* start;
    const char* end;
    const char* type;
    const char* written;
  } cases[] = {
      {"", "", "", "01/05/24\r\n02/10/24\r\n03/15/24\r\n"},
      {"20240105", "20240210", "", "01/05/24\r\n02/10/24\r\n"},
      {"20240106", "", "", "02/10/24\r\n03/15/24\r\n"},
      {"", "20240314", "", "01/05/24\r\n02/10/24\r\n"},
      {"", "", "CAMPING", "01/05/24\r\n03/15/24\r\n"},
      {"20240201", "", "camping", "03/15/24\r\n"},
      {"20240401", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPORT_CHOICES choices = Choices(EXPORT_ACTIVITIES, kComma, kShortYear, 0, {9});
    choices.includeNames = 0;
    choices.startDate = c.start;
    choices.endDate = c.end;
    choices.activityType = c.type;
    EXPECT_EQ(Export(choices), c.written) << c.start << "-" << c.end << " " << c.type;
  }
}

TEST_F(ExportTest, TheMemberFilterChoosesTheRows) {
  ASSERT_TRUE(ScoutFilter.Select(1));  // the patrol "Hawks"
  EXPORT_CHOICES scouts = Choices(EXPORT_SCOUTS, kComma, kShortYear, 0, {1, 43});
  scouts.includeNames = 0;
  EXPECT_EQ(Export(scouts), "Adams,Hawks\r\n");
  // The header and one row: the scout filter also decides the rows of the award export, not just
  // those of the scout export.
  EXPECT_EQ(Lines(Export(Choices(EXPORT_DUTY_TO_GOD, kComma, kShortYear))).size(), 2u);
  ScoutFilter.Reset(false);
  ASSERT_TRUE(MBCFilter.Select(0));  // only the active counselors
  EXPORT_CHOICES counselors = Choices(EXPORT_MBCS, kComma, kShortYear, 0, {1});
  counselors.includeNames = 0;
  EXPECT_EQ(Export(counselors), "Irving\r\n");
}

TEST_F(ExportTest, ProtectedFieldsStayEmpty) {
  UnitInfo.ProtectSSN = 1;
  UnitInfo.ProtectBirthDate = 1;
  UnitInfo.ProtectLicense = 1;
  UnitInfo.ProtectOtherMedical = 1;
  UnitInfo.ProtectRemarks = 1;
  // Ten fields are chosen, the last name and nine protected ones. A protected field loses its
  // value but keeps its column, so nine commas follow "Adams" and later columns do not shift.
  EXPORT_CHOICES scouts = Choices(EXPORT_SCOUTS, kComma, kShortYear, 0, {1, 29, 30, 31, 46, 64, 119, 120, 196, 202});
  scouts.includeNames = 0;
  EXPECT_EQ(Lines(Export(scouts))[0], "Adams,,,,,,,,,");
  EXPORT_CHOICES adults = Choices(EXPORT_ADULTS, kComma, kShortYear, 0, {1, 30, 31, 32, 46, 60});
  adults.includeNames = 0;
  EXPECT_EQ(Lines(Export(adults))[0], "Cole,,,,,");
  EXPORT_CHOICES counselors = Choices(EXPORT_MBCS, kComma, kShortYear, 0, {1, 25});
  counselors.includeNames = 0;
  EXPECT_EQ(Lines(Export(counselors))[0], "Irving,");
}

TEST_F(ExportTest, AnEmptyDutyToGodAwardListGivesThirtyFourFields) {
  const auto lines = Lines(Export(Choices(EXPORT_DUTY_TO_GOD, kTab, kShortYear)));
  ASSERT_EQ(lines.size(), 3u);
  // Four name fields and three certificates of ten dates make 34. The award would be the next
  // field, but an empty award list adds none, so the row ends with the last certificate date.
  EXPECT_EQ(Fields(lines[2], '\t').size(), 34u);
  EXPECT_EQ(lines[2], "Baker\tCarl" + std::string(32, '\t'));
  // Header: four names, then one name per certificate and the award.
  EXPECT_EQ(Fields(lines[0], '\t').size(), 8u);
}

}  // namespace
