// The Page Settings page: the values it shows, the Paper Saver entries,
// the label kinds and stocks, duplex printing, Restore Defaults under each
// label kind and the checks of OK.
#include <gtest/gtest.h>

#include "program/shared/feature_notes.h"
#include "tests/program/frame/preferences/preferences_fixture.h"

namespace preferences_test {
namespace {

// Drives the Page Settings page through a headless user and compares what its boxes show with what
// reaches the preferences file. A test prepares the global Preferences record, then a script
// types, clicks and reads while the sheet runs; OnPage presses OK if the script left the sheet
// open, and the checks after it read the stored record. Answers to message boxes and nested
// dialogs are queued before the action that opens them. Boxes show inches while the record holds
// hundredths, so 0.30 is stored as 30.
constexpr UINT IDD_FEATURE_NOTE = 16045;

class PageSettingsTest : public PreferencesTest {
 protected:
  static void OnPageSettings(const DialogScript& script) { OnPage(PAGE_SETTINGS_PAGE, script); }
  // Returns the texts in the order left, right, top, bottom, width, height. The shown lists of
  // RestoreCase must keep this order, because the vectors are compared element by element.
  static std::vector<CString> LabelBoxes(CHeadlessUser& user) {
    std::vector<CString> shown;
    for (UINT id : {IDC_LABEL_LEFT, IDC_LABEL_RIGHT, IDC_LABEL_TOP, IDC_LABEL_BOTTOM, IDC_LABEL_WIDTH, IDC_LABEL_HEIGHT})
      shown.push_back(user.Text(id));
    return shown;
  }
};

// Compares raw bytes, so fields without a box of their own, such as Across and Down, count as
// well.
bool SameBlock(const LABEL_SETTINGS& a, const LABEL_SETTINGS& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_F(PageSettingsTest, ShowsTheRecordAndCountsLinesPerPage) {
  // -1 selects Med. The level is the negative of the pixels added to the font height, so a line
  // takes 13 + 1 = 14 and 1020 / 14 gives 72 whole lines; None is -3, with 1020 / 16 = 63.
  Preferences.PageSettings.PaperSaver = -1;
  OnPageSettings([](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(IDC_LEFT), "0.75 \"");
    EXPECT_EQ(user.Text(IDC_RIGHT), "0.55 \"");
    EXPECT_EQ(user.Text(IDC_TOP), "0.25 \"");
    EXPECT_EQ(user.Text(IDC_BOTTOM), "0.55 \"");
    EXPECT_EQ(user.Checked(IDC_MAILING_LABELS), BST_CHECKED);
    EXPECT_EQ(user.Text(IDC_LABEL_WIDTH), "2.78 \"");
    EXPECT_EQ(user.Selection(IDC_LABEL_STOCK), "30 per page  (Avery 5160)");
    EXPECT_FALSE(user.IsEnabled(IDC_NON_DUPLEX));
    // 1020 hundredths between the margins, lines of the 13-pixel Data font.
    EXPECT_EQ(user.Items(IDC_PAPER_SAVER),
              (std::vector<CString>{"None  (63 lines per page)", "Low    (68 lines per page)",
                                    "Med    (72 lines per page)", "High    (78 lines per page)"}));
    EXPECT_EQ(user.Selection(IDC_PAPER_SAVER), "Med    (72 lines per page)");
    // Leaving the top margin counts again and keeps the level chosen.
    user.Type(IDC_TOP, "1.00");
    user.Focus(IDC_LEFT);
    // The top margin grew by 75 hundredths, so 1020 became 945, and 945 / 14 gives 67 whole lines.
    EXPECT_EQ(user.Selection(IDC_PAPER_SAVER), "Med    (67 lines per page)");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
}

// A Data font without height (a damaged record) still gives counts.
TEST_F(PageSettingsTest, AFontWithoutHeightCountsNoDivisionByZero) {
  Preferences.PageSettings.Font[FONT_DATA].lfHeight = 0;
  OnPageSettings([](CHeadlessUser& user) {
    // High adds nothing to the font height, which would leave 0 as the divisor here; the expected
    // 1020 lines are the count for a height of 1.
    EXPECT_EQ(user.Items(IDC_PAPER_SAVER).back(), "High    (1020 lines per page)");
    user.Click(IDCANCEL);
  });
}

TEST_F(PageSettingsTest, EachLabelKindKeepsItsOwnValues) {
  OnPageSettings([](CHeadlessUser& user) {
    user.Click(IDC_AWARD_LABELS);
    EXPECT_EQ(user.Text(IDC_LABEL_LEFT), "0.25 \"");
    user.Type(IDC_LABEL_LEFT, "0.30");
    user.Type(IDC_LABEL_WIDTH, "3.00");
    EXPECT_EQ(user.Selection(IDC_LABEL_STOCK), "");  // a typed width matches no stock
    user.Click(IDC_MAILING_LABELS);
    EXPECT_EQ(user.Text(IDC_LABEL_LEFT), "0.50 \"");
    EXPECT_EQ(user.Selection(IDC_LABEL_STOCK), "30 per page  (Avery 5160)");
    user.Click(IDC_AWARD_LABELS);
    EXPECT_EQ(user.Text(IDC_LABEL_LEFT), "0.30 \"");
    EXPECT_EQ(user.Text(IDC_LABEL_WIDTH), "3.00 \"");
  });
  // OnPage has pressed OK by now. Label Width is stored as HorizontalPitch, so the typed 3.00
  // becomes 300, while the mailing block keeps its own margin.
  EXPECT_EQ(StoredPreferences().PageSettings.AwardLabels.LeftMargin, 30);
  EXPECT_EQ(StoredPreferences().PageSettings.AwardLabels.HorizontalPitch, 300);
  EXPECT_EQ(StoredPreferences().PageSettings.MailingLabels.LeftMargin, 50);
}

TEST_F(PageSettingsTest, TheSmallStockSetsItsSheetAndAdvisesOnTheFont) {
  OnPageSettings([](CHeadlessUser& user) {
    // A margin other than the stock's 0.50, so that the check after the choice can tell a reset
    // margin from an untouched one.
    user.Type(IDC_LABEL_LEFT, "0.10");
    user.AnswerNextBox(IDOK);
    user.Choose(IDC_LABEL_STOCK, "32 per page  (Avery 6570)");
    EXPECT_EQ(MessageBoxPairs().back().second, "Info");
    EXPECT_NE(MessageBoxPairs().back().first.find("6570 labels are relatively small"), std::string::npos);
    EXPECT_EQ(user.Text(IDC_LABEL_WIDTH), "1.94 \"");
    EXPECT_EQ(user.Text(IDC_LABEL_HEIGHT), "1.25 \"");
    EXPECT_EQ(user.Text(IDC_LABEL_LEFT), "0.50 \"");
    EXPECT_EQ(user.Selection(IDC_LABEL_STOCK), "32 per page  (Avery 6570)");
    user.Choose(IDC_LABEL_STOCK, "80 per page  (Avery 5267)");
    EXPECT_EQ(user.Text(IDC_LABEL_LEFT), "0.50 \"");  // the other stocks leave the margins
  });
  // The stock chosen last is the one stored: 4 across by 20 down makes its 80 labels per page.
  const LABEL_SETTINGS& stored = StoredPreferences().PageSettings.MailingLabels;
  EXPECT_EQ(stored.Across, 4);
  EXPECT_EQ(stored.Down, 20);
  EXPECT_EQ(stored.HorizontalPitch, 206);
  EXPECT_EQ(stored.VerticalPitch, 50);
}

TEST_F(PageSettingsTest, DuplexPrintingAsksFirstAndGuardsTheNonDuplexBox) {
  OnPageSettings([](CHeadlessUser& user) {
    ExpectDialog(IDD_FEATURE_NOTE, [](CHeadlessUser& note) { note.Click(IDCANCEL); });
    user.Click(IDC_DUPLEX);
    EXPECT_EQ(user.Checked(IDC_DUPLEX), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_NON_DUPLEX));
    ExpectDialog(IDD_FEATURE_NOTE, [](CHeadlessUser& note) { note.Click(IDOK); });
    user.Click(IDC_DUPLEX);
    // A failed ASSERT leaves only this script, not the whole test; OnPage then still closes the
    // sheet with OK.
    ASSERT_TRUE(user.IsEnabled(IDC_NON_DUPLEX));
    ExpectDialog(IDD_FEATURE_NOTE, [](CHeadlessUser& note) { note.Click(IDCANCEL); });  // its one button
    user.Click(IDC_NON_DUPLEX);
    EXPECT_EQ(user.Checked(IDC_NON_DUPLEX), BST_CHECKED);
    user.Click(IDC_DUPLEX);  // unticking asks nothing
    EXPECT_EQ(user.Checked(IDC_NON_DUPLEX), BST_UNCHECKED);
    EXPECT_FALSE(user.IsEnabled(IDC_NON_DUPLEX));
    ExpectDialog(IDD_FEATURE_NOTE, [](CHeadlessUser& note) { note.Click(IDOK); });
    user.Click(IDC_DUPLEX);
  });
  // Duplex was ticked again at the end, yet NonDuplex is 0: unticking Duplex dropped the second
  // tick, and ticking it again does not bring that back.
  EXPECT_EQ(StoredPreferences().PageSettings.Duplex, 1);
  EXPECT_EQ(StoredPreferences().PageSettings.NonDuplex, 0);
}

// Restore Defaults gives the defaults of the label kind shown: under Award
// card labels the award card block, which the next store keeps.
struct RestoreCase {
  const char* name;
  UINT radio;
  std::vector<CString> shown;
};

class RestoreDefaults : public PageSettingsTest, public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreDefaults, RestoresTheBlockOfTheKindShown) {
  PAGE_SETTINGS& page = Preferences.PageSettings;
  page.LeftMargin = 10;
  page.TopMargin = 300;
  page.PaperSaver = 0;
  // None of these margins equals a default, so one that Restore misses shows up in the boxes or in
  // the stored bytes.
  page.MailingLabels = {11, 12, 13, 14, 400, 100, 2, 10};
  page.AwardLabels = {21, 22, 23, 24, 206, 50, 4, 20};
  Preferences.NoteShown[NOTE_PAPER_SAVER] = 1;
  OnPageSettings([](CHeadlessUser& user) {
    user.Click(GetParam().radio);
    user.Click(IDC_RESTORE);
    EXPECT_EQ(LabelBoxes(user), GetParam().shown);
    EXPECT_EQ(user.Text(IDC_LEFT), "0.75 \"");
    EXPECT_EQ(user.Text(IDC_TOP), "0.25 \"");
    EXPECT_EQ(user.Selection(IDC_PAPER_SAVER), "None  (63 lines per page)");
    EXPECT_EQ(user.Selection(IDC_LABEL_STOCK), "");
  });
  CPreferences defaults;
  // A fresh record supplies the expected values, so the block checks follow ResetPageSettings when
  // defaults change. Both blocks are compared, because one Restore also resets the kind that is
  // not shown.
  defaults.ResetPageSettings();
  const PAGE_SETTINGS& stored = StoredPreferences().PageSettings;
  EXPECT_TRUE(SameBlock(stored.MailingLabels, defaults.PageSettings.MailingLabels));
  EXPECT_TRUE(SameBlock(stored.AwardLabels, defaults.PageSettings.AwardLabels));
  EXPECT_EQ(stored.LeftMargin, 75);
  EXPECT_EQ(stored.PaperSaver, -3);
}

// The two kinds differ only in the left and right margins, 0.50 against 0.25, so those boxes tell
// which block was shown.
INSTANTIATE_TEST_SUITE_P(
    PerLabelKind, RestoreDefaults,
    testing::Values(RestoreCase{"MailingLabels", IDC_MAILING_LABELS,
                                {"0.50 \"", "0.50 \"", "0.55 \"", "0.50 \"", "2.78 \"", "1.00 \""}},
                    RestoreCase{"AwardCardLabels", IDC_AWARD_LABELS,
                                {"0.25 \"", "0.25 \"", "0.55 \"", "0.50 \"", "2.78 \"", "1.00 \""}}),
    [](const testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

// OK checks the ten boxes in order; the first bad one keeps the sheet on
// this page with its message and focus.
struct CheckCase {
  const char* name;
  UINT box;
  const char* typed;
  const char* message;
};

class OKChecks : public PageSettingsTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(OKChecks, RefusesTheFirstBadBox) {
  const CheckCase& c = GetParam();
  RunSheet([&](CHeadlessUser& user) {
    user.SelectPage(PAGE_SETTINGS_PAGE);
    user.Type(c.box, c.typed);
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    ASSERT_FALSE(MessageBoxLines().empty());
    EXPECT_EQ(MessageBoxLines().back(), CString("Info: ") + c.message);
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(static_cast<CPropertySheet*>(user.Window())->GetActiveIndex(), PAGE_SETTINGS_PAGE);
    // The general and the label top margin share the words "Top Margin" in their messages, so the
    // focus proves which box was refused.
    EXPECT_EQ(user.FocusId(), c.box);
    // The refused value still counts as a change, so Cancel asks whether to save.
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  // The file must still hold the NextTip of 3 written by SetUp, not the 7 set in memory
  // afterwards.
  EXPECT_FALSE(PreferencesWritten());
}

// A box emptied and left with Enter still holds no value: OK names it as required.
TEST_F(PageSettingsTest, AnEmptiedLabelWidthIsRequired) {
  RunSheet([&](CHeadlessUser& user) {
    user.SelectPage(PAGE_SETTINGS_PAGE);
    user.Type(IDC_LABEL_WIDTH, "");
    user.AnswerNextBox(IDOK);
    // Enter alone brings up the message, without a click on OK, so the answer has to be queued
    // before it.
    user.Enter();
    ASSERT_FALSE(MessageBoxLines().empty());
    EXPECT_EQ(MessageBoxLines().back(), "Info: Label Width required");
    EXPECT_FALSE(user.Ended());
    EXPECT_EQ(user.FocusId(), IDC_LABEL_WIDTH);
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  EXPECT_FALSE(PreferencesWritten());
}

// Each typed value lies above its upper limit, 2.01 by a single hundredth. The label top stops at
// 2.00, where the general top goes up to 4.00.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OKChecks,
    testing::Values(CheckCase{"LabelTopTooLarge", IDC_LABEL_TOP, "2.10", "Top Margin must be between 0.00 and 2.00"},
                    CheckCase{"LabelWidthTooLarge", IDC_LABEL_WIDTH, "9.00", "Label Width must be between 0.00 and 8.50"},
                    CheckCase{"GeneralLeftTooLarge", IDC_LEFT, "2.01", "Left Margin must be between 0.00 and 2.00"},
                    CheckCase{"GeneralTopTooLarge", IDC_TOP, "4.50", "Top Margin must be between 0.00 and 4.00"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
}  // namespace preferences_test
