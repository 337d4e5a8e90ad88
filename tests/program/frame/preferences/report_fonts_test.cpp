// The Report Fonts page: descriptions kept byte for byte through the font
// dialog, the size limits offered, the Data and Data Label sizes kept
// equal, the derived fonts 8 and 9, the samples and Restore Defaults.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/commdlg.h"
#include "platform/textmeasure.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

// Checks how fonts travel from the preferences record through the font dialog and back to the
// file. ExpectFontDialog queues a handler before a button is clicked; the handler inspects the
// request, may edit its font and size, and returns true for OK or false for Cancel. OnReportFonts
// then presses OK if the sheet is still open, and the test reads the stored record. A size is kept
// twice, as a pixel height in Font and as tenths of a point in FontSize, so the tests look at
// both.
class ReportFontsTest : public PreferencesTest {
 protected:
  static void OnReportFonts(const DialogScript& script) { OnPage(REPORT_FONTS_PAGE, script); }
  // Reads the drawing recorded for the active page's own window, not for the sheet around it.
  static std::vector<CString>& Painted(CHeadlessUser& user) {
    return RecordedPaint(static_cast<CPropertySheet*>(user.Window())->GetActivePage()->m_hWnd);
  }
  // Answers the font dialog with a new size, as a user picking it would.
  static void AnswerSize(int points) {
    // The handler runs only at a later click, so it holds points by value. Height and size are set
    // together: 12 points give -16 and 120.
    ExpectFontDialog([points](FontDialogRequest& r) {
      r.font.lfHeight = FontHeightForPoints(points);
      r.pointSize = points * 10;
      return true;
    });
  }
};

