// The record sheet, Tip of the Day and the requirement pop-ups as real
// windows: driven through Qt's events, with a screenshot of each for a person
// to look at (build/screenshots/).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>

#include "library/foundation/reqt_detail_count.h"
#include "library/foundation/reqt_details.h"
#include "library/foundation/status_window.h"
#include "library/foundation/tab_dialog.h"
#include "library/foundation/tip_of_the_day.h"
#include "platform/qt/qt_internal.h"
#include "tests/platform/qt/qt_test_support.h"

namespace {

// Pages of the scout sheet's size, with a few fields to show.
void LoadPages() {
  // Being static, the templates are registered once per process however often this is called. Both
  // sheets below build their pages from these three numbers, so this has to run before a sheet is
  // shown.
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 30801 " Personal Data #1 "
SIZE 423 278
STYLE WS_CHILD
LTEXT 1 "Last:" 7 9 30 8
EDITTEXT 101 "" 40 7 90 12
LTEXT 2 "First:" 140 9 30 8
EDITTEXT 102 "" 172 7 90 12
LTEXT 3 "Address:" 7 27 30 8
EDITTEXT 103 "" 40 25 222 12
LTEXT 4 "City:" 7 45 30 8
EDITTEXT 104 "" 40 43 90 12
LTEXT 5 "ST:" 140 45 20 8
EDITTEXT 105 "" 160 43 20 12
LTEXT 6 "Zip:" 190 45 20 8
EDITTEXT 106 "" 212 43 50 12
GROUPBOX 7 "Program" 7 64 150 50
AUTOCHECKBOX 108 "Boy Scout" 14 76 60 10
AUTOCHECKBOX 109 "Venturing" 80 76 60 10
AUTOCHECKBOX 110 "Varsity" 14 90 60 10
AUTOCHECKBOX 111 "Sea Scout" 80 90 60 10
END
DIALOG 30802 " Personal Data #2 "
SIZE 312 209
STYLE WS_CHILD
EDITTEXT 102 "" 7 7 100 12
END
DIALOG 30803 " Remarks/Other "
SIZE 312 209
STYLE WS_CHILD
EDITTEXT 103 "" 7 7 100 12
END
)",
                                                     "screens_qt");
  ASSERT_TRUE(loaded);
}

// The scout sheet's bar as the main program composes it.
class CScoutSheet : public CTabDialog {
public:
  // m_pages is declared further down but is built before this body runs, so AddPage gets the
  // addresses of finished pages that live as long as the sheet.
  CScoutSheet() : CTabDialog("Scout Data - Baden, Robert", true, false, nullptr, 0) {
    for (CPropertyPage& page : m_pages) AddPage(&page);
  }
  // The buttons are added before the base class sets up the dialog, and the member list is filled
  // only afterwards. Keep that order when adding buttons or names.
  BOOL OnInitDialog() override {
    AddButton("   OK   ", IDOK);
    AddButton("Link Sibling", IDC_TAB_DUPLICATE);
    AddButton("Cancel", IDCANCEL);
    AddButton("Help", IDC_TAB_HELP);
    AddButton("&Del/Archive", IDC_TAB_DELETE);
    AddButton("Pre&v", IDC_TAB_PREV);
    AddButton("Ne&xt", IDC_TAB_NEXT);
    AddLittleButton("Advancement", IDC_TAB_ADVANCEMENT);
    AddLittleButton("Leadership", IDC_TAB_LEADERSHIP);
    AddLittleButton("Training", IDC_TAB_TRAINING);
    AddLittleButton("O / A", IDC_TAB_OA);
    BOOL result = CTabDialog::OnInitDialog();
    m_MemberList.AddString("Baden, Robert");
    m_MemberList.AddString("Seton, Ernest");
    m_MemberList.SetCurSel(0);
    return result;
  }
  // Counts the calls in place of moving to another member, so the test can tell that the Next
  // button reached the sheet exactly once.
  void OnNext() override { ++nexts; }

