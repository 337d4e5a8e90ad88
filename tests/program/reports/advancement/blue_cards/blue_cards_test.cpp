// Blue cards over the report unit: the two sides of the cards as page dumps
// (pairs of cards a sheet, blank cards, badges with too many requirements),
// the dialog's application list, blank cards and card size presets, and the
// user's page settings that come back unchanged after the cards.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "library/foundation/fyi_dlg.h"
#include "library/foundation/get_text.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "platform/msgbox.h"
#include "program/shared/feature_notes.h"
#include "program/records/advancement_definitions.h"
#include "program/records/mbc_data.h"
#include "program/records/parent_data.h"
#include "program/reports/advancement/blue_cards.h"
#include "program/reports/advancement/rep_blue_cards_dlg.h"
#include "tests/library/reporting/report_test_support.h"
#include "tests/program/reports/advancement/blue_cards/blue_cards_fixture.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"

namespace {

// The tests work at two levels. Some build cards directly through the fixture and check the page
// dump or the adjusted settings; the others open the real dialog and drive it with a scripted
// headless user. A modal call returns only after its window closes, so the script for a nested
// window is registered before the click that opens it. Preferences is the shared state: the dialog
// takes its remembered card options from there and a printed run puts them back.
constexpr UINT IDC_SCOUT_LIST = 1511, IDC_SCOUT_GROUP = 1512, IDC_BADGE = 1515, IDC_COUNSELOR = 1516,
               IDC_SMALL = 1519, IDC_FULL_SIZE = 1520, IDC_LEFT_MARGIN = 1521, IDC_TOP_MARGIN = 1522,
               IDC_CARD_WIDTH = 1523, IDC_GUTTER = 1524, IDC_SPACING = 1525, IDC_FONT_SIZE = 1527,
               IDC_FONT_SPIN = 1528, IDC_ADD = 1529, IDC_ADD_BLANK = 1530, IDC_REMOVE = 1531,
               IDC_APPLICATIONS = 1532, IDC_APPLICATION_GROUP = 1534;

std::string Golden(const char* name) {
  return std::string("tests/program/reports/advancement/blue_cards/goldens/") + name + ".txt";
}

class BlueCardsTest : public BlueCardsUnitTest {
 protected:
  // Runs the dialog with the user's part.
  static void RunDialog(const std::function<void(CHeadlessUser&)>& script) {
    // Registered ahead of DoModal, which blocks until the dialog ends. Capturing the script by
    // reference works because it runs before this function returns.
    ExpectDialog(CRepBlueCards::IDD, [&](CHeadlessUser& user) {
      script(user);
      // Ends the dialog for every script, so a script must leave it open. A failed ASSERT inside
      // the script returns from the script alone, and this click still follows.
      user.Click(IDCANCEL);
    });
    CRepBlueCards dialog(nullptr);
    dialog.DoModal();
  }

  // Prepares the reply to one number prompt and must be called before the click that opens it.
  // Call it again for each further prompt, in the order they appear.
  static void AnswerCount(const char* count) {
    ExpectDialog(CGetText::IDD, [count](CHeadlessUser& box) {
      box.Type(CGetText::IDC_TEXT, count);
      box.Click(IDOK);
    });
  }
};

TEST_F(BlueCardsTest, ThreeCardsMakeTwoSheetsOfFrontsThenBacks) {
  // A scout with a counselor and 24 requirements, the same scout without a
  // counselor and 25 requirements, and a blank card.
  QueueMessageBoxAnswer(IDOK);
  // Cards one and two share the first sheet and the blank one takes the second; two sheets with a
  // front and a back make the four pages counted below. Minus one stands for no scout or no
  // counselor.
  const std::string dump = Build({Card(kScout, kBadge24, 0), Card(kScout, kBadge25, -1), Card(-1, 0, -1)});
  report_test::ExpectGoldenAt(Golden("three_cards"), dump);
  // The 24 requirements fit and 25 do not, so the message comes once, for the second card.
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{kOmitted});
  EXPECT_EQ(::Report.PagesWritten, 4);
}

