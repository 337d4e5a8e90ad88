// The record sheet: the button bar's arithmetic as a table, and a sheet with
// its bar, selector and pages driven headlessly.
#include <gtest/gtest.h>

#include <cstring>

#include "library/foundation/tab_dialog.h"
#include "platform/gdi.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace {

// The numbers in big and little are caption widths in pixels; the rectangles are what
// LayoutButtonBar must return for them, in the same order.
struct BarCase {
  const char* name;
  CRect area;
  std::vector<int> big, little;
  std::vector<CRect> bigRects, littleRects;
};

// Worked through for three big buttons: the area is 586 wide and the buttons take 3 * 75 = 225,
// which leaves 361, or 90 for each of four gaps, so the first starts at 7 + 90 = 97. Four little
// ones of 66 fill 2 * 66 = 132 at the right, and the big row then has the 454 pixels up to 461.
TEST(ButtonBar, Geometry) {
  // Five captions of 100 in 536 leave 36, six gaps of 6. In 530 the gap would be 5, so the other
  // rule applies: four gaps of 5 leave 510, and each button gets 2 extra. In the last case the
  // captions add up to 690 but 586 - 35 = 551 is free, so each button gives up 139 / 8 = 17 and
  // the first shrinks from 80 to 63. Rounding leaves the row 3 pixels too wide, hence its start at
  // 6 and end at 595.
  const BarCase cases[] = {
      // No little buttons: one gap at each end, the row centred.
      {"three big", CRect(7, 7, 593, 400), {12, 36, 24}, {},
       {CRect(97, 379, 172, 401), CRect(262, 379, 337, 401), CRect(427, 379, 502, 401)}, {}},
      // Four little ones: two columns of two at the right end, as wide as
      // the widest caption; the big row takes the rest with a gap per button.
      {"three big, four little", CRect(7, 7, 593, 400), {12, 36, 24}, {66, 60, 48, 30},
       {CRect(54, 379, 129, 401), CRect(174, 379, 249, 401), CRect(294, 379, 369, 401)},
       {CRect(461, 373, 527, 390), CRect(461, 390, 527, 407), CRect(527, 373, 593, 390), CRect(527, 390, 593, 407)}},
      // Three little ones: the second column holds only an upper button; at least 50 wide.
      {"three little", CRect(7, 7, 593, 400), {}, {30, 30, 30}, {},
       {CRect(493, 373, 543, 390), CRect(493, 390, 543, 407), CRect(543, 373, 593, 390)}},
      // A gap of 6 still gives equal buttons.
      {"gap of six", CRect(0, 0, 536, 100), {100, 100, 100, 100, 100}, {},
       {CRect(6, 79, 106, 101), CRect(112, 79, 212, 101), CRect(218, 79, 318, 101), CRect(324, 79, 424, 101),
        CRect(430, 79, 530, 101)},
       {}},
      // A gap of 5: each button its caption plus the same extra, 5 apart.
      {"gap of five", CRect(0, 0, 530, 100), {100, 100, 100, 100, 100}, {},
       {CRect(0, 79, 102, 101), CRect(107, 79, 209, 101), CRect(214, 79, 316, 101), CRect(321, 79, 423, 101),
        CRect(428, 79, 530, 101)},
       {}},
      // Captions wider than the bar: the extra width is negative.
      {"too wide", CRect(7, 7, 593, 400), {80, 90, 100, 85, 95, 70, 60, 110}, {},
       {CRect(6, 379, 69, 401), CRect(74, 379, 147, 401), CRect(152, 379, 235, 401), CRect(240, 379, 308, 401),
        CRect(313, 379, 391, 401), CRect(396, 379, 449, 401), CRect(454, 379, 497, 401), CRect(502, 379, 595, 401)},
       {}},
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The arrays have the bar's largest sizes whatever the case needs, and the comparisons below
    // go no further than the rectangles listed.
    RECT big[CTabDialog::kMaxBig] = {}, little[CTabDialog::kMaxLittle] = {};
    LayoutButtonBar(c.area, c.big.data(), static_cast<int>(c.big.size()), c.little.data(),
                    static_cast<int>(c.little.size()), big, little);
    for (size_t i = 0; i < c.bigRects.size(); ++i) EXPECT_EQ(CRect(big[i]), c.bigRects[i]) << "big " << i;
    for (size_t i = 0; i < c.littleRects.size(); ++i) EXPECT_EQ(CRect(little[i]), c.littleRects[i]) << "little " << i;
  }
}