bool SameFont(const LOGFONT& a, const LOGFONT& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A description as another program may have written it: bytes beyond the
// face's end and fields the dialog never shows must come back unchanged.
struct RoundTrip {
  const char* name;
  // LOGFONT takes a negative height as character height and a positive one as cell height; both
  // signs must lead to a point size.
  LONG height;
  LONG weight;
  const char* face;
  BYTE italic;
  int tenths;  // what the dialog gives back for the height
};

class FontRoundTrip : public ReportFontsTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(FontRoundTrip, KeepsTheStoredBytes) {
  const RoundTrip& c = GetParam();
  LOGFONT stored;
  // Fills the whole structure with a pattern first, so a field that the page resets or rebuilds no
  // longer matches in SameFont.
  std::memset(&stored, 0x5A, sizeof stored);
  stored.lfHeight = c.height;
  stored.lfWeight = c.weight;
  stored.lfItalic = c.italic;
  stored.lfUnderline = 0;
  stored.lfStrikeOut = 0;
  std::memset(stored.lfFaceName, 0x7E, sizeof stored.lfFaceName);
  // The copied length includes the terminator, and the bytes after it keep the 0x7E pattern. The
  // longest face in the cases has 31 characters, which with its terminator fills the 32 bytes of
  // lfFaceName.
  std::memcpy(stored.lfFaceName, c.face, std::strlen(c.face) + 1);
  Preferences.PageSettings.Font[FONT_TITLE] = stored;
  // No case expects 123, so the final size check proves that the value came from the dialog.
  Preferences.PageSettings.FontSize[FONT_TITLE] = 123;
  ASSERT_TRUE(Preferences.Write(FileDir[0]));
  OnReportFonts([&](CHeadlessUser& user) {
    // Cancel: nothing changes, nothing is asked.
    ExpectFontDialog([&](FontDialogRequest& r) {
      EXPECT_TRUE(SameFont(r.font, stored));
      // An edit made before cancelling must be dropped; the next dialog compares its font with
      // stored and would show the -40.
      r.font.lfHeight = -40;
      return false;
    });
    user.Click(IDC_TITLE_FONT);
    // OK without a change: the same bytes, the size as the dialog shows it.
    ExpectFontDialog([&](FontDialogRequest& r) {
      EXPECT_TRUE(SameFont(r.font, stored));
      EXPECT_EQ(r.sizeMin, 8);
      EXPECT_EQ(r.sizeMax, 20);
      EXPECT_EQ(r.flags & (CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY | CF_LIMITSIZE),
                CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY | CF_LIMITSIZE);
      return true;
    });
    user.Click(IDC_TITLE_FONT);
  });
  const PAGE_SETTINGS& file = StoredPreferences().PageSettings;
  EXPECT_TRUE(SameFont(file.Font[FONT_TITLE], stored));
  // The stored size is the one the dialog derives from the height, in tenths of a point: -11
  // pixels become 80.
  EXPECT_EQ(file.FontSize[FONT_TITLE], c.tenths);
}

INSTANTIATE_TEST_SUITE_P(
    Descriptions, FontRoundTrip,
    testing::Values(RoundTrip{"Arial8", -11, 400, "Arial", 0, 80},
                    RoundTrip{"ArialBold10", -13, 700, "Arial", 0, 100},
                    RoundTrip{"TimesItalic11", -15, 400, "Times New Roman", 1, 110},
                    RoundTrip{"CourierLight12", -16, 300, "Courier New", 0, 120},
                    RoundTrip{"ArialBlack16", -21, 900, "Arial Black", 0, 160},
                    RoundTrip{"CellHeight20", 27, 700, "Verdana", 0, 200},
                    RoundTrip{"LongFace", -19, 600, "Palatino Linotype Extra Wide Ab", 1, 140}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return info.param.name; });

// Every size a font dialog offers survives the trip to a height and back.
TEST(FontHeights, PointsAndHeightsConvertBothWays) {
  // The pairs follow points * 96 / 72, rounded: 10 points are 13.33 pixels and give -13, 11 points
  // are 14.67 and give -15.
  const std::pair<int, LONG> known[] = {{8, -11}, {9, -12}, {10, -13}, {11, -15}, {12, -16}, {14, -19}, {16, -21},
                                        {20, -27}};
  for (auto [points, height] : known) {
    EXPECT_EQ(FontHeightForPoints(points), height) << points;
    EXPECT_EQ(PointsForFontHeight(height), points) << height;
    EXPECT_EQ(PointsForFontHeight(-height), points) << -height;
  }
  // At 4/3 pixels a point, rounding to a whole pixel shifts the size by at most 3/8 of a point.
  // That is less than half, so rounding back finds the same number.
  for (int points = 1; points <= 144; ++points) EXPECT_EQ(PointsForFontHeight(FontHeightForPoints(points)), points);
}

TEST_F(ReportFontsTest, DrawsEachSampleInItsOwnFont) {
  OnReportFonts([](CHeadlessUser& user) {
    // A cancelled font dialog repaints the page.
    ExpectFontDialog([](FontDialogRequest&) { return false; });
    user.Click(IDC_MAIL_LABEL_FONT);
    std::vector<CString> samples;
    // Keeps only the text entries and cuts whatever stands before the first quote, so the
    // comparison covers the sample text and its font but not the part in front.
    for (const CString& line : Painted(user))
      if (line.Left(5) == "text ") samples.push_back(line.Mid(line.Find('"')));
    EXPECT_EQ(samples, (std::vector<CString>{"\"Arial (16pt Bold)\" Arial -21 700 000000",
                                             "\"Arial (12pt Bold)\" Arial -16 700 000000",
                                             "\"Arial (10pt Bold)\" Arial -13 700 000000",
                                             "\"Arial (10pt Bold)\" Arial -13 700 000000",
                                             "\"Arial (10pt)\" Arial -13 0 000000",
                                             "\"Arial (10pt)\" Arial -13 0 000000"}));
    user.Click(IDCANCEL);
  });
}

// Each button offers its own sizes.
TEST_F(ReportFontsTest, EachButtonLimitsItsSizes) {
  const std::tuple<UINT, int, int> buttons[] = {{IDC_TITLE_FONT, 8, 20},      {IDC_SUBTITLE_FONT, 8, 20},
                                                {IDC_COL_HEADER_FONT, 8, 16}, {IDC_DATA_LABEL_FONT, 8, 14},
                                                {IDC_DATA_FONT, 8, 14},       {IDC_MAIL_LABEL_FONT, 8, 12}};
  OnReportFonts([&](CHeadlessUser& user) {
    for (auto [button, smallest, largest] : buttons) {
      // Structured bindings cannot be captured by name in C++17, so each is copied into a capture
      // of its own.
      ExpectFontDialog([button = button, smallest = smallest, largest = largest](FontDialogRequest& r) {
        EXPECT_EQ(r.sizeMin, smallest) << button;
        EXPECT_EQ(r.sizeMax, largest) << button;
        return false;
      });
      user.Click(button);
    }
    user.Click(IDCANCEL);  // cancelled dialogs change nothing: no question
  });
  EXPECT_TRUE(MessageBoxLines().empty());
}

struct DataSizeCase {
  const char* name;
  UINT button;
  int otherSize;  // points of the other font before
  bool told;
  const char* message;
};

class DataSizes : public ReportFontsTest, public testing::WithParamInterface<DataSizeCase> {};

TEST_P(DataSizes, TheDataFontsKeepOneSize) {
  const DataSizeCase& c = GetParam();
  const int other = c.button == IDC_DATA_LABEL_FONT ? FONT_DATA : FONT_DATA_LABEL;
  Preferences.PageSettings.FontSize[other] = c.otherSize * 10;
  Preferences.PageSettings.Font[other].lfHeight = FontHeightForPoints(c.otherSize);
  // A copy, because the page changes the record in memory while the sheet runs.
  const LOGFONT before = Preferences.PageSettings.Font[other];
  OnReportFonts([&](CHeadlessUser& user) {
    AnswerSize(12);
    // Only a real change of the other font opens the notice, so the answer is queued for those
    // cases alone.
    if (c.told) user.AnswerNextBox(IDOK);
    user.Click(c.button);
  });
  if (c.told) {
    ASSERT_EQ(MessageBoxPairs().size(), 1u);
    EXPECT_EQ(MessageBoxPairs()[0].second, "Font Size");
    EXPECT_NE(MessageBoxPairs()[0].first.find(c.message), std::string::npos);
  } else {
    EXPECT_TRUE(MessageBoxPairs().empty());
  }
  const PAGE_SETTINGS& file = StoredPreferences().PageSettings;
  EXPECT_EQ(file.FontSize[FONT_DATA], 120);
  EXPECT_EQ(file.FontSize[FONT_DATA_LABEL], 120);
  EXPECT_EQ(file.Font[other].lfHeight, -16);
  EXPECT_EQ(file.Font[other].lfWeight, before.lfWeight);  // only the size follows
  EXPECT_STREQ(file.Font[other].lfFaceName, before.lfFaceName);
}

// The first two cases raise the other font from 10 to 12 points, once in each direction. In the
// third it already has 12, so nothing follows and no notice appears.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DataSizes,
    testing::Values(DataSizeCase{"DataLabelGrowsData", IDC_DATA_LABEL_FONT, 10, true,
                                 "The Data point size has been changed"},
                    DataSizeCase{"DataGrowsDataLabel", IDC_DATA_FONT, 10, true,
                                 "The Data Label point size has been changed"},
                    DataSizeCase{"SameSizeTellsNothing", IDC_DATA_FONT, 12, false, ""}),
    [](const testing::TestParamInfo<DataSizeCase>& info) { return info.param.name; });