  CPropertyPage m_pages[3] = {CPropertyPage(30801), CPropertyPage(30802), CPropertyPage(30803)};
  int nexts = 0;
};

class CPreferencesSheet : public CTabDialog {
public:
  CPreferencesSheet() : CTabDialog("Preferences", false, false, nullptr, 0) {
    for (CPropertyPage& page : m_pages) AddPage(&page);
  }
  // Again the buttons come before the base call. This sheet has no little buttons and fills no
  // member list.
  BOOL OnInitDialog() override {
    AddButton("OK", IDOK);
    AddButton("Cancel", IDCANCEL);
    AddButton("Help", IDC_TAB_HELP);
    return CTabDialog::OnInitDialog();
  }
  // The same templates in another order: the largest page, 30801 at 423 by 278, comes last here,
  // while the first is only 312 by 209.
  CPropertyPage m_pages[3] = {CPropertyPage(30802), CPropertyPage(30803), CPropertyPage(30801)};
};

class Screens : public testing::Test {
protected:
  void SetUp() override { UseQtWindows(); }
};

TEST_F(Screens, RecordSheets) {
  LoadPages();
  CScoutSheet sheet;
  // The sheet is recognised by the start of its title. The hook has to be in place before DoModal,
  // which blocks until a click closes the sheet.
  WhenWindowShows([](HWND h) { return h->text.Find("Scout Data") == 0; }, [&](HWND h) {
    WaitFor(200);
    Screenshot(h, "record_sheet_scout");
    // The bar's buttons stand apart from one another inside the sheet.
    std::vector<QRect> placed;
    const UINT bar[] = {IDOK, IDC_TAB_DUPLICATE, IDCANCEL, IDC_TAB_HELP, IDC_TAB_DELETE, IDC_TAB_PREV, IDC_TAB_NEXT,
                        IDC_TAB_ADVANCEMENT, IDC_TAB_LEADERSHIP, IDC_TAB_TRAINING, IDC_TAB_OA};
    for (UINT id : bar) {
      QWidget* button = BarButton(h, id);
      ASSERT_NE(button, nullptr) << id;
      QRect r = button->geometry();
      // geometry is measured in the parent's coordinates, so it is compared with the parent's own
      // rectangle.
      EXPECT_TRUE(button->parentWidget()->rect().contains(r)) << id;
      // Each button is held against those placed before it, so the 11 buttons are compared in all
      // 55 pairs, each pair once.
      for (const QRect& other : placed) EXPECT_FALSE(other.intersects(r)) << id;
      placed.push_back(r);
    }
    // Next leaves the sheet open and only raises the count; OK then ends DoModal with IDOK.
    ClickOn(BarButton(h, IDC_TAB_NEXT));
    ClickOn(BarButton(h, IDOK));
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(sheet.nexts, 1);

  CPreferencesSheet preferences;
  // Here the whole title has to match. Cancel closes the sheet, so DoModal returns IDCANCEL.
  WhenWindowShows([](HWND h) { return h->text == "Preferences"; }, [](HWND h) {
    WaitFor(200);
    Screenshot(h, "record_sheet_preferences");
    ClickOn(BarButton(h, IDCANCEL));
  });
  EXPECT_EQ(preferences.DoModal(), IDCANCEL);
}

TEST_F(Screens, TipOfTheDay) {
  CTipOfTheDay tips(9, true, true, "Times New Roman", "Arial", nullptr);
  ASSERT_TRUE(LoadTips(tips));
  WhenDialogShows(CTipOfTheDay::IDD, [](HWND h) {
    WaitFor(200);
    Screenshot(h, "tip_of_the_day");
    // The dialog starts at index 0, so two clicks on Next lead to index 2, the built-in tip called
    // "Date Entry".
    ClickOn(h, CTipOfTheDay::kNext);
    ClickOn(h, CTipOfTheDay::kNext);
    WaitFor(200);
    auto* title = qobject_cast<QLabel*>(Peer(h, CTipOfTheDay::kTitle));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Date Entry"));
    Screenshot(h, "tip_of_the_day_date_entry");
    ClickOn(h, CTipOfTheDay::kPrint);
  });
  EXPECT_EQ(tips.DoModal(), IDCANCEL);
  EXPECT_TRUE(tips.m_bPrintRequested);
  // Print closes the dialog while index 2 is showing, and closing moves on by one, which gives 3.
  EXPECT_EQ(tips.m_nCurrentTip, 3);
}

TEST_F(Screens, RequirementPopUps) {
  // The boxes follow the letters in order, so flags 1 and 3 start b and d ticked; the remaining
  // entries are false.
  bool flags[40] = {false, true, false, true};
  bool changed = false;
  WhenDialogShows(CReqtDetails::IDD, [](HWND h) {
    WaitFor(200);
    Screenshot(h, "reqt_details");
    // The fifth box, offset 4 from the first, belongs to e. It starts clear, so the click ticks
    // it.
    ClickOn(h, CReqtDetails::kFirstBox + 4);
    PressKey(PeerWidget(h), Qt::Key_Escape);
  });
  CReqtDetails details("Star Rank  -  6. First aid",
                       "Demonstrate first aid for the following: a. object in the eye, b. bite of a warm-blooded "
                       "animal, c. puncture wounds, d. serious burns, e. heat exhaustion, f. shock, g. heatstroke.",
                       CRect(200, 200, 500, 214), "a,b,c,d,e,f,g", flags, &changed, nullptr);
  details.DoModal();
  EXPECT_TRUE(changed);
  // Escape keeps the new tick: the dialog writes to the caller's array, and b and d stay set
  // beside e.
  EXPECT_TRUE(flags[1] && flags[3] && flags[4]);

  // One count for each of the five days named below, 3 + 0 + 5 + 0 + 0, which agrees with the
  // total of 8. The rest of the array is zero.
  short counts[24] = {3, 0, 5};
  short total = 8;
  WhenDialogShows(CReqtDetailCount::IDD, [](HWND h) {
    WaitFor(200);
    Screenshot(h, "reqt_detail_count");
    // Nothing is edited before Escape, so the total has to come back as it went in.
    PressKey(PeerWidget(h), Qt::Key_Escape);
  });
  CReqtDetailCount count("50-Miler", "Hike or canoe at least fifty miles over five consecutive days.",
                         "Day 1,Day 2,Day 3,Day 4,Day 5", counts, &total, &changed, nullptr);
  count.DoModal();
  EXPECT_EQ(total, 8);
}

// A status line set three times inside one piece of work, with no loop
// turning between: each text is on the window before the next.
TEST_F(Screens, StatusKeepsUpDuringLongWork) {
  CStatus status("Loading");
  // The window is created without DoModal, so the test keeps control and no modal loop runs while
  // the texts change.
  ASSERT_TRUE(status.Create(CStatus::IDD, nullptr));
  status.ShowWindow(SW_SHOW);
  // Lets the window settle first; from here until the loop has finished, the test itself gives
  // events no turn.
  WaitFor(100);
  auto* line = qobject_cast<QLabel*>(Peer(status.m_hWnd, CStatus::IDC_STATUS));
  ASSERT_NE(line, nullptr);
  std::vector<QImage> seen;
  for (const char* text : {"Reading scouts...", "Reading adults...", "Reading advancement..."}) {
    status.SetStatus(text);
    EXPECT_EQ(line->text(), QString(text));
    // A picture is taken after each text, because the label's text alone would not show that the
    // window looks different.
    seen.push_back(PeerWidget(status.m_hWnd)->grab().toImage());
  }
  // Comparing neighbours is enough to show that the second and third texts each changed the
  // picture.
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
  ScreenshotOf(PeerWidget(status.m_hWnd), "status_during_work");
  status.Close();
}

}  // namespace
