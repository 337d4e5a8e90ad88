// The label and envelope settings dialogs on fresh preferences: what they
// show, the stocks, the checks on OK and the question on Cancel.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless.h"
#include "program/records/preferences.h"
#include "program/reports/general/envelope_settings_dlg.h"
#include "program/reports/general/label_settings_dlg.h"
#include "tests/support/test_support.h"

namespace {

// Opens the settings dialogs with scripted users and checks both the texts they show and the
// values left in the global Preferences. The fields show inches with two decimals, while the
// preferences hold whole hundredths, so "2.78" stands for 278. Each label test starts from reset
// preferences and may alter them before opening the dialog. The envelope dialog also works on five
// strings of its caller, which it changes on OK.
constexpr int IDC_STOCK = 1914, IDC_HORIZONTAL = 2088, IDC_VERTICAL = 2082, IDC_LEFT = 2084, IDC_TOP = 2087,
              IDC_RIGHT = 2085, IDC_BOTTOM = 2080;

class LabelSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Preferences.Reset(); }
  // A script still pending means that an expected dialog never opened, and its checks never ran;
  // without this the test would pass unnoticed.
  void TearDown() override { EXPECT_EQ(PendingDialogScripts(), 0); }

  // Joins the six geometry fields in the order width, height, left, top, right, bottom, each ended
  // by a bar, so one comparison covers them all.
  static std::string Shown(CHeadlessUser& user) {
    std::string text;
    for (int id : {IDC_HORIZONTAL, IDC_VERTICAL, IDC_LEFT, IDC_TOP, IDC_RIGHT, IDC_BOTTOM})
      text += std::string(user.Text(id).GetString()) + "|";
    return text;
  }
  // The script must be registered before DoModal, which runs it. The result is the button that
  // ended the dialog.
  static INT_PTR Run(int mode, DialogScript script) {
    ExpectDialog(CLabelSettingsDlg::IDD, std::move(script));
    CLabelSettingsDlg dialog(mode, nullptr);
    return dialog.DoModal();
  }
};

TEST_F(LabelSettingsTest, FreshPreferencesShowThirtyAPage) {
  Run(CLabelSettingsDlg::MAILING_LABELS, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Mailing Label Settings");
    EXPECT_EQ(user.Selection(IDC_STOCK), "30 per page  (Avery 5160)");
    EXPECT_EQ(Shown(user), "2.78 \"|1.00 \"|0.50 \"|0.55 \"|0.50 \"|0.50 \"|");
    user.Click(IDCANCEL);  // nothing changed: no question
  });
  // Award cards have settings of their own: the same stock is shown with side margins of 0.25
  // instead of 0.50.
  Run(CLabelSettingsDlg::AWARD_CARD_LABELS, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Caption(), "Award Card Label Settings");
    EXPECT_EQ(user.Selection(IDC_STOCK), "30 per page  (Avery 5160)");
    EXPECT_EQ(Shown(user), "2.78 \"|1.00 \"|0.25 \"|0.55 \"|0.25 \"|0.50 \"|");
    user.Click(IDCANCEL);
  });
  // Cancel without an edit must close at once, in both modes.
  EXPECT_TRUE(RecordedMessageBoxes().empty());
}

TEST_F(LabelSettingsTest, TheSmallStockSetsItsSizeAndLeftMarginAndAdvisesOnTheFont) {
  // Both margins differ from the fresh 0.50 and 0.55, to tell what the stock overwrites: the left
  // one goes back to 50, the top one stays at 40.
  Preferences.PageSettings.MailingLabels.LeftMargin = 100;
  Preferences.PageSettings.MailingLabels.TopMargin = 40;
  EXPECT_EQ(Run(CLabelSettingsDlg::MAILING_LABELS,
                [](CHeadlessUser& user) {
                  // Queued before the choice, because selecting this stock raises the advice at
                  // once, not on OK.
                  user.AnswerNextBox(IDOK);
                  user.Choose(IDC_STOCK, "32 per page  (Avery 6570)");
                  EXPECT_EQ(Shown(user), "1.94 \"|1.25 \"|0.50 \"|0.40 \"|0.50 \"|0.50 \"|");
                  user.Click(IDOK);
                }),
            IDOK);
  ASSERT_EQ(MessageBoxPairs().size(), 1u);
  EXPECT_EQ(MessageBoxPairs()[0].second, "Info");
  EXPECT_NE(MessageBoxPairs()[0].first.find("6570 labels are relatively small"), std::string::npos);
  const LABEL_SETTINGS& stored = Preferences.PageSettings.MailingLabels;
  // 4 across by 8 down are the 32 labels of the chosen stock.
  EXPECT_EQ(stored.Across, 4);
  EXPECT_EQ(stored.Down, 8);
  EXPECT_EQ(stored.HorizontalPitch, 194);
  EXPECT_EQ(stored.VerticalPitch, 125);
  EXPECT_EQ(stored.LeftMargin, 50);
  EXPECT_EQ(stored.TopMargin, 40);
  EXPECT_EQ(Preferences.PageSettings.AwardLabels.Across, 3);  // the other kind untouched
}

