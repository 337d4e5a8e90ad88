// The report viewer's settings dialog: what it shows of the report, the
// lines per page it offers, its label stocks and fonts, the ranges it keeps
// and what OK writes back.
#include <gtest/gtest.h>

#include <cstring>

#include "library/reporting/report_settings.h"
#include "platform/commdlg.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "platform/textmeasure.h"
#include "tests/library/reporting/report_test_support.h"

namespace {

using S = CReportSettings;

// A letter report with the worked example's margins and Data font.
void LetterReport(bool labels = false) {
  // StartShortReport sets its own short page height, so it must run before the values below. They
  // leave 1100 - 25 - 55 = 1020 units for lines, and the 14 unit font with a spacing of -1 takes
  // 15 units a line, which gives 68 lines.
  report_test::StartShortReport();
  Report.PageHeight = 1100;
  Report.TopMargin = 25;
  Report.BottomMargin = 55;
  Report.Font[0].lfHeight = -14;
  Report.LineSpacing = -1;
  Report.LabelReport = labels;
  // Three across and ten down make the 30 per page stock. The values are set for letter reports
  // too, so that a test can see them survive OK.
  Report.LabelsAcross = 3, Report.LabelsDown = 10, Report.LabelWidth = 278, Report.LabelHeight = 100;
}

// Runs the dialog with the script; the dialog's result and changed flag.
struct Outcome {
  // The dialog object is gone when RunSettings returns, so its changed flag is copied out beside
  // the result.
  int result;
  bool changed;
};
Outcome RunSettings(const std::function<void(CHeadlessUser&)>& script) {
  CReportSettings dialog(nullptr);
  ExpectDialog(S::IDD, script);
  const int result = static_cast<int>(dialog.DoModal());
  return {result, dialog.m_changed};
}

TEST(ReportSettings, PaperSaverCountsTheLinesThatFitAndFollowsTheTopBox) {
  LetterReport();
  const auto outcome = RunSettings([](CHeadlessUser& user) {
    // The 1020 usable units are divided by 17, 16, 15 and 14 units a line and rounded down: 60,
    // 63, 68 and 72.
    EXPECT_EQ(user.Items(S::IDC_PAPER_SAVER),
              (std::vector<CString>{"None  (60 lines per page)", "Low    (63 lines per page)",
                                    "Med    (68 lines per page)", "High    (72 lines per page)"}));
    EXPECT_EQ(user.Selection(S::IDC_PAPER_SAVER), "Med    (68 lines per page)");
    // The Height box does not count: the report's own page height does.
    user.Type(S::IDC_HEIGHT, "5.00");
    // The focus moves to another box so that the typed one is left before the list is read.
    user.Focus(S::IDC_LEFT);
    EXPECT_EQ(user.Selection(S::IDC_PAPER_SAVER), "Med    (68 lines per page)");
    // Top 1.25: (1100 - 125 - 55) / 15 = 61.
    user.Type(S::IDC_TOP, "1.25");
    user.Focus(S::IDC_LEFT);
    EXPECT_EQ(user.Selection(S::IDC_PAPER_SAVER), "Med    (61 lines per page)");
    // With 920 units left, 17 units a line give 54 lines. The entries carry their counts, so the
    // text to choose changes with the margin.
    user.Choose(S::IDC_PAPER_SAVER, "None  (54 lines per page)");
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  // The flag stays set after Cancel, so it does not by itself mean that the report was written;
  // the result has to be looked at as well.
  EXPECT_TRUE(outcome.changed);
  EXPECT_EQ(Report.TopMargin, 25) << "Cancel writes nothing";
  EXPECT_EQ(Report.PageHeight, 1100);
}

TEST(ReportSettings, OkWithoutTouchingAnythingIsNoChange) {
  LetterReport();
  const CURRENT_REPORT before = Report;
  const auto outcome = RunSettings([](CHeadlessUser& user) { user.Click(IDOK); });
  EXPECT_EQ(outcome.result, IDOK);
  EXPECT_FALSE(outcome.changed);
  // Comparing the whole structure catches any field that does not survive the trip through the
  // boxes, such as a margin of 75 shown as 0.75 and read back.
  EXPECT_EQ(std::memcmp(&before, &Report, sizeof Report), 0);
}

TEST(ReportSettings, OkWritesTheReportGroupAndKeepsTheLoadedLabelValues) {
  LetterReport();
  const auto outcome = RunSettings([](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(S::IDC_TITLE));
    EXPECT_FALSE(user.IsEnabled(S::IDC_LABEL_STOCK));
    EXPECT_FALSE(user.IsEnabled(S::IDC_MAIL_LABEL));
    EXPECT_EQ(user.Text(S::IDC_LEFT), "0.75 \"");
    // The boxes hold inches and the report hundredths of an inch, so 1.10 is stored as 110 and
    // 9.50 as 950.
    user.Type(S::IDC_LEFT, "1.10");
    user.Type(S::IDC_BOTTOM, "0.40");
    user.Type(S::IDC_WIDTH, "9.50");
    // Bottom 0.40 leaves 1035 units: 73 lines at 14.
    user.Choose(S::IDC_PAPER_SAVER, "High    (73 lines per page)");
    user.Click(IDOK);
  });
  EXPECT_TRUE(outcome.changed);
  EXPECT_EQ(Report.LeftMargin, 110);
  EXPECT_EQ(Report.BottomMargin, 40);
  EXPECT_EQ(Report.PageWidth, 950);
  // High adds nothing to the 14 unit font and is stored as 0, where the report came in with -1 for
  // Med.
  EXPECT_EQ(Report.LineSpacing, 0);
  // The label stock is disabled for this report, and OK must hand the label geometry back as it
  // was loaded.
  EXPECT_EQ(Report.LabelsAcross, 3);
  EXPECT_EQ(Report.LabelsDown, 10);
  EXPECT_EQ(Report.LabelWidth, 278);
  EXPECT_EQ(Report.LabelHeight, 100);
}

TEST(ReportSettings, ValuesOutsideTheirRangesKeepTheDialogOpen) {
  // The name is the wording looked for in the message, which need not match the box's identifier:
  // the Width box is reported as "Envelope Width".
  struct Case {
    bool labels;
    UINT box;
    const char* text;
    const char* name;
  };
  // Top Margin comes twice because letter and label reports have separate boxes for it, and both
  // must refuse the value.
  const Case cases[] = {{false, S::IDC_TOP, "4.50", "Top Margin"},
                        {true, S::IDC_LABEL_TOP, "4.50", "Top Margin"},
                        {false, S::IDC_LEFT, "2.01", "Left Margin"},
                        {false, S::IDC_WIDTH, "11.01", "Envelope Width"},
                        {true, S::IDC_LABEL_HEIGHT, "11.50", "Label Height"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LetterReport(c.labels);
    const auto outcome = RunSettings([&](CHeadlessUser& user) {
      // Typing may already bring up the message, so an answer has to be waiting before it.
      QueueMessageBoxAnswer(IDOK);
      user.Type(c.box, c.text);
      // The box itself may refuse when it is left; OK refuses in any case.
      if (RecordedMessageBoxes().empty()) QueueMessageBoxAnswer(IDOK), user.Click(IDOK);
      EXPECT_FALSE(user.Ended());
      ASSERT_FALSE(RecordedMessageBoxes().empty());
      EXPECT_NE(RecordedMessageBoxes().back().text.Find(c.name), -1) << RecordedMessageBoxes().back().text.GetString();
      user.Click(IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
    EXPECT_EQ(Report.TopMargin, 25);
    // Recorded messages outlast the dialog. Left in place, they would make the next case skip its
    // click on OK and look at the old message.
    ClearMessageBoxes();
  }
}

TEST(ReportSettings, LabelStocksSetTheGeometryAndTypingClearsTheStock) {
  LetterReport(true);
  const auto outcome = RunSettings([](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(S::IDC_TITLE));
    EXPECT_FALSE(user.IsEnabled(S::IDC_PAPER_SAVER));
    EXPECT_TRUE(user.IsEnabled(S::IDC_MAIL_LABEL));
    // No stock is stored in the setup; the dialog finds this one from 3 across, 10 down and a
    // label of 278 by 100.
    EXPECT_EQ(user.Selection(S::IDC_LABEL_STOCK), "30 per page  (Avery 5160)");
    // A width of 2.80 no longer fits the 2.78 of that stock, so the selection goes blank.
    user.Type(S::IDC_LABEL_WIDTH, "2.80");
    EXPECT_EQ(user.Selection(S::IDC_LABEL_STOCK), "");
    user.Choose(S::IDC_LABEL_STOCK, "80 per page  (Avery 5267)");
    EXPECT_EQ(user.Selection(S::IDC_LABEL_STOCK), "80 per page  (Avery 5267)");
    EXPECT_EQ(user.Text(S::IDC_LABEL_WIDTH), "2.06 \"");
    EXPECT_EQ(user.Text(S::IDC_LABEL_HEIGHT), "0.50 \"");
    QueueMessageBoxAnswer(IDOK);
    user.Choose(S::IDC_LABEL_STOCK, "32 per page  (Avery 6570)");
    // Exactly one message shows that the 80 per page stock chosen before came without a warning.
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_NE(RecordedMessageBoxes()[0].text.Find("6570 labels are relatively small"), -1);
    EXPECT_EQ(user.Text(S::IDC_LABEL_LEFT), "0.50 \"");
    // A box typed after the stock was chosen wins over the stock's own value, which is why the top
    // margin ends as 30.
    user.Type(S::IDC_LABEL_TOP, "0.30");
    user.Click(IDOK);
  });
  EXPECT_TRUE(outcome.changed);
  // The 32 per page stock chosen last decides the geometry: 4 across times 8 down.
  EXPECT_EQ(Report.LabelsAcross, 4);
  EXPECT_EQ(Report.LabelsDown, 8);
  EXPECT_EQ(Report.LabelWidth, 194);
  EXPECT_EQ(Report.LabelHeight, 125);
  EXPECT_EQ(Report.LeftMargin, 50) << "a label report's margins come from the Labels group";
  EXPECT_EQ(Report.TopMargin, 30);
}

TEST(ReportSettings, DataAndDataLabelKeepOneSizeAndTheCopiesFollow) {
  LetterReport();
  // Sizes are in tenths of a point, so both fonts start at 10 points and the 120 picked below is
  // 12.
  Report.FontSize[0] = Report.FontSize[1] = 100;
  const auto outcome = RunSettings([](CHeadlessUser& user) {
    // The handler plays the user in the font dialog: it checks the size limits offered, then fills
    // in the choice. It must be registered before the click that opens the dialog.
    ExpectFontDialog([](FontDialogRequest& request) {
      EXPECT_EQ(request.sizeMin, 8);
      EXPECT_EQ(request.sizeMax, 14);
      request.pointSize = 120;
      request.font.lfHeight = FontHeightForPoints(12);
      request.color = RGB(0, 0, 128);
      return true;
    });
    QueueMessageBoxAnswer(IDOK);
    user.Click(S::IDC_DATA_LABEL);
    ASSERT_EQ(RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes()[0].caption, "Font Size");
    EXPECT_EQ(RecordedMessageBoxes()[0].text,
              "To prevent alignment and spacing problems on reports, the Data and Data Label fonts must have the same "
              "point size. The Data point size has been changed to match this new setting.");
    EXPECT_NE(user.Text(16016).Find("(12pt"), -1) << user.Text(16016).GetString();
    // A font dialog cancelled leaves the font exactly as it was.
    ExpectFontDialog([](FontDialogRequest& request) {
      request.font.lfHeight = -40;
      return false;
    });
    user.Click(S::IDC_TITLE);
    user.Click(IDOK);
  });
  EXPECT_TRUE(outcome.changed);
  EXPECT_EQ(Report.FontSize[1], 120);
  // Only Data Label, index 1, was picked; Data, index 0, takes over its size.
  EXPECT_EQ(Report.FontSize[0], 120);
  EXPECT_EQ(Report.Font[0].lfHeight, FontHeightForPoints(12));
  EXPECT_EQ(Report.FontColor[1], RGB(0, 0, 128));
  // Index 9 is a copy of the Data font, so it has to follow even though Data changed only
  // indirectly.
  EXPECT_EQ(Report.FontSize[9], 120);
  EXPECT_EQ(std::memcmp(&Report.Font[9], &Report.Font[0], sizeof(LOGFONT)), 0);
  EXPECT_EQ(Report.Font[4].lfHeight, ReportFontHeight(160)) << "the title as it was";
}

TEST(ReportSettings, ColumnHeaderChoiceCarriesToTheUpperHeadersWithoutUnderline) {
  LetterReport();
  RunSettings([](CHeadlessUser& user) {
    ExpectFontDialog([](FontDialogRequest& request) {
      EXPECT_EQ(request.sizeMax, 16);
      request.pointSize = 110;
      // The underline is set on purpose: it is the one attribute checked here that must reach the
      // column header but not its copy.
      request.font.lfUnderline = 1;
      return true;
    });
    user.Click(S::IDC_COL_HEADER);
    user.Click(IDOK);
  });
  // Index 8, the upper headers, takes the size picked for index 2 and drops the underline.
  EXPECT_EQ(Report.FontSize[8], 110);
  EXPECT_EQ(Report.Font[2].lfUnderline, 1);
  EXPECT_EQ(Report.Font[8].lfUnderline, 0);
}

}  // namespace
