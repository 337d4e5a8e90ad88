#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/headless.h"
#include "platform/useraction.h"
#include "tests/platform/windows/demo_dialog.h"

namespace {

using Log = std::vector<CString>;

class CControlsDlg : public CDialog {
public:
  CControlsDlg() : CDialog(9020) {}
  Log m_log;
  CString m_day;
  CString m_notes;
  CString m_unit;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(4003));
    spin->SetRange(0, 5);
    spin->SetPos(4);
    auto* list = static_cast<CListCtrl*>(GetDlgItem(4004));
    list->InsertColumn(0, "Name", LVCFMT_LEFT, 80);
    list->InsertColumn(1, "Patrol", LVCFMT_LEFT, 60);
    for (const char* name : {"Ames", "Baker", "Cole"}) list->SetItemData(list->InsertItem(list->GetItemCount(), name), 7);
    list->SetItemText(1, 1, "Eagles");
    auto* unit = static_cast<CComboBox*>(GetDlgItem(4007));
    for (const char* u : {"Troop", "Crew", "Team"}) unit->AddString(u);
    m_tips.Create(this);
    m_tips.AddTool(GetDlgItem(4002), "Years in the unit");
    m_tips.Activate(TRUE);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 4006, m_notes);
    DDX_CBString(pDX, 4007, m_unit);
  }
  afx_msg void OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (code == SB_THUMBPOSITION) {
      CString s;
      s.Format("scroll %u from %d", pos, bar ? bar->GetDlgCtrlID() : 0);
      m_log.push_back(s);
    }
    CDialog::OnVScroll(code, pos, bar);
  }
  afx_msg void OnItemChanged(NMHDR* hdr, LRESULT*) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
    if (nm->uNewState & LVIS_SELECTED) m_log.push_back("selected " + static_cast<CListCtrl*>(GetDlgItem(4004))->GetItemText(nm->iItem, 0));
  }
  afx_msg void OnDoubleClick(NMHDR*, LRESULT*) { m_log.push_back("double"); }
  afx_msg void OnDaySelected(NMHDR* hdr, LRESULT*) {
    auto* nm = reinterpret_cast<NMSELCHANGE*>(hdr);
    m_day.Format("%04d%02d%02d", nm->stSelStart.wYear, nm->stSelStart.wMonth, nm->stSelStart.wDay);
    OnOK();
  }
  DECLARE_MESSAGE_MAP()

private:
  CToolTipCtrl m_tips;
};

BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
  ON_WM_VSCROLL()
  ON_NOTIFY(LVN_ITEMCHANGED, 4004, OnItemChanged)
  ON_NOTIFY(NM_DBLCLK, 4004, OnDoubleClick)
  ON_NOTIFY(MCN_SELECT, 4005, OnDaySelected)
END_MESSAGE_MAP()

TEST(CommonControls, WorkAsAUserWorksThem) {
  LoadDemoTemplates();
  CControlsDlg dlg;
  ExpectDialog(9020, [&dlg](CHeadlessUser& user) {
    EXPECT_EQ(user.Text(4002), CString("4"));  // the spin writes its buddy
    user.Spin(4003, 3);                        // stops at the top of the range
    EXPECT_EQ(user.Text(4002), CString("5"));
    user.Spin(4003, -2);
    EXPECT_EQ(user.Text(4002), CString("3"));
    EXPECT_EQ(user.ToolTip(4002), CString("Years in the unit"));

    auto* list = static_cast<CListCtrl*>(user.Item(4004));
    EXPECT_EQ(list->GetItemText(1, 1), CString("Eagles"));
    user.ClickRow(4004, 2);
    user.ClickRow(4004, 0, true);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 0);
    EXPECT_EQ(list->GetSelectedCount(), 1u);

    auto* progress = static_cast<CProgressCtrl*>(user.Item(4001));
    progress->SetRange(0, 10);
    progress->SetStep(4);
    progress->StepIt();
    progress->StepIt();
    progress->StepIt();  // past the end: starts again
    EXPECT_EQ(progress->GetPos(), 2);

    EXPECT_EQ(user.Items(4007), (Log{"Crew", "Team", "Troop"}));
    user.Type(4007, "Tr");
    EXPECT_EQ(static_cast<CComboBox*>(user.Item(4007))->GetCurSel(), -1);
    user.Type(4006, "Line one\nLine two");  // Enter stays in the field
    EXPECT_FALSE(user.Ended());
    user.PickDay(4005, 2024, 3, 9);         // picking a day closes the dialog
    EXPECT_TRUE(user.Ended());
    (void)dlg;
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_day, CString("20240309"));
  EXPECT_EQ(dlg.m_notes, CString("Line one\r\nLine two"));
  EXPECT_EQ(dlg.m_unit, CString("Tr"));
  EXPECT_EQ(dlg.m_log, (Log{"scroll 5 from 4003", "scroll 4 from 4003", "scroll 3 from 4003", "selected Cole",
                            "selected Ames", "double"}));
}

