// Report units, layout codes and the measures builders break pages with.
#include <gtest/gtest.h>

#include "library/reporting/report_layouts.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using namespace report_test;

TEST(ReportUnits, ColumnsAndUnits) {
  // Columns are 8 units wide. 200 columns would be 1600 units, but the result stops at 999, the
  // most that three width digits hold; a negative argument is already in units and only loses its
  // sign.
  EXPECT_EQ(CharsToInches(10), 80);
  EXPECT_EQ(CharsToInches(200), 999);
  EXPECT_EQ(CharsToInches(-250), 250);
  // The division by 8 drops the remainder toward zero: -12 gives -1 and 100 gives 12.
  EXPECT_EQ(InchesToChars(-12), -1);
  EXPECT_EQ(InchesToChars(100), 12);
}

TEST(ReportUnits, LayoutCodesUnpack) {
  struct Case {
    int32_t code;
    int width, font, subKind, kind;
  };
  // Read from the right, a code holds three width digits, then font, sub-kind and kind. -142150
  // gives width 150, font 2, sub-kind 4, kind 1. A positive code counts columns, so 10 unpacks to
  // 80 units.
  const Case cases[] = {
      {10, 80, 0, 0, 0},          {-11740, 740, 1, 1, 0},     {1, 8, 0, 0, 0},
      {-24720, 720, 4, 2, 0},     {-130000, 0, 0, 3, 1},      {-142150, 150, 2, 4, 1},
      {-100000, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    int width, font, subKind, kind;
    GetCodes(c.code, width, font, subKind, kind);
    EXPECT_EQ(width, c.width) << c.code;
    EXPECT_EQ(font, c.font) << c.code;
    EXPECT_EQ(subKind, c.subKind) << c.code;
    EXPECT_EQ(kind, c.kind) << c.code;
  }
  EXPECT_TRUE(EndOfCodes(0));
  EXPECT_TRUE(EndOfCodes(-2000)) << "a font alone ends the line";
  EXPECT_FALSE(EndOfCodes(-100000)) << "a full-width rule";
}

TEST(ReportUnits, PrintableWidthStopsAtTheWidthDigits) {
  StartShortReport();
  Report.PageWidth = 1100;
  Report.LeftMargin = Report.RightMargin = 25;
  // The margins leave 1100 - 50 = 1050 units, cut to 999. At 50 percent the result is 1050 / 2 =
  // 525, so the scale is applied before the limit.
  EXPECT_EQ(GetPageWidth(100, true), 999);
  EXPECT_EQ(GetPageWidth(50, true), 525);
  EXPECT_EQ(GetPageWidth(100, false), 1100);
  // 999 / 8 gives 124 columns; four columns beside a label of 24 then get (124 - 24) / 4 = 25
  // each.
  EXPECT_EQ(CharsPerLine(), 124);
  EXPECT_EQ(GetColSpacing(4, 24), 25);
  EXPECT_EQ(GetPageHeight(100, true), kShortPage - 25 - 55);
  EndReport(false);
}

TEST(ReportUnits, LineHeightsComeFromTheTallestFontOrPicture) {
  StartShortReport();
  struct Case {
    int32_t codes[3];
    int height;
  };
  const Case cases[] = {
      {{-400, -4320, 0}, -22},          // title font beside body text
      {{-144200, -400, 0}, -200},       // a square picture 200 units wide
      {{-150300, 0, 0}, -200},          // a wide picture: 450/675 of its width
      {{-100000, 0, 0}, 0},             // a rule alone
      {{-400, -130000, 0}, -14 - 3},    // a vertical rule adds the spacing once more
  };
  for (const Case& c : cases) {
    // The copy fills the rest of the array with zeros, and a zero code ends the line.
    int32_t codes[REPORT_LINE_CODES] = {c.codes[0], c.codes[1], c.codes[2]};
    int fields;
    EXPECT_EQ(GetLineInfo(codes, fields), c.height) << c.codes[0];
  }
  EndReport(false);
}

TEST(ReportUnits, DefaultFontsAreBuiltFromPointSizes) {
  StartShortReport();
  EXPECT_EQ(Report.Font[TITLE_FONT].lfHeight, -22);
  EXPECT_EQ(Report.Font[SUBTITLE_FONT].lfHeight, -17);
  EXPECT_EQ(Report.Font[BODY_FONT].lfHeight, -14);
  EXPECT_EQ(Report.Font[COLUMN_FONT].lfUnderline, 1);
  EXPECT_EQ(Report.Font[HEADING_FONT].lfWeight, FW_BOLD);
  // Font 6 is a slot that the defaults leave without a height.
  EXPECT_EQ(Report.Font[6].lfHeight, 0);
  EXPECT_STREQ(Report.Font[FIXED_FONT].lfFaceName, "Arial");
  EXPECT_EQ(Report.LineSpacing, -3);
  EndReport(false);
}

}  // namespace