// The order is that of the tabs, and the numbers must match the templates registered in LoadPages.
constexpr UINT kPageIds[] = {30801, 30802, 30803};

// This is a separate void function because a fatal gtest assertion returns from the function it
// stands in. The static keeps the templates from being registered again for later tests.
void LoadPages() {
  static const bool loaded = RegisterDialogTemplates(R"(
DIALOG 30801 "Personal"
SIZE 300 150
STYLE WS_CHILD
EDITTEXT 101 "" 7 7 100 12
END
DIALOG 30802 "Family"
SIZE 280 140
STYLE WS_CHILD
EDITTEXT 102 "" 7 7 100 12
END
DIALOG 30803 "Remarks"
SIZE 260 120
STYLE WS_CHILD
EDITTEXT 103 "" 7 7 100 12
END
)",
                                                     "tab_dialog_test");
  ASSERT_TRUE(loaded);
}

// The order within each list matters: it decides both where a button stands and which index the
// sheet gives it.
struct Bar {
  std::vector<std::pair<const char*, UINT>> big, little;
};

// The overrides write the operations they receive into calls, so a test can compare the order of
// commands with the clicks it made. Operations without an override here leave no entry.
class CRecordSheet : public CTabDialog {
public:
  CRecordSheet(Bar bar, bool selector = false, bool allPages = false, UINT start = 0)
      : CTabDialog("Scout Data", selector, allPages, nullptr, start), m_bar(std::move(bar)) {
    // The pages are members of this class and are already constructed when the constructor body
    // runs. The sheet is handed their addresses, so they have to live as long as it does, which
    // membership ensures.
    for (CPropertyPage& page : m_pages) AddPage(&page);
  }
  // Big and little buttons are added before the base class initialises the sheet, so the whole bar
  // is known by then.
  BOOL OnInitDialog() override {
    for (auto& [caption, id] : m_bar.big) AddButton(caption, id);
    for (auto& [caption, id] : m_bar.little) AddLittleButton(caption, id);
    return CTabDialog::OnInitDialog();
  }
  void OnNext() override { calls.push_back("next"); }
  void OnPrev() override { calls.push_back("prev"); }
  void OnHelp() override { calls.push_back("help"); }
  void OnAdvancement() override { calls.push_back("advancement"); }
  void OnTraining() override { calls.push_back("training"); }
  bool OnOK() override {
    calls.push_back("ok");
    // The call is logged first and the decision left to the base class, so a recorded "ok" means
    // that the operation was reached, not that it succeeded.
    return CTabDialog::OnOK();
  }
  bool OnCancel() override {
    calls.push_back("cancel");
    // With allowCancel false the base operation is skipped and false is returned, which keeps the
    // sheet open.
    return allowCancel && CTabDialog::OnCancel();
  }
  using CTabDialog::ChangeButtonStatus;

  CPropertyPage m_pages[3] = {CPropertyPage(kPageIds[0]), CPropertyPage(kPageIds[1]), CPropertyPage(kPageIds[2])};
  Bar m_bar;
  std::vector<CString> calls;
  bool allowCancel = true;
};

// An ampersand marks the letter after it as the keyboard shortcut. It stays in the control's text
// but is not counted when the caption is measured.
const Bar kScoutBar = {{{"   OK   ", IDOK}, {"Cancel", IDCANCEL}, {"Help", IDC_TAB_HELP}, {"&Del/Archive", IDC_TAB_DELETE},
                        {"Pre&v", IDC_TAB_PREV}, {"Ne&xt", IDC_TAB_NEXT}},
                       {{"Advancement", IDC_TAB_ADVANCEMENT}, {"Leadership", IDC_TAB_LEADERSHIP},
                        {"Training", IDC_TAB_TRAINING}, {"O / A", IDC_TAB_OA}}};
