/*
 * Runs a property sheet with its own bar of big and little push buttons at the bottom and a
 * drop-down selector beside the tabs. Buttons are queued with AddButton and AddLittleButton before
 * the sheet opens; OnInitDialog sizes the sheet and has CreateButtons turn the queue into windows,
 * placed by LayoutButtonBar. A button's position says which kind it is: below 10 a big one, from
 * 10 on a little one. CShownControls stands apart: it copies what the controls on the created
 * pages show and later writes back what differs.
 */
#include "library/foundation/tab_dialog.h"

#include <algorithm>
#include <cstring>

#include "library/foundation/window_layout.h"
#include "platform/gdi.h"

namespace {

constexpr UINT_PTR kSelectorTimer = 0;
constexpr int kMargin = 10, kLittleMargin = 15, kTaller = 10;
constexpr int kSelectorGap = 4;
constexpr int kMinBigWidth = 75, kMinLittleWidth = 50, kLittleHeight = 17, kTightGap = 5;

// A fresh device context measures in the bold System font: the bar's
// widths were made for it, and it leaves room around the buttons' own text.
const LOGFONT kSystemFont = [] {
  LOGFONT lf = {};
  // A positive height is that of the whole character cell, not of the characters alone.
  lf.lfHeight = 16;
  lf.lfWeight = FW_BOLD;
  std::strcpy(lf.lfFaceName, "System");
  return lf;
}();

// The size of a caption as a button draws it (ampersands not counted).
CRect CaptionRect(CDC& dc, const char* caption) {
  CRect r(0, 0, 0, 0);
  dc.DrawText(caption, -1, &r, DT_CALCRECT | DT_SINGLELINE);
  return r;
}

}  // namespace

// The little buttons take the right end first, in columns of two, and the big ones share the width
// that is left. A count of 0 leaves its output array untouched and its widths unread.
void LayoutButtonBar(CRect area, const int* bigWidths, int bigCount, const int* littleWidths, int littleCount,
                     RECT* bigRects, RECT* littleRects) {
  if (littleCount > 0) {
    int width = std::max(kMinLittleWidth, *std::max_element(littleWidths, littleWidths + littleCount));
    // Rounded up, so an odd button still gets a column: 5 buttons make 3 columns.
    int columns = (littleCount + 1) / 2;
    for (int i = 0; i < littleCount; ++i) {
      int column = i / 2;
      // Even indexes form the upper row, odd ones the lower. The rows lie 17 apart, exactly
      // kLittleHeight, so they touch without overlapping.
      int top = i % 2 == 0 ? area.bottom - 27 : area.bottom - 10;
      // With a right edge of 500, width 50 and 3 columns, button 0 spans 350 to 400 and button 4
      // spans 450 to 500.
      littleRects[i] = CRect(area.right - (columns - column) * width, top,
                             area.right - (columns - 1 - column) * width, top + kLittleHeight);
    }
    area.right -= columns * width;
  }
  if (bigCount <= 0) return;
  int width = std::max(kMinBigWidth, *std::max_element(bigWidths, bigWidths + bigCount));
  int w = area.Width();
  // With little buttons present, one more gap parts the last big button from them.
  int gaps = littleCount > 0 ? bigCount : bigCount - 1;
  // The two margins count as gaps as well. For w = 400 and three buttons of 80 without little
  // ones, gap is 160 / 4 = 40, margin comes to 40, and the buttons start 40, 160 and 280 from the
  // left.
  int gap = (w - bigCount * width) / (gaps + 2);
  int top = area.bottom - 21, bottom = area.bottom + 1;
  if (gap > kTightGap) {
    int margin = (w - bigCount * width - gaps * gap) / 2;
    for (int i = 0; i < bigCount; ++i) {
      int left = area.left + margin + i * (width + gap);
      bigRects[i] = CRect(left, top, left + width, bottom);
    }
    return;
  }
  // Too tight for equal buttons: each is its caption plus the same extra width.
  int captions = 0;
  for (int i = 0; i < bigCount; ++i) captions += bigWidths[i];
  // For w = 300 and captions of 60, 100 and 110 with two gaps, extra is (300 - 10 - 270) / 3 = 6
  // and the row starts 1 from the left. When the captions alone do not fit, extra can turn
  // negative and the buttons become narrower than their captions.
  int extra = (w - kTightGap * gaps - captions) / bigCount;
  int left = area.left + (w - kTightGap * gaps - captions - bigCount * extra) / 2;
  for (int i = 0; i < bigCount; ++i) {
    bigRects[i] = CRect(left, top, left + bigWidths[i] + extra, bottom);
    left = bigRects[i].right + kTightGap;
  }
}