TEST_F(ReportFontsTest, OKDerivesTheAwardCardFontsEvenForAnotherChange) {
  OnReportFonts([](CHeadlessUser& user) {
    ExpectFontDialog([](FontDialogRequest& r) {
      std::strcpy(r.font.lfFaceName, "Times New Roman");
      r.font.lfUnderline = 1;
      r.font.lfHeight = FontHeightForPoints(14);
      r.pointSize = 140;
      r.color = RGB(0, 0, 160);
      return true;
    });
    user.Click(IDC_COL_HEADER_FONT);
    // The title is changed last, so the award card fonts must come out right although the final
    // edit touched neither of their sources.
    AnswerSize(9);
    user.Click(IDC_TITLE_FONT);
  });
  const PAGE_SETTINGS& file = StoredPreferences().PageSettings;
  // The second award card font is a plain copy of the Data font, which this test leaves alone.
  EXPECT_TRUE(SameFont(file.Font[FONT_AWARD_CARD_2], file.Font[FONT_DATA]));
  EXPECT_EQ(file.FontSize[FONT_AWARD_CARD_2], file.FontSize[FONT_DATA]);
  // The first award card font is the column header without its underline. The header is copied so
  // that the underline can be cleared for the comparison, after checking that the header itself
  // keeps it.
  LOGFONT header = file.Font[FONT_COLUMN_HEADER];
  EXPECT_EQ(header.lfUnderline, 1);
  header.lfUnderline = 0;
  EXPECT_TRUE(SameFont(file.Font[FONT_AWARD_CARD], header));
  EXPECT_EQ(file.FontColor[FONT_AWARD_CARD], static_cast<int32_t>(RGB(0, 0, 160)));
  EXPECT_EQ(file.FontSize[FONT_AWARD_CARD], 140);
  EXPECT_EQ(file.FontSize[FONT_TITLE], 90);
}

TEST_F(ReportFontsTest, RestoreDefaultsThenNoKeepsTheFileFonts) {
  Preferences.PageSettings.FontSize[FONT_TITLE] = 200;
  Preferences.PageSettings.Font[FONT_TITLE].lfHeight = FontHeightForPoints(20);
  // No reads the preferences back from the file, so the 20 points must be there first. The write
  // also stores the NextTip marker of 7, which is why the test compares fonts instead of calling
  // PreferencesWritten.
  ASSERT_TRUE(Preferences.Write(FileDir[0]));
  RunSheet([](CHeadlessUser& user) {
    user.SelectPage(REPORT_FONTS_PAGE);
    user.Click(IDC_RESTORE);
    EXPECT_EQ(Preferences.PageSettings.FontSize[FONT_TITLE], 160);  // the record in memory at once
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(Preferences.PageSettings.FontSize[FONT_TITLE], 200);
  EXPECT_EQ(Preferences.PageSettings.Font[FONT_TITLE].lfHeight, -27);
}

}  // namespace
}  // namespace preferences_test