TEST_F(BlueCardsTest, ABadgePastTheCardsEntriesPrintsEmptySlotsWithoutTheMessage) {
  const std::string dump = Build({Card(kScout, kLateBadge, -1)});
  EXPECT_NE(dump.find("ZOOLOGY"), std::string::npos) << dump;
  // The badge does have requirements "1,2,3" in the table, yet no numbered slot may appear; the
  // next check wants the unnumbered slot instead.
  EXPECT_EQ(dump.find("    1 _________"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  ___ _________ _____"), std::string::npos) << dump;
  EXPECT_TRUE(MessageBoxLines().empty());
}

TEST_F(BlueCardsTest, CardSettingsSetTheFontsMarginsAndTwoSidedPrintingByHand) {
  // Works on a copy, so the settings in Preferences are not touched.
  PAGE_SETTINGS settings = Preferences.PageSettings;
  settings.Duplex = 0;
  settings.NonDuplex = 0;
  ApplyBlueCardSettings(settings, BLUE_CARD_LAYOUT{});
  EXPECT_STREQ(settings.Font[0].lfFaceName, "Arial");
  EXPECT_STREQ(settings.Font[3].lfFaceName, "Arial Bold");
  EXPECT_EQ(settings.Font[2].lfUnderline, 1);
  EXPECT_EQ(settings.FontSize[1], 75);
  // Sizes are tenths of a point. Both checks fit a ratio of 10 to 7: 75 gives 107.1, kept as 107,
  // and 70 gives exactly 100.
  EXPECT_EQ(settings.FontSize[3], 107);
  EXPECT_EQ(settings.Duplex, 1);
  EXPECT_EQ(settings.NonDuplex, 1);
  EXPECT_EQ(settings.LeftMargin, 90);
  EXPECT_EQ(settings.TopMargin, 55);
  // A duplex printer stays as it is.
  settings.Duplex = 1;
  settings.NonDuplex = 0;
  ApplyBlueCardSettings(settings, BLUE_CARD_LAYOUT{140, 75, 200, 18, 1, 70});
  EXPECT_EQ(settings.NonDuplex, 0);
  EXPECT_EQ(settings.FontSize[3], 100);
}

TEST_F(BlueCardsTest, TheNoteAndTheCardSizeTipsShowOnOpening) {
  // The fixture marks the note as already shown; clearing the mark brings it up, and its script
  // must be in place before the dialog opens.
  Preferences.NoteShown[NOTE_BLUE_CARDS] = 0;
  ExpectDialog(CFYI::IDD, [](CHeadlessUser& note) {
    EXPECT_EQ(note.Caption(), "System Message - 'Blue Card' Stock");
    EXPECT_EQ(note.Text(CFYI::kTextId).Left(94),
              "Our new 'Blue Cards' report can be used to generate your Merit Badge 'Blue Card' Applications.");
    note.Click(IDCANCEL);
  });
  RunDialog([](CHeadlessUser& user) {
    EXPECT_EQ(user.ToolTip(IDC_SMALL), "Smaller blue card that matches the Avery 5390 layout.");
    EXPECT_EQ(user.ToolTip(IDC_FULL_SIZE).Left(56), "Full-size blue card that matches the official card size.");
    EXPECT_EQ(user.Text(IDC_SCOUT_GROUP), "Select Scout(s)   (1 selected)");
    EXPECT_EQ(user.Selection(IDC_BADGE), " (not specified)");
    EXPECT_FALSE(user.IsEnabled(IDC_REMOVE));
  });
}

TEST_F(BlueCardsTest, TheSameScoutAndBadgeKeepOneApplicationWithTheLastCounselor) {
  RunDialog([](CHeadlessUser& user) {
    user.ChooseIndex(IDC_SCOUT_LIST, 2);  // Carl Baker
    user.Choose(IDC_BADGE, "Camping*");
    user.ChooseIndex(IDC_COUNSELOR, 1);
    user.Click(IDC_ADD);
    // The second Add finds the same scout and badge, so it changes the counselor of the existing
    // entry. A different badge further down makes a second entry.
    user.ChooseIndex(IDC_COUNSELOR, 2);
    user.Click(IDC_ADD);
    const std::vector<CString> items = user.Items(IDC_APPLICATIONS);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0], " Baker, Carl\tCamping*\tJones,   Jay\t20240601\tTroop 123");
    user.Choose(IDC_BADGE, "Cooking*");
    user.Click(IDC_ADD);
    EXPECT_EQ(user.Items(IDC_APPLICATIONS).size(), 2u);
    EXPECT_EQ(user.Text(IDC_APPLICATION_GROUP), "Merit Badge Applications / Blue Cards   (2 applications)");
    EXPECT_TRUE(user.IsEnabled(IDC_REMOVE));
  });
}