IMPLEMENT_DYNAMIC(CTabDialog, CPropertySheet)

BEGIN_MESSAGE_MAP(CTabDialog, CPropertySheet)
  ON_COMMAND(IDOK, OnCommandOK)
  ON_COMMAND(IDCANCEL, OnCommandCancel)
  ON_COMMAND(IDC_TAB_HELP, OnHelp)
  ON_COMMAND(IDC_TAB_DUPLICATE, OnDuplicate)
  ON_COMMAND(IDC_TAB_DELETE, OnDelete)
  ON_COMMAND(IDC_TAB_PREV, OnPrev)
  ON_COMMAND(IDC_TAB_NEXT, OnNext)
  ON_COMMAND(IDC_TAB_LEADERSHIP, OnLeadership)
  ON_COMMAND(IDC_TAB_OA, OnOA)
  ON_COMMAND(IDC_TAB_ADVANCEMENT, OnAdvancement)
  ON_COMMAND(IDC_TAB_PATROL, OnPatrol)
  ON_COMMAND(IDC_TAB_TRAINING, OnTraining)
  ON_COMMAND(IDC_TAB_ENCRYPTION, OnEncryption)
  ON_COMMAND(IDC_TAB_DOWNLOAD, OnDownload)
  ON_COMMAND(IDC_TAB_UPLOAD, OnUpload)
  ON_WM_SYSCOMMAND()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CTabDialog::CTabDialog(const char* caption, bool showSelector, bool activateAllPages, CWnd* parent, UINT startPage)
    : CPropertySheet(caption, parent, startPage), m_bShowSelector(showSelector), m_bActivateAllPages(activateAllPages) {
  // Switches off the sheet's own Apply and Help buttons before its window exists; CreateButtons
  // hides whatever standard buttons remain.
  m_psh.dwFlags |= PSH_NOAPPLYNOW;
  m_psh.dwFlags &= ~PSH_HASHELP;
}

CTabDialog::~CTabDialog() {
  for (CButton& b : m_LittleButtons) b.DestroyWindow();
  for (CButton& b : m_BigButtons) b.DestroyWindow();
  m_MemberList.DestroyWindow();
}

void CTabDialog::DoDataExchange(CDataExchange* pDX) {
  CPropertySheet::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TAB_SELECTOR, m_MemberList);
}

// Records where a button sits so that ChangeButtonStatus can be given its position. An id without
// a case still gets its button, only no recorded position.
void CTabDialog::SetButtonIndex(int id, int position) {
  switch (id) {
    case IDOK: m_nOK = position; break;
    case IDCANCEL: m_nCancel = position; break;
    case IDC_TAB_DUPLICATE: m_nDuplicate = position; break;
    case IDC_TAB_HELP: m_nHelp = position; break;
    case IDC_TAB_DELETE: m_nDelete = position; break;
    case IDC_TAB_PREV: m_nPrev = position; break;
    case IDC_TAB_NEXT: m_nNext = position; break;
    case IDC_TAB_LEADERSHIP: m_nLeadership = position; break;
    case IDC_TAB_OA: m_nOA = position; break;
    case IDC_TAB_ADVANCEMENT: m_nAdvancement = position; break;
    case IDC_TAB_PATROL: m_nPatrol = position; break;
    case IDC_TAB_TRAINING: m_nTraining = position; break;
    case IDC_TAB_ENCRYPTION: m_nEncryption = position; break;
    case IDC_TAB_UPLOAD: m_nUpload = position; break;
    case IDC_TAB_DOWNLOAD: m_nDownload = position; break;
  }
}