TEST(Keyboard, TabOrderRadioArrowsAndDefaultButton) {
  LoadDemoTemplates();
  CDemoDlg dlg;
  ExpectDialog(CDemoDlg::IDD, [](CHeadlessUser& user) {
    std::vector<UINT> order;
    for (int i = 0; i < 10; ++i) {
      order.push_back(user.FocusId());
      user.Tab();
    }
    // Statics and unchecked radios are skipped; the checked radio holds the group's stop.
    EXPECT_EQ(order, (std::vector<UINT>{1001, 1002, 1003, 1004, 1005, 1006, 1009, 1011, 1012, IDOK}));
    user.ShiftTab();  // back from Cancel
    EXPECT_EQ(user.FocusId(), static_cast<UINT>(IDOK));
    user.Focus(1006);
    user.PressKey(VK_DOWN);  // arrows move through the group and check
    EXPECT_EQ(user.Checked(1007), BST_CHECKED);
    EXPECT_EQ(user.Checked(1006), BST_UNCHECKED);
    user.Focus(1002);
    user.Type(1002, "15");
    user.Enter();  // the default button
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_kind, 1);
  EXPECT_EQ(dlg.m_age, 15);
}

// Text put in at once (a paste, a drop, an input method) goes in as typing
// would: the field's case and filters, one line for a one-line field, and
// the limit cutting what has no room; a field over its limit still lets
// text be taken out, and refuses what would make it longer.
TEST(TextEntry, PastedTextKeepsTheFieldsRules) {
  LoadDemoTemplates();
  const struct {
    const char* name;
    UINT dialog, id;
    DWORD style;  // added to the template's
    int limit;
    const char* before;  // selected whole before the paste, or the caret after it
    bool atEnd;
    const char* pasted;
    const char* kept;
  } cases[] = {
      {"one line: first line, no tabs or controls", 9001, 1001, 0, 0, "", false, "Ann\tMarie\x01 Lee\r\nsecond", "AnnMarie Lee"},
      {"upper case", 9001, 1001, ES_UPPERCASE, 0, "", false, "zo\xEB o'neil", "ZO\xCB O'NEIL"},
      {"cut to the limit", 9001, 1001, 0, 8, "", false, "Alexandria Ocasio", "Alexandr"},
      {"the selection makes room", 9001, 1001, 0, 8, "Ann", false, "abcdefgh", "abcdefgh"},
      {"cut to the room left", 9001, 1001, 0, 8, "Ann", true, "abcdefgh", "Annabcde"},
      {"digits only", 9001, 1002, 0, 0, "", false, "1a2 3", "123"},
      {"lines and tabs of a note", 9020, 4006, 0, 0, "", false, "one\ttwo\nthree\x07\r\nfour", "one\ttwo\r\nthree\r\nfour"},
      {"a line break is not cut in half", 9020, 4006, 0, 4, "", false, "abc\r\nd", "abc"},
      {"combo box", 9020, 4007, CBS_UPPERCASE, 5, "", false, "crew\tten", "CREWT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDialog dlg(c.dialog);
    ExpectDialog(c.dialog, [&c](CHeadlessUser& user) {
      CWnd* field = user.Item(c.id);
      field->ModifyStyle(0, c.style);
      if (c.limit) field->SendMessage(c.id == 4007 ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(c.limit));
      user.Type(c.id, c.before);
      if (!c.atEnd) UserSelectAll(user.Control(c.id));
      user.Paste(c.pasted);
      EXPECT_EQ(user.Text(c.id), c.kept);
      user.Click(IDCANCEL);
    });
    dlg.DoModal();
  }
}

TEST(TextEntry, AFieldOverItsLimitLetsTextOutAndNoMoreIn) {
  LoadDemoTemplates();
  CDialog dlg(9001);
  ExpectDialog(9001, [](CHeadlessUser& user) {
    user.Item(1001)->SetWindowText("Longer than six");
    user.Item(1001)->SendMessage(EM_LIMITTEXT, 6);
    user.Focus(1001);
    user.PressKey(VK_END);
    user.PressKey(VK_BACK);
    EXPECT_EQ(user.Text(1001), "Longer than si");
    user.PressKey(VK_HOME);
    user.PressKey(VK_DELETE);
    EXPECT_EQ(user.Text(1001), "onger than si");
    user.TypeKeys("x");
    user.Paste("y");
    EXPECT_EQ(user.Text(1001), "onger than si");
    user.Click(IDCANCEL);
  });
  dlg.DoModal();
}

// An image list holds its pictures side by side at its own size: a wider
// bitmap's part past its last whole picture is left out, a shorter one's
// missing rows are black, and each bitmap's pictures follow those held.
TEST(ImageList, AddsEachBitmapsWholePicturesAfterThoseHeld) {
  CImageList list;
  ASSERT_TRUE(list.Create(2, 2, ILC_COLOR24, 4, 4));
  CBitmap two, one;
  const uint32_t first[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};  // 5 x 2: two pictures and a column over
  ASSERT_TRUE(two.CreateBitmap(5, 2, 1, 32, first));
  const uint32_t second[] = {11, 12};  // 2 x 1: one picture, a row short
  ASSERT_TRUE(one.CreateBitmap(2, 1, 1, 32, second));
  EXPECT_EQ(list.Add(&two, static_cast<CBitmap*>(nullptr)), 0);
  EXPECT_EQ(list.Add(&one, static_cast<CBitmap*>(nullptr)), 2);
  EXPECT_EQ(list.GetImageCount(), 3);
  HGDIOBJ strip = list.GetSafeHandle();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(CSize(strip->width, strip->height), CSize(6, 2));
  EXPECT_EQ(strip->pixels, (std::vector<uint32_t>{1, 2, 3, 4, 11, 12, 6, 7, 8, 9, 0, 0}));
}

}  // namespace

namespace static_clicks {

// A frame lets a click through to the dialog under it, as on Windows; a
// static that asks for clicks (SS_NOTIFY) keeps them and tells its parent.
class CFrameDlg : public CDialog {
public:
  CFrameDlg() : CDialog(9371) {}
  std::vector<CString> log;

protected:
  LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override {
    if (message == WM_LBUTTONDOWN) log.push_back("down");
    if (message == WM_COMMAND && HIWORD(w) == STN_CLICKED) log.push_back("clicked");
    return CDialog::WindowProc(message, w, l);
  }
};

TEST(StaticClicks, AFrameLetsClicksThroughAndANotifyingStaticKeepsThem) {
  ASSERT_TRUE(RegisterDialogTemplates(R"(
DIALOG 9371 "Frames"
SIZE 200 100
FRAME 101 "" 10 10 80 40 SS_ETCHEDFRAME
LTEXT 102 "Tell me" 100 10 60 8 SS_NOTIFY
DEFPUSHBUTTON IDOK "OK" 140 80 50 14
END
)",
                                      "static clicks"));
  CFrameDlg dlg;
  ExpectDialog(9371, [&dlg](CHeadlessUser& user) {
    user.Click(101);
    EXPECT_EQ(dlg.log, (std::vector<CString>{"down"}));
    user.Click(102);
    EXPECT_EQ(dlg.log, (std::vector<CString>{"down", "clicked"}));
    user.Click(IDOK);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace static_clicks