const Bar kPlainBar = {{{"OK", IDOK}, {"Cancel", IDCANCEL}, {"Help", IDC_TAB_HELP}}, {}};

class Sheet : public testing::Test {
protected:
  void SetUp() override {
    LoadPages();
    SetTestClock(1700000000);
  }
  void TearDown() override { ClearTestClock(); }

  // Runs the sheet with the script; its result.
  static INT_PTR Run(CRecordSheet& sheet, DialogScript script) {
    // The title must equal the one that CRecordSheet passes to its base class. The script is
    // queued first, because DoModal returns only when the sheet has ended.
    ExpectPropertySheet(std::move(script), "Scout Data");
    return sheet.DoModal();
  }
  // The result is in the sheet's client coordinates, the same system in which the bar is laid out,
  // so it can be compared with LayoutButtonBar directly.
  static CRect Placed(CWnd* sheet, UINT id) {
    CRect r;
    // It stays null if no visible child has the id and is used below without a check, so ask only
    // for buttons that are on the bar.
    CWnd* control = nullptr;
    // The bar's button, not the sheet's own hidden one with the same id.
    for (CWnd* c = sheet->GetWindow(GW_CHILD); c; c = c->GetNextWindow())
      if (c->GetDlgCtrlID() == static_cast<int>(id) && (c->GetStyle() & WS_VISIBLE)) control = c;
    control->GetWindowRect(&r);
    sheet->ScreenToClient(&r);
    return r;
  }
  static CSize WindowSize(CWnd* sheet) {
    CRect r;
    sheet->GetWindowRect(&r);
    return r.Size();
  }
};

// The expected places come from LayoutButtonBar itself, whose arithmetic the table test covers.
// What is tested here is what the sheet feeds it: the area, the measured captions and the order of
// the buttons.
TEST_F(Sheet, TheBarStandsWhereItsArithmeticPutsIt) {
  CRecordSheet sheet(kScoutBar);
  Run(sheet, [&](CHeadlessUser& user) {
    CWnd* w = user.Window();
    CRect area;
    w->GetWindowRect(&area);
    w->ScreenToClient(&area);
    // The bar's area is the whole window, title and borders included, expressed in client
    // coordinates and drawn in by 10 pixels at the left, top and right and by 15 at the bottom.
    area.SetRect(area.left + 10, area.top + 10, area.right - 10, area.bottom - 15);
    int big[6], little[4];
    // Measured as a fresh device context on Windows does: in the bold System font.
    CClientDC dc(w);
    LOGFONT system = {};
    // A positive height asks GDI for the height of the character cell; a negative one would mean
    // the characters without their internal leading and give other widths.
    system.lfHeight = 16;
    system.lfWeight = FW_BOLD;
    std::strcpy(system.lfFaceName, "System");
    CFont font;
    font.CreateFontIndirect(&system);
    dc.SelectObject(&font);
    // These are the captions as drawn, without the ampersands. The spaces around "OK" stay, since
    // they add to its width.
    const char* shownBig[] = {"   OK   ", "Cancel", "Help", "Del/Archive", "Prev", "Next"};
    const char* shownLittle[] = {"Advancement", "Leadership", "Training", "O / A"};
    for (int i = 0; i < 6; ++i) big[i] = dc.GetTextExtent(shownBig[i]).cx;
    for (int i = 0; i < 4; ++i) little[i] = dc.GetTextExtent(shownLittle[i]).cx;
    RECT bigRects[6], littleRects[4];
    LayoutButtonBar(area, big, 6, little, 4, bigRects, littleRects);
    const UINT bigIds[] = {IDOK, IDCANCEL, IDC_TAB_HELP, IDC_TAB_DELETE, IDC_TAB_PREV, IDC_TAB_NEXT};
    const UINT littleIds[] = {IDC_TAB_ADVANCEMENT, IDC_TAB_LEADERSHIP, IDC_TAB_TRAINING, IDC_TAB_OA};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Placed(w, bigIds[i]), CRect(bigRects[i])) << bigIds[i];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Placed(w, littleIds[i]), CRect(littleRects[i])) << littleIds[i];
    // Every button inside the client area and below the tabs.
    CRect client, tabs;
    w->GetClientRect(&client);
    sheet.GetTabControl()->GetWindowRect(&tabs);
    w->ScreenToClient(&tabs);
    for (UINT id : bigIds) {
      CRect r = Placed(w, id);
      EXPECT_GE(r.top, tabs.bottom);
      EXPECT_LE(r.bottom, client.bottom);
    }
    for (UINT id : littleIds) {
      CRect r = Placed(w, id);
      EXPECT_GE(r.top, tabs.bottom);
      EXPECT_LE(r.bottom, client.bottom);
      EXPECT_LE(r.right, client.right);
    }
    // The control's text keeps its ampersand, although it was measured without it.
    EXPECT_EQ(user.Text(IDC_TAB_DELETE), CString("&Del/Archive"));
    EXPECT_FALSE(user.IsVisible(IDC_TAB_SELECTOR));
    user.Click(IDOK);
  });
}