void CTabDialog::AddButton(const char* caption, UINT id) {
  // The count doubles as the new button's position and slot, so it goes up only after its last
  // use. Callers must not queue more buttons than the arrays hold.
  SetButtonIndex(static_cast<int>(id), m_nBigButtons);
  std::snprintf(m_BigCaptions[m_nBigButtons], kCaptionSize, "%s", caption);
  m_BigIds[m_nBigButtons++] = id;
}

void CTabDialog::AddLittleButton(const char* caption, UINT id) {
  // The offset keeps little positions apart from big ones: the third little button gets 12, which
  // ChangeButtonStatus turns back into index 2.
  SetButtonIndex(static_cast<int>(id), m_nLittleButtons + 10);
  std::snprintf(m_LittleCaptions[m_nLittleButtons], kCaptionSize, "%s", caption);
  m_LittleIds[m_nLittleButtons++] = id;
}

void CTabDialog::ChangeButtonStatus(int position, bool enable, const char* caption) {
  if (position < 0) return;
  CButton& button = position < 10 ? m_BigButtons[position] : m_LittleButtons[position - 10];
  button.EnableWindow(enable);
  // A null or empty caption keeps the text the button has.
  if (caption && *caption) button.SetWindowText(caption);
}

namespace {

CString WindowText(HWND window) {
  CString text;
  CWnd::FromHandle(window)->GetWindowText(text);
  return text;
}

}  // namespace