TEST_F(BlueCardsTest, NotSpecifiedWithTwoScoutsAddsTwoApplicationsAndABlankCard) {
  RunDialog([](CHeadlessUser& user) {
    // Toggling adds to the entry selected on opening, hence three selected. That first entry
    // yields the blank card, which is listed after the two scouts.
    user.ToggleItem(IDC_SCOUT_LIST, 1);
    user.ToggleItem(IDC_SCOUT_LIST, 2);
    EXPECT_EQ(user.Text(IDC_SCOUT_GROUP), "Select Scout(s)   (3 selected)");
    user.Click(IDC_ADD);
    const std::vector<CString> items = user.Items(IDC_APPLICATIONS);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Left(12), " Adams, Ben\t");
    EXPECT_EQ(items[1].Left(13), " Baker, Carl\t");
    EXPECT_EQ(items[2], "(blank card)\t_________________________\t\t20240601\tTroop 123");
  });
}

TEST_F(BlueCardsTest, BlankCardsAskForANumber) {
  RunDialog([](CHeadlessUser& user) {
    user.ChooseIndex(IDC_SCOUT_LIST, 2);
    user.Choose(IDC_BADGE, "Camping*");
    user.ChooseIndex(IDC_COUNSELOR, 1);
    // Zero is accepted as a number and adds nothing, without a message.
    AnswerCount("0");
    user.Click(IDC_ADD_BLANK);
    EXPECT_TRUE(user.Items(IDC_APPLICATIONS).empty());
    // One click uses all three replies: "x" is refused with a message, the prompt comes back, and
    // "3" adds three cards.
    AnswerCount("x");
    QueueMessageBoxAnswer(IDOK);
    AnswerCount("3");
    user.Click(IDC_ADD_BLANK);
    const std::vector<CString> items = user.Items(IDC_APPLICATIONS);
    ASSERT_EQ(items.size(), 3u);
    for (const CString& item : items) EXPECT_EQ(item, "(blank card)\t_________________________\t\t20240601\tTroop 123");
    // Adding blank cards also resets the badge and counselor chosen above, and neither choice
    // reaches the new entries.
    EXPECT_EQ(user.Selection(IDC_BADGE), " (not specified)");
    EXPECT_EQ(user.Selection(IDC_COUNSELOR), " (not specified)");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDC_REMOVE);
    EXPECT_EQ(user.Items(IDC_APPLICATIONS).size(), 2u);
  });
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{"Info: Please enter a number"});
}

TEST_F(BlueCardsTest, CardSizesSetTheirPresetsAndTypedValuesStay) {
  RunDialog([](CHeadlessUser& user) {
    const auto shown = [&user] {
      return std::vector<CString>{user.Text(IDC_LEFT_MARGIN), user.Text(IDC_TOP_MARGIN), user.Text(IDC_CARD_WIDTH),
                                  user.Text(IDC_GUTTER),      user.Text(IDC_SPACING),    user.Text(IDC_FONT_SIZE)};
    };
    const std::vector<CString> full = {"0.90 \"", "0.55 \"", "2.25 \"", "0.20 \"", "0", "7.5 pt"};
    EXPECT_EQ(shown(), full);
    user.Click(IDC_SMALL);
    EXPECT_EQ(shown(), (std::vector<CString>{"1.40 \"", "0.75 \"", "2.00 \"", "0.18 \"", "1", "7.0 pt"}));
    user.Type(IDC_LEFT_MARGIN, "1.5");
    // Clicking the size already in force keeps the typed margin and only formats it, 1.5 to 1.50.
    // Changing to the other size replaces all six values.
    user.Click(IDC_SMALL);
    EXPECT_EQ(user.Text(IDC_LEFT_MARGIN), "1.50 \"");
    // Each spin step is a tenth of a point, so three steps take 7.0 to 7.3.
    user.Spin(IDC_FONT_SPIN, 3);
    EXPECT_EQ(user.Text(IDC_FONT_SIZE), "7.3 pt");
    user.Click(IDC_FULL_SIZE);
    EXPECT_EQ(shown(), full);
  });
}