// Big buttons are numbered from 0 and little ones from 10, in the order in which they were added.
// A button that is not on the bar has the index -1.
TEST_F(Sheet, IndexesFollowTheButtons) {
  CRecordSheet sheet(kScoutBar);
  Run(sheet, [&](CHeadlessUser& user) {
    EXPECT_EQ(sheet.m_nOK, 0);
    EXPECT_EQ(sheet.m_nCancel, 1);
    EXPECT_EQ(sheet.m_nHelp, 2);
    EXPECT_EQ(sheet.m_nDelete, 3);
    EXPECT_EQ(sheet.m_nPrev, 4);
    EXPECT_EQ(sheet.m_nNext, 5);
    EXPECT_EQ(sheet.m_nAdvancement, 10);
    EXPECT_EQ(sheet.m_nLeadership, 11);
    EXPECT_EQ(sheet.m_nTraining, 12);
    EXPECT_EQ(sheet.m_nOA, 13);
    EXPECT_EQ(sheet.m_nDuplicate, -1);
    EXPECT_EQ(sheet.m_nPatrol, -1);
    // An empty caption means that the text is kept, so a button can be disabled without repeating
    // its name.
    sheet.ChangeButtonStatus(sheet.m_nNext, false, "");
    EXPECT_FALSE(user.IsEnabled(IDC_TAB_NEXT));
    EXPECT_EQ(user.Text(IDC_TAB_NEXT), CString("Ne&xt"));
    sheet.ChangeButtonStatus(sheet.m_nTraining, true, "Courses");
    EXPECT_EQ(user.Text(IDC_TAB_TRAINING), CString("Courses"));
    // The sheet has no patrol button, so the index passed is -1 and the call must do nothing.
    sheet.ChangeButtonStatus(sheet.m_nPatrol, false, "Nothing");
    user.Click(IDOK);
  });
}

// Seven clicks leave six entries, because CRecordSheet has no override that records Leadership.
// Cancel comes last, since it ends the sheet.
TEST_F(Sheet, EveryBarCommandReachesItsOperation) {
  CRecordSheet sheet(kScoutBar);
  EXPECT_EQ(Run(sheet,
                [&](CHeadlessUser& user) {
                  user.Click(IDC_TAB_NEXT);
                  user.Click(IDC_TAB_PREV);
                  user.Click(IDC_TAB_HELP);
                  user.Click(IDC_TAB_ADVANCEMENT);
                  user.Click(IDC_TAB_TRAINING);
                  user.Click(IDC_TAB_LEADERSHIP);
                  user.Click(IDCANCEL);
                }),
            IDCANCEL);
  EXPECT_EQ(sheet.calls, (std::vector<CString>{"next", "prev", "help", "advancement", "training", "cancel"}));
}

