// Tip of the Day: the built-in tips, stepping through them, the start-up
// switch, the print request and what the dialog paints.
#include <gtest/gtest.h>

#include <filesystem>

#include "library/foundation/globals.h"
#include "library/foundation/tip_of_the_day.h"
#include "platform/clock.h"
#include "platform/gdi.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "tests/support/test_support.h"

namespace {

// Plays the Tip of the Day dialog without a real window. A dialog test fills a CTipOfTheDay with
// three small tips, and Run registers a script for its template before calling DoModal, so the
// script acts as the user while the dialog is up. Checks inside a script see live controls and
// recorded painting, while checks after Run see what the dialog left in its members, above all the
// tip to show next. Each script ends the dialog itself, by a key, by closing it or through the
// print button. The clock is pinned for the length of each test.
class Tips : public testing::Test {
protected:
  // The clock is shared state, so TearDown has to undo this or later tests would run at the fixed
  // time.
  void SetUp() override { SetTestClock(1700000000); }
  void TearDown() override { ClearTestClock(); }

  // A dialog with three small tips.
  static void Fill(CTipOfTheDay& tips) {
    // Entry i of both arrays belongs to the same tip; the help test relies on tip 1 having topic
    // 02.06.
    const char* titles[] = {"First", "Second", "Third"};
    const char* topics[] = {"00.00", "02.06", "03.17"};
    for (int i = 0; i < 3; ++i) {
      tips.m_Titles[i] = titles[i];
      tips.m_Texts[i].Format("Text of the %s tip.", titles[i]);
      // The topic is a fixed character array inside the dialog object, so the copy is bounded by
      // its size and ends in a null.
      std::snprintf(tips.m_HelpTopics[i], sizeof tips.m_HelpTopics[i], "%s", topics[i]);
    }
    // LoadTips is bypassed here, so the count is set by hand; the wrap-around and out-of-range
    // tests are worked out from 3.
    tips.m_nTipCount = 3;
  }
  // The script has to be registered first, because DoModal does not return until the dialog has
  // ended. The result is DoModal's own.
  static INT_PTR Run(CTipOfTheDay& tips, DialogScript script) {
    ExpectDialog(CTipOfTheDay::IDD, std::move(script));
    return tips.DoModal();
  }
  // Everything the dialog has painted so far.
  static const std::vector<CString>& Painted(CHeadlessUser& user) { return RecordedPaint(user.Window()->m_hWnd); }
  // Matches only the beginning of a recorded line, which names the kind of drawing, such as "text
  // " or "line ".
  static bool PaintedLine(CHeadlessUser& user, const char* start) {
    for (const CString& line : Painted(user))
      if (line.Find(start) == 0) return true;
    return false;
  }
};

TEST_F(Tips, TheBuiltInTipsLoad) {
  CTipOfTheDay tips;
  ASSERT_TRUE(LoadTips(tips));
  ASSERT_EQ(tips.m_nTipCount, 50);
  EXPECT_EQ(tips.m_Titles[0], CString("Welcome"));
  EXPECT_STREQ(tips.m_HelpTopics[0], "00.00");
  // The expected greeting is exactly 20 characters long, hence Left(20).
  EXPECT_EQ(tips.m_Texts[0].Left(20), CString("Welcome to Quorvane!"));
  EXPECT_NE(tips.m_Texts[0].Find(".\n\nIf you would like more information"), -1);
  EXPECT_EQ(tips.m_Titles[3], CString("Data Collection Forms"));
  EXPECT_STREQ(tips.m_HelpTopics[3], "12.16a");
  EXPECT_EQ(tips.m_Texts[10], CString("You can modify your page margins for printed reports or select a particular type "
                                      "of mailing labels.\n\nThese settings are located on the 'Page Settings' tab of "
                                      "the 'File>Preferences' menu option."));
  EXPECT_EQ(tips.m_Titles[26], CString("'Blue' Cards"));
  // The tips the rest of the program relies on.
  EXPECT_NE(tips.m_Texts[38].Find("'Prompt for Data Access Password on startup'"), -1);
  EXPECT_NE(tips.m_Texts[47].Find("'LDS Unit' check box"), -1);
  EXPECT_EQ(tips.m_Titles[49], CString("Last Tip"));
  EXPECT_NE(tips.m_Texts[49].Find("'Display tips at startup'"), -1);
  for (int i = 0; i < tips.m_nTipCount; ++i) {
    EXPECT_FALSE(tips.m_Titles[i].IsEmpty()) << i;
    EXPECT_LE(tips.m_Texts[i].GetLength(), 600) << i;
    // Line breaks must arrive as real newlines, as the search in tip 0 shows, so no backslash may
    // be left in a text.
    EXPECT_EQ(tips.m_Texts[i].Find('\\'), -1) << i;
    EXPECT_GT(std::strlen(tips.m_HelpTopics[i]), 0u) << i;
  }
}

TEST_F(Tips, LoadingRefusesWhatIsNotATip) {
  CTipOfTheDay tips;
  // A file that is not there makes loading return false and leaves the count at 0.
  EXPECT_FALSE(LoadTips(tips, "tips/missing.txt"));
  EXPECT_EQ(tips.m_nTipCount, 0);
}

TEST_F(Tips, NextAndPreviousWrapAround) {
  CTipOfTheDay tips;
  Fill(tips);
  EXPECT_EQ(Run(tips,
                [](CHeadlessUser& user) {
                  EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("First"));
                  // Previous from index 0 wraps to index 2, and the Next that follows wraps from 2
                  // back to 0.
                  user.Click(CTipOfTheDay::kPrevious);
                  EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("Third"));
                  // Stepping moves the focus from the button to the title.
                  EXPECT_EQ(user.FocusId(), CTipOfTheDay::kTitle);
                  user.Click(CTipOfTheDay::kNext);
                  EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("First"));
                  user.Click(CTipOfTheDay::kNext);
                  EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("Second"));
                  EXPECT_TRUE(PaintedLine(user, "text "));
                  bool drawn = false;
                  // The quoted text stands after the start of the recorded line, so the test is
                  // for a position above 0 and PaintedLine would not find it.
                  for (const CString& line : Painted(user)) drawn = drawn || line.Find("\"Text of the Second tip.\"") > 0;
                  EXPECT_TRUE(drawn);
                  user.Escape();
                }),
            IDCANCEL);
  // Closing moves on, so the next showing starts with the following tip.
  EXPECT_EQ(tips.m_nCurrentTip, 2);
  EXPECT_FALSE(tips.m_bPrintRequested);
  EXPECT_EQ(tips.m_bStartup, 1);
}

