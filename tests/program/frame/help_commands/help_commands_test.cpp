// Help > About with its credits on the test clock, and Help > Tip Of The Day
// keeping the user's place and switch in the preferences, and its printout.
#include <gtest/gtest.h>

#include <string>

#include "library/foundation/program_info.h"
#include "library/foundation/tip_of_the_day.h"
#include "library/reporting/report_layouts.h"
#include "platform/headless.h"
#include "program/frame/about_dlg.h"
#include "program/frame/tip_of_the_day_command.h"
#include "program/records/preferences.h"
#include "tests/program/reports/report_viewer_fixture.h"
#include "tests/support/test_support.h"
#include "tools/page_dump/page_dump.h"

namespace {

constexpr UINT IDC_ABOUT_WEB_LINK = 2891, IDC_ABOUT_UPDATE_LINK = 3080, IDC_ABOUT_SUPPORT = 2892;

// Both tests need known preferences, a fixed clock and an empty message box record, because they
// compare exact tip numbers, elapsed milliseconds and the absence of messages.
class HelpCommands : public testing::Test {
protected:
  void SetUp() override {
    SetTestClock(CTime(2026, 6, 15, 12, 0, 0).GetTime());
    Preferences.Reset();
    ClearMessageBoxes();
  }
  void TearDown() override { ClearTestClock(); }

  // A recorded line matches when it begins with kind and holds words anywhere after that. Lines
  // from earlier paints count too until the record is cleared.
  static bool Painted(CHeadlessUser& user, const char* kind, const char* words) {
    for (const CString& line : RecordedPaint(user.Window()->m_hWnd))
      if (line.Find(kind) == 0 && line.Find(words) >= 0) return true;
    return false;
  }
  static bool PaintedText(CHeadlessUser& user, const char* words) { return Painted(user, "text ", words); }
  // The author control is not visible, so its command goes straight to the window instead of
  // through a click.
  static void PressAuthor(CHeadlessUser& user) { user.Window()->SendMessage(WM_COMMAND, CAboutDlg::IDC_AUTHOR); }
};

TEST_F(HelpCommands, AboutShowsTheVersionStringsAndItsCreditsForSevenSeconds) {
  ExpectDialog(CAboutDlg::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(3124), GetProductName());
    EXPECT_EQ(user.Text(3166), "*Version:  " + GetProductVersion());
    EXPECT_EQ(user.Text(2969), GetCopyright() + "   -   " + GetCompanyName());
    EXPECT_FALSE(user.IsVisible(CAboutDlg::IDC_AUTHOR));
    EXPECT_FALSE(PaintedText(user, "Our thanks"));

    PressAuthor(user);
    // The links' visibility marks the credits' run: hidden from the press until the time is up.
    for (UINT id : {IDC_ABOUT_WEB_LINK, IDC_ABOUT_UPDATE_LINK, IDC_ABOUT_SUPPORT}) EXPECT_FALSE(user.IsVisible(id)) << id;
    user.Wait(4000);
    EXPECT_TRUE(PaintedText(user, "Our thanks"));
    EXPECT_TRUE(Painted(user, "fill ", "000060"));  // dark blue behind the white words
    PressAuthor(user);  // does not start the time again
    // 4000 + 2999 = 6999 ms after the first press, one short of seven seconds. Had the second
    // press restarted the time, the links would stay hidden until 11000.
    user.Wait(2999);
    EXPECT_FALSE(user.IsVisible(IDC_ABOUT_WEB_LINK));
    user.Wait(1);
    for (UINT id : {IDC_ABOUT_WEB_LINK, IDC_ABOUT_UPDATE_LINK, IDC_ABOUT_SUPPORT}) EXPECT_TRUE(user.IsVisible(id)) << id;
    // The credits painted so far would still match, so the record is emptied before checking that
    // they are not painted again.
    RecordedPaint(user.Window()->m_hWnd).clear();
    user.Wait(7000);
    EXPECT_FALSE(PaintedText(user, "Our thanks"));
    user.Click(IDOK);
  });
  ShowAboutBox();
}

TEST_F(HelpCommands, TipOfTheDayGoesOnFromTheLastTipAndKeepsTheSwitch) {
  // 49 is the last tip's index, so showing it must wrap the stored place to 0.
  Preferences.NextTip = 49;
  Preferences.ShowTips = 1;
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), "Last Tip");
    EXPECT_EQ(user.Checked(CTipOfTheDay::kStartup), 1);
    user.Click(CTipOfTheDay::kStartup);
    // Leaving with Escape still stores the changed switch and the next place.
    user.Escape();
  });
  ShowTipOfTheDay();
  EXPECT_EQ(Preferences.NextTip, 0);
  EXPECT_EQ(Preferences.ShowTips, 0);

  // The printout: every tip but the last under its title, in the viewer.
  std::string dump;
  // Nothing is reset in between: this second showing starts from the 0 and the cleared switch the
  // first one stored.
  ExpectDialog(CTipOfTheDay::IDD, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), "Welcome");
    EXPECT_EQ(user.Checked(CTipOfTheDay::kStartup), 0);
    user.Click(CTipOfTheDay::kPrint);
  });
  // The script fills dump while ShowTipOfTheDay runs, so both expectations must be set before that
  // call.
  ExpectReportViewer([&] { dump = DumpPageFile(Report.FilePath); });
  ShowTipOfTheDay();
  EXPECT_EQ(Preferences.NextTip, 1);
  EXPECT_TRUE(MessageBoxLines().empty());
  EXPECT_STREQ(Header.Title, "Tips of the Day");
  EXPECT_NE(dump.find("\"Welcome\""), std::string::npos);
  EXPECT_NE(dump.find("\"Page Settings\""), std::string::npos);
  // The quotes tie the search to a whole printed text, so the same words inside a longer one would
  // not count.
  EXPECT_EQ(dump.find("\"Last Tip\""), std::string::npos);
}

}  // namespace