TEST_F(Sheet, EnterAndEscapeReachOkAndCancel) {
  CRecordSheet ok(kPlainBar);
  // Enter and Escape arrive as the commands of OK and Cancel, and each passes through its
  // operation exactly once.
  EXPECT_EQ(Run(ok, [](CHeadlessUser& user) { user.Enter(); }), IDOK);
  EXPECT_EQ(ok.calls, std::vector<CString>{"ok"});
  CRecordSheet cancel(kPlainBar);
  EXPECT_EQ(Run(cancel, [](CHeadlessUser& user) { user.Escape(); }), IDCANCEL);
  EXPECT_EQ(cancel.calls, std::vector<CString>{"cancel"});
}

// The first close is refused and the sheet stays open; the second is allowed and ends it. Both
// happen in one run, so the refusal must leave the sheet in working order.
TEST_F(Sheet, TheCloseBoxAsksCancelWhichMayKeepTheSheetOpen) {
  CRecordSheet sheet(kPlainBar);
  sheet.allowCancel = false;
  EXPECT_EQ(Run(sheet,
                [&](CHeadlessUser& user) {
                  user.Close();
                  EXPECT_FALSE(user.Ended());
                  sheet.allowCancel = true;
                  user.Close();
                  EXPECT_TRUE(user.Ended());
                }),
            IDCANCEL);
  // Asked once per close, never again by the close's own cancel command.
  EXPECT_EQ(sheet.calls, (std::vector<CString>{"cancel", "cancel"}));
}

// The caption itself decides: "Locked" on the OK button disables it, while "locked" does not, so
// the comparison is case-sensitive. The first sheet has to be left through Cancel.
TEST_F(Sheet, ALockedOkButtonIsDisabled) {
  CRecordSheet locked({{{"Locked", IDOK}, {"Cancel", IDCANCEL}}, {}});
  Run(locked, [](CHeadlessUser& user) {
    EXPECT_FALSE(user.IsEnabled(IDOK));
    user.Click(IDCANCEL);
  });
  CRecordSheet lower({{{"locked", IDOK}, {"Cancel", IDCANCEL}}, {}});
  Run(lower, [](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsEnabled(IDOK));
    user.Click(IDOK);
  });
}

TEST_F(Sheet, LittleButtonsMakeTheSheetTenPixelsTaller) {
  CSize plain, taller;
  CRecordSheet a(kPlainBar);
  Run(a, [&](CHeadlessUser& user) {
    plain = WindowSize(user.Window());
    user.Click(IDOK);
  });
  // The same three big buttons are used, so a difference in size can come only from the two little
  // ones.
  CRecordSheet b({kPlainBar.big, {{"Training", IDC_TAB_TRAINING}, {"O / A", IDC_TAB_OA}}});
  Run(b, [&](CHeadlessUser& user) {
    taller = WindowSize(user.Window());
    user.Click(IDOK);
  });
  EXPECT_EQ(taller.cx, plain.cx);
  EXPECT_EQ(taller.cy, plain.cy + 10);
}

// One little button does not get a column of its own. It becomes the fourth big button, with index
// 3 after OK, Cancel and Help, and the count of little ones falls back to 0.
TEST_F(Sheet, ASingleLittleButtonJoinsTheEndOfTheBigRow) {
  CRecordSheet sheet({kPlainBar.big, {{"Patrol", IDC_TAB_PATROL}}});
  CSize plainSize;
  CRecordSheet plain(kPlainBar);
  Run(plain, [&](CHeadlessUser& user) {
    plainSize = WindowSize(user.Window());
    user.Click(IDOK);
  });
  Run(sheet, [&](CHeadlessUser& user) {
    EXPECT_EQ(sheet.m_nPatrol, 3);
    EXPECT_EQ(sheet.m_nBigButtons, 4);
    EXPECT_EQ(sheet.m_nLittleButtons, 0);
    // The sheet still grows by ten pixels, although the button ends up in the big row.
    EXPECT_EQ(WindowSize(user.Window()).cy, plainSize.cy + 10);
    CRect help = Placed(user.Window(), IDC_TAB_HELP), patrol = Placed(user.Window(), IDC_TAB_PATROL);
    EXPECT_EQ(patrol.top, help.top);
    EXPECT_GT(patrol.left, help.right);
    // Its width follows the rule of the big row, where buttons are equally wide as long as the
    // gaps allow it.
    EXPECT_EQ(patrol.Width(), help.Width());
    user.Click(IDC_TAB_PATROL);
    user.Click(IDOK);
  });
}