TEST_F(LabelSettingsTest, SpacingOfOnesOwnClearsTheStockButKeepsAcrossAndDown) {
  Run(CLabelSettingsDlg::MAILING_LABELS, [](CHeadlessUser& user) {
    user.Type(IDC_VERTICAL, "1.10");
    // A hand-typed pitch no longer matches the stock, so the selection is emptied; the 30 labels a
    // page must survive OK all the same.
    EXPECT_EQ(user.Selection(IDC_STOCK), "");
    user.Click(IDOK);
  });
  const LABEL_SETTINGS& stored = Preferences.PageSettings.MailingLabels;
  EXPECT_EQ(stored.VerticalPitch, 110);
  EXPECT_EQ(stored.Across * stored.Down, 30);
}

TEST_F(LabelSettingsTest, AGeometryOfNoStockShowsTheFirstWithItsOwnValues) {
  // 2 x 7 = 14 labels match no listed stock. The list falls back to an entry, but that entry's
  // values must not replace the stored ones, neither on opening nor on OK.
  Preferences.PageSettings.MailingLabels.Across = 2;
  Preferences.PageSettings.MailingLabels.Down = 7;
  Run(CLabelSettingsDlg::MAILING_LABELS, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Selection(IDC_STOCK), "Continuous feed");
    EXPECT_EQ(user.Text(IDC_HORIZONTAL), "2.78 \"");
    user.Click(IDOK);
  });
  EXPECT_EQ(Preferences.PageSettings.MailingLabels.Across, 2);
  EXPECT_EQ(Preferences.PageSettings.MailingLabels.Down, 7);
}

TEST_F(LabelSettingsTest, AWidthPastTheSheetIsRefusedAndTheDialogStays) {
  Run(CLabelSettingsDlg::MAILING_LABELS, [](CHeadlessUser& user) {
    user.Type(IDC_HORIZONTAL, "9.00");
    user.AnswerNextBox(IDOK);
    user.Click(IDOK);
    // The refused 9.00 leaves the dialog running, so the same script can correct the value; 8.50
    // is accepted and stored as 850.
    EXPECT_FALSE(user.Ended());
    user.Type(IDC_HORIZONTAL, "8.50");
    user.Click(IDOK);
  });
  const std::vector<std::pair<std::string, std::string>> boxes = MessageBoxPairs();
  // Stops the test here if no box came, since back() on an empty vector is undefined.
  ASSERT_FALSE(boxes.empty());
  EXPECT_NE(boxes.back().first.find("Label Width"), std::string::npos) << boxes.back().first;
  EXPECT_EQ(Preferences.PageSettings.MailingLabels.HorizontalPitch, 850);
}

TEST_F(LabelSettingsTest, CancelAfterAnEditAsksAndYesSaves) {
  Run(CLabelSettingsDlg::MAILING_LABELS, [](CHeadlessUser& user) {
    user.Type(IDC_TOP, "0.75");
    // Yes saves the edit even though the dialog is left by Cancel.
    user.AnswerNextBox(IDYES);
    user.Click(IDCANCEL);
  });
  EXPECT_EQ(MessageBoxPairs(), (std::vector<std::pair<std::string, std::string>>{{"Save changes?", "Data Changed"}}));
  EXPECT_EQ(Preferences.PageSettings.MailingLabels.TopMargin, 75);
}

TEST_F(LabelSettingsTest, CancelAfterAnEditAnsweredNoKeepsTheStoredValues) {
  Run(CLabelSettingsDlg::MAILING_LABELS, [](CHeadlessUser& user) {
    user.Type(IDC_TOP, "0.75");
    user.AnswerNextBox(IDNO);
    user.Click(IDCANCEL);
  });
  // 55 is the fresh top margin, so the typed 0.75 was dropped.
  EXPECT_EQ(Preferences.PageSettings.MailingLabels.TopMargin, 55);
}

TEST(EnvelopeSettingsTest, OkWritesTheLinesBackAndTheSizeIntoThePreferences) {
  // This test has no fixture, so it must clear what earlier tests left in the global preferences
  // itself.
  Preferences.Reset();
  CString lines[5] = {"Troop 123", "12 Oak Lane", "", "", ""};
  ExpectDialog(CEnvelopeSettingsDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(1020), "Troop 123");
    EXPECT_EQ(user.Text(3358), "9.50 \"");
    EXPECT_EQ(user.Text(1750), "4.13 \"");
    // Control 1020 is the first line and 1022 the third, which comes back in lines[2] cut to the
    // limit.
    user.Type(1022, "Oldtown VA 22901 and a line longer than the limit");
    user.Type(3358, "10.00");
    user.Click(IDOK);
  });
  CEnvelopeSettingsDlg dialog(&lines[0], &lines[1], &lines[2], &lines[3], &lines[4], nullptr);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(lines[2], "Oldtown VA 22901 and a line longer ");  // 35 characters
  EXPECT_EQ(Preferences.PageSettings.EnvelopeWidth, 1000);
  // The height was not typed, so OK must keep 4.13 as 413.
  EXPECT_EQ(Preferences.PageSettings.EnvelopeHeight, 413);
}

}  // namespace