TEST_F(Tips, ClosingAfterTheLastTipStartsOverAtTheFirst) {
  CTipOfTheDay tips;
  Fill(tips);
  // Index 2 is the last of three tips; closing moves on to 3, which equals the count and so
  // becomes 0.
  tips.m_nCurrentTip = 2;
  Run(tips, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("Third"));
    user.Close();
  });
  EXPECT_EQ(tips.m_nCurrentTip, 0);
}

TEST_F(Tips, ATipNumberOutsideTheTipsShowsTheFirst) {
  // 3 is the first index past the end, 77 lies far beyond it and -4 lies below the range.
  for (int start : {3, 77, -4}) {
    CTipOfTheDay tips;
    Fill(tips);
    tips.m_nCurrentTip = start;
    Run(tips, [](CHeadlessUser& user) {
      EXPECT_EQ(user.Text(CTipOfTheDay::kTitle), CString("First"));
      user.Enter();
    });
    // The next tip is counted from the one shown, 0 + 1, and not from the bad starting number.
    EXPECT_EQ(tips.m_nCurrentTip, 1) << start;
  }
}

TEST_F(Tips, TheStartupSwitch) {
  CTipOfTheDay tips;
  Fill(tips);
  Run(tips, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(CTipOfTheDay::kStartup), BST_CHECKED);
    user.Click(CTipOfTheDay::kStartup);
    user.Enter();
  });
  // The box starts ticked, so one click clears it and the member follows when the dialog closes.
  EXPECT_EQ(tips.m_bStartup, 0);
  CTipOfTheDay again;
  Fill(again);
  // The other direction: a stored 0 must show as an unticked box and survive a close that changes
  // nothing.
  again.m_bStartup = 0;
  Run(again, [](CHeadlessUser& user) {
    EXPECT_EQ(user.Checked(CTipOfTheDay::kStartup), BST_UNCHECKED);
    user.Escape();
  });
  EXPECT_EQ(again.m_bStartup, 0);
}

TEST_F(Tips, PrintTipsAsksForThePrintoutAndCloses) {
  CTipOfTheDay tips;
  Fill(tips);
  tips.m_nCurrentTip = 1;
  EXPECT_EQ(Run(tips,
                [](CHeadlessUser& user) {
                  EXPECT_EQ(user.ToolTip(CTipOfTheDay::kPrint), CString("Print all 'Tips of the Day'"));
                  EXPECT_EQ(user.ToolTip(CTipOfTheDay::kNext), CString("Next tip"));
                  EXPECT_EQ(user.ToolTip(CTipOfTheDay::kPrevious), CString("Previous tip"));
                  EXPECT_EQ(user.ToolTip(CTipOfTheDay::kHelp), CString("Additional help on this topic"));
                  // Print ends the dialog by itself, so this script needs no closing key.
                  user.Click(CTipOfTheDay::kPrint);
                  EXPECT_TRUE(user.Ended());
                }),
            IDCANCEL);
  EXPECT_TRUE(tips.m_bPrintRequested);
  // Printing counts as closing, so the tip still moves on from 1 to 2.
  EXPECT_EQ(tips.m_nCurrentTip, 2);
}