// A list or combo box answers a row length of row -1 with its error; other
// controls know no such message.
CShownControls::CShownControls(const CPropertySheet& sheet) {
  for (int i = 0; i < sheet.GetPageCount(); ++i) {
    const CPropertyPage* page = sheet.GetPage(i);
    // A page gets its window when it is first activated, so pages not yet opened have nothing to
    // copy.
    if (!page || !::IsWindow(page->m_hWnd)) continue;
    for (CWnd* child = page->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
      const HWND h = child->m_hWnd;
      const auto code = static_cast<UINT>(::SendMessage(h, WM_GETDLGCODE));
      // Labels and push buttons hold no input. This must come before the next test, since push
      // buttons report DLGC_BUTTON too.
      if (code & (DLGC_STATIC | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) continue;
      if (code & DLGC_BUTTON) {
        m_Controls.push_back({h, Kind::Check, {}, ::SendMessage(h, BM_GETCHECK), {}});
        continue;
      }
      const bool list = ::SendMessage(h, LB_GETTEXTLEN, static_cast<WPARAM>(-1)) == LB_ERR;
      const bool combo = !list && ::SendMessage(h, CB_GETLBTEXTLEN, static_cast<WPARAM>(-1)) == CB_ERR;
      Control control{h, list ? Kind::List : combo ? Kind::Combo : Kind::Text, WindowText(h), 0, {}};
      if (list) {
        control.state = ::SendMessage(h, LB_GETCURSEL);
        // Rows are copied with their item data because Restore may have to rebuild the whole list.
        const auto rows = static_cast<int>(::SendMessage(h, LB_GETCOUNT));
        for (int row = 0; row < rows; ++row) {
          CString text;
          static_cast<CListBox*>(child)->GetText(row, text);
          control.rows.push_back({text, static_cast<DWORD_PTR>(::SendMessage(h, LB_GETITEMDATA, row))});
        }
      } else if (combo) {
        // Only the index is kept for a combo box, so putting it back relies on the rows being the
        // same as now.
        control.state = ::SendMessage(h, CB_GETCURSEL);
      }
      m_Controls.push_back(std::move(control));
    }
  }
}

void CShownControls::Restore() const {
  for (const Control& c : m_Controls) {
    // A control destroyed since the copy was taken is passed over.
    if (!::IsWindow(c.window)) continue;
    CWnd* window = CWnd::FromHandle(c.window);
    switch (c.kind) {
      case Kind::Check:
        if (::SendMessage(c.window, BM_GETCHECK) != c.state) ::SendMessage(c.window, BM_SETCHECK, c.state);
        continue;
      case Kind::List: {
        auto* list = static_cast<CListBox*>(window);
        bool same = list->GetCount() == static_cast<int>(c.rows.size());
        // Stops at the first difference, and equal counts keep row within c.rows.
        for (int row = 0; same && row < list->GetCount(); ++row) {
          CString text;
          list->GetText(row, text);
          same = text == c.rows[row].text && list->GetItemData(row) == c.rows[row].data;
        }
        if (!same) {
          list->ResetContent();
          // AddString returns the index the row really got, which in a sorting list need not be
          // its place in c.rows.
          for (const Row& row : c.rows) list->SetItemData(list->AddString(row.text), row.data);
        }
        // Checked after the rebuild, as ResetContent drops the selection. A stored -1 clears it.
        if (list->GetCurSel() != c.state) list->SetCurSel(static_cast<int>(c.state));
        continue;
      }
      case Kind::Combo:
        if (::SendMessage(c.window, CB_GETCURSEL) != c.state)
          ::SendMessage(c.window, CB_SETCURSEL, static_cast<WPARAM>(c.state));
        // Unlike a list, a combo box goes on to the text comparison below: an editable one can
        // show a text that matches no row.
        break;
      case Kind::Text: break;
    }
    if (WindowText(c.window) != c.text) window->SetWindowText(c.text);
  }
}

void CTabDialog::ReturnToPage(int page) {
  // Activating a page can move the focus, so its holder is noted first and gets it back if its
  // window still exists.
  CWnd* focus = GetFocus();
  SetActivePage(page);
  if (focus && ::IsWindow(focus->m_hWnd)) focus->SetFocus();
}

void CTabDialog::FocusPageControl(int page, UINT controlId) {
  // Activation comes first because it creates the page's window if need be; before that there is
  // no control to find.
  SetActivePage(page);
  if (CWnd* control = GetPage(page)->GetDlgItem(controlId)) control->SetFocus();
}

void CTabDialog::ApplySheetFont() { SetNewFont(this, FW_NORMAL, "", 0, false); }

BOOL CTabDialog::OnInitDialog() {
  BOOL result = CPropertySheet::OnInitDialog();
  CTabCtrl* tabs = GetTabControl();
  if (!m_bShowSelector && GetPageCount() > 0) {
    CRect page;
    GetActivePage()->GetWindowRect(&page);
    // Without the selector the tabs spread over the page: 400 wide with 4 pages makes each at
    // least 100.
    tabs->SetMinTabWidth(page.Width() / GetPageCount());
  }
  // The selector sits beside the last tab, never over it: a row of tabs
  // that leaves it too little room makes the sheet wider.
  CRect tabsRect, tab;
  tabs->GetWindowRect(&tabsRect);
  ScreenToClient(&tabsRect);
  int wider = 0;
  // If the last tab ends at 300, the selector is 120 wide and the tab row 380, the sheet grows by
  // 300 + 4 + 120 - 380 = 44.
  if (m_bShowSelector && GetPageCount() > 0 && tabs->GetItemRect(GetPageCount() - 1, &tab))
    wider = std::max(0, tab.right + kSelectorGap + m_nSelectorWidth - tabsRect.Width());
  if (m_nLittleButtons > 0 || wider > 0) {
    WINDOWPLACEMENT wp;
    GetWindowPlacement(&wp);
    if (m_nLittleButtons > 0) wp.rcNormalPosition.bottom += kTaller;
    wp.rcNormalPosition.right += wider;
    SetWindowPlacement(&wp);
    tabsRect.right += wider;
    tabs->MoveWindow(&tabsRect);
    CenterWindow();
  }
  // Must follow the resizing, as the bar is laid out from the window's current size.
  CreateButtons();
  // Going from last to first creates each page's window and leaves page 0 active.
  if (m_bActivateAllPages)
    for (int i = GetPageCount() - 1; i >= 0; --i) SetActivePage(i);
  CRect selector = tabsRect;
  selector.left = selector.right - m_nSelectorWidth;
  // A combo box's rectangle is its closed size here: the row of tabs.
  if (tabs->GetItemRect(0, &tab)) selector.bottom = selector.top + tab.bottom;
  // Created even when it is not to be shown, just without WS_VISIBLE, so m_MemberList has a window
  // either way.
  m_MemberList.Create(WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | (m_bShowSelector ? WS_VISIBLE : 0),
                      selector, this, IDC_TAB_SELECTOR);
  // Repeated after the call in CreateButtons because the selector did not exist then.
  ApplySheetFont();
  Invalidate();
  SetTimer(kSelectorTimer, 1);
  return result;
}

void CTabDialog::CreateButtons() {
  // The standard buttons are hidden, not destroyed, so a queued IDOK or IDCANCEL button shares its
  // id with a hidden one.
  for (UINT id : {IDOK, IDCANCEL, IDHELP})
    if (CWnd* own = GetDlgItem(id)) own->ShowWindow(SW_HIDE);
  CRect area;
  // This is the outer window, frame included, so after the conversion its top lies above the
  // client area and is negative.
  GetWindowRect(&area);
  ScreenToClient(&area);
  area.SetRect(area.left + kMargin, area.top + kMargin, area.right - kMargin,
               area.bottom - (m_nLittleButtons > 0 ? kLittleMargin : kMargin));

  // A lone little button joins the big ones. AddButton records a big position for it in place of
  // 10, and the count is cleared only afterwards.
  if (m_nLittleButtons == 1 && m_nBigButtons < kMaxBig) {
    AddButton(m_LittleCaptions[0], m_LittleIds[0]);
    m_nLittleButtons = 0;
  }
  int bigWidths[kMaxBig], littleWidths[kMaxLittle];
  {
    CClientDC dc(this);
    CFont system;
    system.CreateFontIndirect(&kSystemFont);
    dc.SelectObject(&system);
    for (int i = 0; i < m_nBigButtons; ++i) {
      m_CaptionRects[i] = CaptionRect(dc, m_BigCaptions[i]);
      bigWidths[i] = m_CaptionRects[i].right - m_CaptionRects[i].left;
    }
    for (int i = 0; i < m_nLittleButtons; ++i) littleWidths[i] = CaptionRect(dc, m_LittleCaptions[i]).Width();
  }
  RECT bigRects[kMaxBig], littleRects[kMaxLittle];
  LayoutButtonBar(area, bigWidths, m_nBigButtons, littleWidths, m_nLittleButtons, bigRects, littleRects);

  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
  for (int i = 0; i < m_nLittleButtons; ++i)
    m_LittleButtons[i].Create(m_LittleCaptions[i], style, littleRects[i], this, m_LittleIds[i]);
  for (int i = 0; i < m_nBigButtons; ++i) {
    // Only this exact caption, case included, makes a button start disabled.
    bool locked = std::strcmp(m_BigCaptions[i], "Locked") == 0;
    m_BigButtons[i].Create(m_BigCaptions[i], style | (locked ? WS_DISABLED : 0), bigRects[i], this, m_BigIds[i]);
  }
  ApplySheetFont();
}

void CTabDialog::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kSelectorTimer) {
    // A timer repeats until it is killed, and one repaint of the selector is enough.
    KillTimer(kSelectorTimer);
    m_MemberList.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
  CPropertySheet::OnTimer(nIDEvent);
}

bool CTabDialog::OnOK() {
  EndDialog(IDOK);
  return true;
}

bool CTabDialog::OnCancel() {
  EndDialog(IDCANCEL);
  return true;
}

// True between EndDialog and the real end of the modal loop: the loop flag is still set, but the
// flag to continue is gone.
bool CTabDialog::Ended() const { return (m_nFlags & WF_MODALLOOP) && !(m_nFlags & WF_CONTINUEMODAL); }

void CTabDialog::OnCommandOK() {
  // A second click still waiting while the loop winds down would otherwise run OnOK again.
  if (!Ended()) OnOK();
}

void CTabDialog::OnCommandCancel() {
  if (!Ended()) OnCancel();
}

void CTabDialog::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of nID itself, so they are masked off before the comparison. A
  // false from OnCancel drops the command and the sheet stays open.
  if ((nID & 0xFFF0) == SC_CLOSE && !OnCancel()) return;
  CPropertySheet::OnSysCommand(nID, lParam);
}