TEST_F(BlueCardsTest, OkChecksThePageSettingsThenWantsApplications) {
  RunDialog([](CHeadlessUser& user) {
    user.Type(IDC_CARD_WIDTH, "3.5");
    user.Type(IDC_GUTTER, "2.5");
    QueueMessageBoxAnswer(IDOK);
    // The width of 3.5 is refused before the empty list is noticed. With valid values the second
    // OK gets as far as the list, and the dialog stays open both times.
    user.Click(IDOK);
    user.Type(IDC_CARD_WIDTH, "2.25");
    user.Type(IDC_GUTTER, "0.2");
    QueueMessageBoxAnswer(IDOK);
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
  });
  EXPECT_EQ(MessageBoxLines(), (std::vector<std::string>{"Info: Card Width must be between 0.00 and 3.00",
                                                         "Info: No cards to generate"}));
}

TEST_F(BlueCardsTest, TheRememberedCardOptionsComeBackOnOpening) {
  // The order here is left, top, width, gutter, font size, size choice, spacing, unlike
  // BLUE_CARD_LAYOUT, where spacing comes before the font size. Lengths are hundredths of an inch,
  // so 150 shows as 1.50.
  Preferences.BlueCards = {150, 80, 210, 15, 72, 0, 2};
  RunDialog([](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(IDC_SMALL), 1);
    EXPECT_EQ(user.Text(IDC_LEFT_MARGIN), "1.50 \"");
    EXPECT_EQ(user.Text(IDC_GUTTER), "0.15 \"");
    EXPECT_EQ(user.Text(IDC_SPACING), "2");
    EXPECT_EQ(user.Text(IDC_FONT_SIZE), "7.2 pt");
  });
}

TEST_F(BlueCardsTest, APrintedRunLeavesThePageSettingsAsTheyWereAndRemembersTheCardOptions) {
  Preferences.PageSettings.Duplex = 0;
  Preferences.PageSettings.NonDuplex = 0;
  // Taken after both duplex fields are cleared, so the later comparison would catch the two-sided
  // printing set for the cards if it stayed behind.
  const PAGE_SETTINGS before = Preferences.PageSettings;
  std::string dump;
  bool duplexWhileShown = false;
  RunDialog([&](CHeadlessUser& user) {
    user.Click(IDC_SMALL);
    user.ChooseIndex(IDC_SCOUT_LIST, 2);
    user.Choose(IDC_BADGE, "Camping*");
    user.Click(IDC_ADD);
    // The viewer offers no settings change that a rebuild would lose.
    ExpectDialog(CScrollDialog::IDD, [&](CHeadlessUser& viewer) {
      // Read while the viewer is open, because the cards' own settings are gone again once the run
      // is over.
      dump = report_test::Dump();
      duplexWhileShown = ::Report.TwoPassDuplex;
      viewer.AnswerNextBox(IDOK);
      viewer.Click(CScrollDialog::IDC_SETTINGS);
      EXPECT_FALSE(viewer.Ended());
      viewer.Click(CScrollDialog::IDC_CLOSE);
    });
    user.Click(IDOK);
    EXPECT_FALSE(user.Ended());
  });
  EXPECT_NE(dump.find("CAMPING*"), std::string::npos);
  EXPECT_NE(dump.find("(card #1)"), std::string::npos);
  EXPECT_TRUE(duplexWhileShown);
  // Compares the whole structure byte by byte, so a change to any field shows up, not just to the
  // duplex ones.
  EXPECT_EQ(std::memcmp(&before, &Preferences.PageSettings, sizeof before), 0);
  EXPECT_EQ(MessageBoxLines(), std::vector<std::string>{
                                   "Info: Because of the special nature of this report, settings can only be "
                                   "changed using the File/Preferences option."});
  // These are the values of the small preset, where choice 0 means small. They are kept although
  // the dialog itself is left with Cancel.
  EXPECT_EQ(Preferences.BlueCards.SizeChoice, 0);
  EXPECT_EQ(Preferences.BlueCards.LeftMargin, 140);
  EXPECT_EQ(Preferences.BlueCards.VerticalSpacing, 1);
  EXPECT_EQ(Preferences.BlueCards.FontSize, 70);
}

}  // namespace