TEST_F(Tips, ThePrintButtonAndPictureCanBeLeftOut) {
  CTipOfTheDay tips(9, false, false, "Times New Roman", "Arial", nullptr);
  Fill(tips);
  Run(tips, [&](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsVisible(CTipOfTheDay::kPrint));
    EXPECT_FALSE(user.IsVisible(CTipOfTheDay::kPicture));
    // The text uses the whole area, and no line marks the picture's edge.
    CRect area;
    // GetWindowRect gives screen coordinates, while TextRect is in the dialog's client
    // coordinates, so the rectangle is converted before comparing.
    user.Item(CTipOfTheDay::kArea)->GetWindowRect(&area);
    user.Window()->ScreenToClient(&area);
    EXPECT_EQ(tips.TextRect(), CRect(area.left + 10, area.top + 10, area.right - 10, area.bottom - 10));
    EXPECT_FALSE(PaintedLine(user, "line "));
    user.Escape();
  });
}

TEST_F(Tips, ThePictureStandsLeftOfTheTextBehindAGreyLine) {
  CTipOfTheDay tips(9, true, true, "Times New Roman", "Arial", nullptr);
  Fill(tips);
  Run(tips, [&](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsVisible(CTipOfTheDay::kPrint));
    EXPECT_TRUE(user.IsVisible(CTipOfTheDay::kPicture));
    CRect area, picture;
    user.Item(CTipOfTheDay::kArea)->GetWindowRect(&area);
    user.Item(CTipOfTheDay::kPicture)->GetWindowRect(&picture);
    user.Window()->ScreenToClient(&area);
    user.Window()->ScreenToClient(&picture);
    EXPECT_EQ(tips.TextRect(), CRect(picture.right + 10, area.top + 10, area.right - 10, area.bottom - 10));
    CString line;
    // The line runs down the picture's right edge and stops 2 pixels short of the area at top and
    // bottom.
    line.Format("line %d,%d-%d,%d 1 7F7F7F", picture.right, area.top + 2, picture.right, area.bottom - 2);
    EXPECT_TRUE(PaintedLine(user, line)) << line.GetString();
    // The tip's text in the text face at the given size, the title bold in the title face.
    bool arial = false;
    // Size 9 becomes a height of -12, which is 9 * 96 / 72 at 96 dots per inch; a negative height
    // means character height.
    for (const CString& l : Painted(user)) arial = arial || (l.Find("\"Text of the First tip.\" Arial -12 ") > 0);
    EXPECT_TRUE(arial);
    LOGFONT title, dialog;
    user.Item(CTipOfTheDay::kTitle)->GetFont()->GetLogFont(&title);
    user.Window()->GetFont()->GetLogFont(&dialog);
    EXPECT_STREQ(title.lfFaceName, "Times New Roman");
    EXPECT_EQ(title.lfWeight, FW_BOLD);
    // Heights are negative, so taking 14 away makes the title larger: a dialog font of -11 would
    // give a title of -25.
    EXPECT_EQ(title.lfHeight, dialog.lfHeight - 14);
    user.Escape();
  });
}

TEST_F(Tips, TheQuestionMarkOpensTheTipsHelpTopic) {
  std::snprintf(FileDir[0], sizeof FileDir[0], "%s", ProgramFolder().GetString());
  CString help = JoinPath(ProgramFolder(), "Help");
  std::filesystem::create_directories(help.str());
  // The file name only begins with the topic number, so the dialog has to find the page from
  // "02.06" alone.
  WriteBytes(JoinPath(help, "02.06 Entering dates.html"), "<html></html>");
  // The record of opened files is shared, so it is emptied for the count of one below to hold.
  RecordedShellOpens().clear();
  CTipOfTheDay tips;
  Fill(tips);
  tips.m_nCurrentTip = 1;
  Run(tips, [](CHeadlessUser& user) {
    user.Click(CTipOfTheDay::kHelp);
    user.Escape();
  });
  ASSERT_EQ(RecordedShellOpens().size(), 1u);
  EXPECT_NE(RecordedShellOpens()[0].Find("02.06 Entering dates.html"), -1);
}

}  // namespace
