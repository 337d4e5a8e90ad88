/*
 * Runs a small dialog under a scripted headless user to check that controls can answer messages
 * their parent would otherwise handle, and that a check list box tracks a check for each item.
 * Each test loads the templates, registers a script with ExpectDialog and only then calls DoModal,
 * which plays the script while the dialog is open. The script ends with Enter, so DoModal returns
 * IDOK. What the controls did is read from the dialog's members and from the recorded shell opens.
 */
#include <gtest/gtest.h>

#include "platform/afxwin.h"
#include "platform/checklist.h"
#include "platform/headless.h"
#include "platform/useraction.h"
#include "tests/platform/windows/demo_dialog.h"

namespace {

// A static that opens its text when clicked and draws itself in its colour.
class CLinkStatic : public CStatic {
public:
  COLORREF m_color = RGB(0, 0, 255);
  int m_colored = 0;

protected:
  // A static without SS_NOTIFY normally reports itself transparent to the mouse; answering
  // HTCLIENT lets the click reach OnLButtonDown.
  afx_msg LRESULT OnNcHitTest(CPoint) { return HTCLIENT; }
  afx_msg void OnLButtonDown(UINT, CPoint) {
    CString text;
    GetWindowText(text);
    // ShellExecute signals success with a value above 32, so the colour changes only if the open
    // succeeded.
    if (reinterpret_cast<uintptr_t>(ShellExecute(nullptr, "open", text, nullptr, nullptr, SW_SHOWNORMAL)) > 32)
      m_color = RGB(128, 0, 128);
  }
  // Reached by reflection: the parent receives WM_CTLCOLORSTATIC and hands it back to the control,
  // whose non-null brush becomes the answer.
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT) {
    ++m_colored;
    pDC->SetTextColor(m_color);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLinkStatic, CStatic)
  ON_WM_NCHITTEST()
  ON_WM_LBUTTONDOWN()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class CLinksDlg : public CDialog {
public:
  CLinksDlg() : CDialog(9030) {}
  CLinkStatic m_link;
  CCheckListBox m_list;
  std::vector<CString> m_log;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_link.SubclassDlgItem(5001, this);
    m_list.SubclassDlgItem(5002, this);
    // Strings go in after subclassing, since AddString needs the list's window attached.
    for (const char* item : {"Camping", "Hiking", "Swimming"}) m_list.AddString(item);
    return TRUE;
  }
  afx_msg void OnCheckChange() { m_log.push_back("checks changed"); }
  afx_msg void OnPlainClicked() { m_log.push_back("plain clicked"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLinksDlg, CDialog)
  ON_CONTROL(CLBN_CHKCHANGE, 5002, OnCheckChange)
  ON_STN_CLICKED(5003, OnPlainClicked)
END_MESSAGE_MAP()

TEST(Reflection, ControlsHandleTheirOwnClicksAndColours) {
  LoadDemoTemplates();
  CLinksDlg dlg;
  ExpectDialog(9030, [&dlg](CHeadlessUser& user) {
    user.Click(5001);
    user.Click(5003);  // without SS_NOTIFY a static tells its parent nothing
    HWND link = user.Control(5001);
    // The colour is requested by hand after the click, so the reply must already carry the visited
    // colour.
    CClientDC dc(&dlg);
    HBRUSH brush = reinterpret_cast<HBRUSH>(dlg.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(&dc),
                                                             reinterpret_cast<LPARAM>(link)));
    EXPECT_EQ(brush, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(dc.GetTextColor(), RGB(128, 0, 128));  // visited
    user.ClickItemCheck(5002, 1);
    user.Enter();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(RecordedShellOpens(), (std::vector<CString>{"Visit our web site"}));
  EXPECT_EQ(dlg.m_link.m_colored, 1);
  EXPECT_EQ(dlg.m_log, (std::vector<CString>{"checks changed"}));
}

TEST(Reflection, CheckListKeepsChecksPerItem) {
  LoadDemoTemplates();
  CLinksDlg dlg;
  ExpectDialog(9030, [&dlg](CHeadlessUser& user) {
    EXPECT_EQ(dlg.m_list.GetCheck(0), 0);
    user.ClickItemCheck(5002, 0);
    EXPECT_EQ(dlg.m_list.GetCheck(0), 1);
    user.PressKey(VK_SPACE);  // the item with the caret toggles back
    EXPECT_EQ(dlg.m_list.GetCheck(0), 0);
    user.ClickItemCheck(5002, 1);
    EXPECT_EQ(dlg.m_list.GetCheck(1), 1);
    // The list holds three items, so index 7 has no check state and gives -1.
    EXPECT_EQ(dlg.m_list.GetCheck(7), -1);
    user.Enter();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
}

// In columns the items run top to bottom, then on in the next column; a
// click finds its item there, and the box is at each item's left.
TEST(Reflection, CheckListInColumns) {
  LoadDemoTemplates();
  CLinksDlg dlg;
  ExpectDialog(9030, [&dlg](CHeadlessUser& user) {
    CCheckListBox columns;
    ASSERT_TRUE(columns.Create(WS_CHILD | WS_VISIBLE | LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT, CRect(0, 0, 200, 30),
                               &dlg, 5009));
    columns.SetItemHeight(0, 10);
    columns.SetColumnWidth(50);
    for (int i = 0; i < 10; ++i) columns.AddString("item");
    CRect rect;
    columns.GetItemRect(4, &rect);  // three rows a column: the second column's second row
    EXPECT_EQ(rect, CRect(50, 10, 100, 20));
    // x 52 is 2 pixels into the second column, within the box; y 11 is its second row, hence item
    // 1 * 3 + 1 = 4.
    UserClick(columns.m_hWnd, CPoint(52, 11));
    EXPECT_EQ(columns.GetCheck(4), 1);
    UserClick(columns.m_hWnd, CPoint(80, 21));  // the text of item 5 only selects
    EXPECT_EQ(columns.GetCheck(5), 0);
    EXPECT_EQ(columns.GetCurSel(), 5);
    BOOL outside = FALSE;
    // x 160 falls in column 3, row 0, giving item 9, the last; one row lower would be item 10,
    // which doesn't exist.
    EXPECT_EQ(columns.ItemFromPoint(CPoint(160, 5), outside), 9u);
    EXPECT_FALSE(outside);
    columns.ItemFromPoint(CPoint(160, 15), outside);  // below the last item
    EXPECT_TRUE(outside);
    user.ClickItemCheck(5009, 7);
    EXPECT_EQ(columns.GetCheck(7), 1);
    columns.DestroyWindow();
    user.Enter();
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
}

}  // namespace