TEST_F(Sheet, PagesAreCreatedWhenFirstShown) {
  CRecordSheet sheet(kPlainBar);
  Run(sheet, [&](CHeadlessUser& user) {
    EXPECT_TRUE(IsWindow(sheet.m_pages[0].m_hWnd));
    EXPECT_FALSE(IsWindow(sheet.m_pages[1].m_hWnd));
    EXPECT_FALSE(IsWindow(sheet.m_pages[2].m_hWnd));
    // Going straight to the third page creates that one and skips the second, so code must not
    // expect a page's controls to exist before the page has been shown.
    user.SelectPage(2);
    EXPECT_TRUE(IsWindow(sheet.m_pages[2].m_hWnd));
    EXPECT_FALSE(IsWindow(sheet.m_pages[1].m_hWnd));
    user.Type(103, "Eagle in spring");
    user.Click(IDOK);
  });
}

// The start page asked for is 2, but page 0 is the one shown once the others have been created, so
// this option overrides the start index.
TEST_F(Sheet, ActivatingAllPagesCreatesThemAndLeavesTheFirstShown) {
  CRecordSheet sheet(kPlainBar, false, true, 2);
  Run(sheet, [&](CHeadlessUser& user) {
    for (CPropertyPage& page : sheet.m_pages) EXPECT_TRUE(IsWindow(page.m_hWnd));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(user.IsVisible(101));
    user.Click(IDOK);
  });
}

TEST_F(Sheet, HiddenSelectorLetsTheTabsFillTheRow) {
  CRecordSheet sheet(kPlainBar);
  Run(sheet, [&](CHeadlessUser& user) {
    CRect page;
    sheet.GetActivePage()->GetWindowRect(&page);
    // SetMinTabWidth returns the previous minimum, so calling it is how the test reads the value.
    // Three tabs, each at least a third of the page wide, fill the row.
    EXPECT_EQ(sheet.GetTabControl()->SetMinTabWidth(0), page.Width() / 3);
    user.Click(IDOK);
  });
}

TEST_F(Sheet, TheSelectorTakesTheRightEndOfTheTabRow) {
  CRecordSheet sheet(kScoutBar, true);
  Run(sheet, [&](CHeadlessUser& user) {
    EXPECT_TRUE(user.IsVisible(IDC_TAB_SELECTOR));
    CRect tabs, selector;
    sheet.GetTabControl()->GetWindowRect(&tabs);
    sheet.m_MemberList.GetWindowRect(&selector);
    // As wide as 150 pixels and as high as the row of tabs.
    CRect firstTab;
    sheet.GetTabControl()->GetItemRect(0, &firstTab);
    // The selector's right edge is that of the tab control, and its height comes from the first
    // tab, since the tab control's own rectangle is not limited to the row of tabs.
    EXPECT_EQ(selector, CRect(tabs.right - 150, tabs.top, tabs.right, tabs.top + firstTab.bottom));
    // With the selector shown, the tabs are given no minimum width; stretched over the row they
    // would run beneath it.
    EXPECT_EQ(sheet.GetTabControl()->SetMinTabWidth(0), 0);
    EXPECT_TRUE(sheet.m_MemberList.GetStyle() & CBS_DROPDOWNLIST);
    // The names are added in alphabetical order, so the second has index 1 whether or not the list
    // sorts its entries.
    sheet.m_MemberList.AddString("Baden, Robert");
    sheet.m_MemberList.AddString("Seton, Ernest");
    user.Choose(IDC_TAB_SELECTOR, "Seton, Ernest");
    EXPECT_EQ(sheet.m_MemberList.GetCurSel(), 1);
    // The selector is drawn again once the sheet has settled.
    int painted = PaintCount(sheet.m_MemberList.m_hWnd);
    // The repaint is delayed, so the test has to let some time pass before the paint count can
    // rise above the value noted earlier.
    user.Wait(5);
    EXPECT_GT(PaintCount(sheet.m_MemberList.m_hWnd), painted);
    user.Click(IDOK);
  });
}

}  // namespace
