/*
 * A tabbed property sheet: a frame window with a strip of tabs, a row of buttons and a page dialog
 * for the tab in front. Page objects are held by pointer in a list, and a page gets its window
 * only when ShowPage first turns to it, so code here tests the page's window before using it. The
 * active index ties the list, the tabs and the visible page together. Leaving a page first asks
 * its OnKillActive, which may refuse. OK and Apply run through ApplyAll, while Cancel resets the
 * pages that have windows.
 */
#include "platform/propsheet.h"

#include <algorithm>

#include "platform/window_state.h"
#include "platform/winres.h"
#include "platform/winsys.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

namespace {

// Layout of a sheet, in pixels: margins, the tabs' strip and the buttons.
constexpr int kMargin = 7, kTabTop = 24, kTabEdge = 4, kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6;

}  // namespace

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate) {
  if (nIDCaption) m_strCaption = LoadResourceString(nIDCaption);
}

// The first source that is set wins: the title in m_psp when its flag is on, then the caption
// loaded or set on the page, then the caption of its dialog template. A missing template gives an
// empty string.
CString CPropertyPage::GetCaption() const {
  if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return m_psp.pszTitle;
  if (!m_strCaption.IsEmpty()) return m_strCaption;
  const DialogTemplate* t = FindDialogTemplate(m_nIDTemplate);
  return t ? t->caption : CString();
}

// Later activations copy the members back into the controls, so a value that changed while the
// page was hidden shows up on return.
BOOL CPropertyPage::OnSetActive() {
  // The first activation follows OnInitDialog, which has loaded the controls.
  if (m_bFirstSetActive) m_bFirstSetActive = false;
  else UpdateData(FALSE);
  return TRUE;
}

// Copies the controls into the members. FALSE, when the data exchange rejects an entry, keeps the
// page in front: SetActivePage, ApplyAll and the tab's TCN_SELCHANGING all treat it as a refusal.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

// Does nothing until the sheet has its window. The button is found even on a sheet without a
// visible Apply, because CreateSheet makes it there too, hidden.
void CPropertyPage::SetModified(BOOL bChanged) {
  if (m_pSheet && IsWindow(m_pSheet->m_hWnd))
    if (HWND apply = ::GetDlgItem(m_pSheet->m_hWnd, ID_APPLY_NOW)) ::EnableWindow(apply, bChanged);
}

void CPropertyPage::CancelToClose() {
  if (!m_pSheet || !IsWindow(m_pSheet->m_hWnd)) return;
  if (HWND ok = ::GetDlgItem(m_pSheet->m_hWnd, IDOK)) ::SetWindowText(ok, "Close");
  if (HWND cancel = ::GetDlgItem(m_pSheet->m_hWnd, IDCANCEL)) ::EnableWindow(cancel, FALSE);
}

// ---------------------------------------------------------------------------

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(LoadResourceString(nIDCaption)) {
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::CPropertySheet(const char* pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_pParentWnd(pParentWnd), m_strCaption(pszCaption ? pszCaption : "") {
  m_psh.nStartPage = iSelectPage;
}

// The sheet keeps the bare pointer and deletes no page, so a page must outlive its place in the
// list. On a sheet already open the new tab goes last; the count includes the page just added,
// hence the minus one.
void CPropertySheet::AddPage(CPropertyPage* pPage) {
  if (!pPage) return;
  m_pages.push_back(pPage);
  pPage->m_pSheet = this;
  if (CTabCtrl* tab = GetTabControl()) tab->InsertItem(GetPageCount() - 1, pPage->GetCaption());
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

// The page's window goes without OnKillActive being asked. With four pages and page 2 active,
// removing page 1 moves the active index to 1, still the same page. Removing page 2 itself shows
// the page that took its place, and removing an active last page shows the new last one.
void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
  if (IsWindow(page->m_hWnd)) page->DestroyWindow();
  m_pages.erase(m_pages.begin() + nPage);
  if (CTabCtrl* tab = GetTabControl()) tab->DeleteItem(nPage);
  if (m_nActive == nPage) {
    m_nActive = -1;
    if (IsWindow(m_hWnd) && !m_pages.empty()) ShowPage(std::min(nPage, GetPageCount() - 1));
  } else if (m_nActive > nPage) {
    --m_nActive;
  }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  return GetPage(IsWindow(m_hWnd) ? m_nActive : static_cast<int>(m_psh.nStartPage));
}

int CPropertySheet::GetActiveIndex() const { return IsWindow(m_hWnd) ? m_nActive : static_cast<int>(m_psh.nStartPage); }

// Before the window exists this only records the start page. Afterwards the current page may
// refuse to be left, and asking for the page already in front succeeds without validating it.
BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!IsWindow(m_hWnd)) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  if (nPage == m_nActive) return TRUE;
  if (CPropertyPage* current = GetPage(m_nActive))
    if (!current->OnKillActive()) return FALSE;
  return ShowPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

// Makes the page's window on first use and brings it to the front. It doesn't ask the old page, so
// callers that must respect a refusal call OnKillActive first. The old page is hidden only once
// the new one exists, so a failed creation leaves it visible and the index unchanged.
bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  if (!IsWindow(page->m_hWnd)) {
    const DialogTemplate* t = FindDialogTemplate(page->m_nIDTemplate);
    if (!t) {
      CString text;
      text.Format("dialog template %u is missing", page->m_nIDTemplate);
      ReportWindowFault(text);
      return false;
    }
    page->m_pSheet = this;
    page->m_bFirstSetActive = true;
    if (!page->CreateFromTemplate(*t, m_hWnd, true)) return false;
    // Pages come first in the tab order, before the tabs and the buttons.
    auto& children = m_hWnd->children;
    children.erase(std::remove(children.begin(), children.end(), page->m_hWnd), children.end());
    children.insert(children.begin(), page->m_hWnd);
    // SWP_NOZORDER keeps the place in the child list that was set just above.
    page->SetWindowPos(nullptr, m_pageRect.left, m_pageRect.top, m_pageRect.Width(), m_pageRect.Height(),
                       SWP_NOZORDER | SWP_NOREDRAW);
  }
  if (CPropertyPage* old = GetPage(m_nActive))
    if (old != page && IsWindow(old->m_hWnd)) old->ShowWindow(SW_HIDE);
  m_nActive = index;
  if (CTabCtrl* tab = GetTabControl()) tab->SetCurSel(index);
  page->ShowWindow(SW_SHOW);
  page->OnSetActive();
  return true;
}

void CPropertySheet::SetTitle(const char* lpszText, UINT nStyle) {
  m_strCaption = lpszText ? lpszText : "";
  if (nStyle & PSH_PROPTITLE) m_strCaption = "Properties for " + m_strCaption;
  if (IsWindow(m_hWnd)) SetWindowText(m_strCaption);
}

CTabCtrl* CPropertySheet::GetTabControl() const {
  return static_cast<CTabCtrl*>(FromHandle(::GetDlgItem(m_hWnd, AFX_IDC_TAB_CONTROL)));
}

// The table follows the order of the PSBTN_ values, so PSBTN_OK, 3, gives IDOK. The command is
// posted, so it takes effect from the message loop after this returns.
BOOL CPropertySheet::PressButton(int nButton) {
  static const UINT ids[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
  if (nButton < 0 || nButton > PSBTN_HELP || !IsWindow(m_hWnd)) return FALSE;
  PostMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(ids[nButton]), BN_CLICKED), 0);
  return TRUE;
}

// A modal sheet only leaves its loop here, handing nEndID to it; a modeless one is destroyed at
// once.
void CPropertySheet::EndDialog(int nEndID) {
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nEndID);
  else DestroyWindow();
}

// Template sizes are in dialog units, a quarter of the base width and an eighth of the base
// height. A 200 by 160 template with base units of 6 by 13 takes 300 by 260 pixels, giving a
// rectangle from 11, 31 to 311, 291.
CRect CPropertySheet::PageRect() const {
  // The largest page, in pixels of its own template font.
  CSize size;
  for (CPropertyPage* page : m_pages)
    if (const DialogTemplate* t = FindDialogTemplate(page->m_nIDTemplate)) {
      CSize units = DialogBaseUnits(t->pointSize, t->face);
      size.cx = std::max<LONG>(size.cx, t->size.cx * units.cx / 4);
      size.cy = std::max<LONG>(size.cy, t->size.cy * units.cy / 8);
    }
  return CRect(kMargin + kTabEdge, kMargin + kTabTop, kMargin + kTabEdge + size.cx, kMargin + kTabTop + size.cy);
}

// Sizes grow outwards from the page area. For a page area ending at 311, 291 the tabs end at 315,
// 295, the buttons start at 302 and the client area is 322 by 332.
BOOL CPropertySheet::CreateSheet(HWND owner, DWORD style, DWORD exStyle) {
  m_pageRect = PageRect();
  CRect tabRect(kMargin, kMargin, m_pageRect.right + kTabEdge, m_pageRect.bottom + kTabEdge);
  int buttonTop = tabRect.bottom + kMargin;
  CRect client(0, 0, tabRect.right + kMargin, buttonTop + kButtonHeight + kMargin);
  // Created invisible and with an empty rectangle, since the frame's edges can only be measured
  // once the window exists.
  HWND h = CreateWindowState(WindowKind::Dialog, "#32770", m_strCaption, style & ~WS_VISIBLE,
                             exStyle | WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME, CRect(), owner, 0);
  // Object and window must be linked before WM_INITDIALOG is sent, as its handler creates the
  // first page as a child of m_hWnd.
  h->object = this;
  m_hWnd = h;
  h->baseUnits = DialogBaseUnits(8, "MS Sans Serif");
  h->font = TemplateFont(8, "MS Sans Serif");
  CRect nc = NonClientEdges(h);
  h->rect = CRect(0, 0, client.right + nc.left + nc.right, client.bottom + nc.top + nc.bottom);
  HWND tab = CreateWindowState(WindowKind::Tab, "SysTabControl32", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, tabRect,
                               h, AFX_IDC_TAB_CONTROL);
  for (size_t i = 0; i < m_pages.size(); ++i)
    static_cast<CTabCtrl*>(FromHandle(tab))->InsertItem(static_cast<int>(i), m_pages[i]->GetCaption());
  struct Button { UINT id; const char* text; DWORD style; bool shown; };
  const Button buttons[] = {
      {IDOK, "OK", BS_DEFPUSHBUTTON, true},
      {IDCANCEL, "Cancel", BS_PUSHBUTTON, true},
      {ID_APPLY_NOW, "&Apply", BS_PUSHBUTTON | WS_DISABLED, !(m_psh.dwFlags & PSH_NOAPPLYNOW)},
      {IDHELP, "Help", BS_PUSHBUTTON, (m_psh.dwFlags & PSH_HASHELP) != 0},
  };
  int shown = 0;
  for (const Button& b : buttons) shown += b.shown;
  // The shown buttons end flush with the right edge of the tabs. With a client width of 322 and
  // three buttons the first starts at 322 - 7 - 225 - 12 = 78 and the last ends at 315.
  int left = client.right - kMargin - shown * kButtonWidth - (shown - 1) * kButtonGap;
  for (const Button& b : buttons) {
    CRect r(left, buttonTop, left + kButtonWidth, buttonTop + kButtonHeight);
    // Buttons that aren't shown are still created, so lookups by ID find them, but they take up no
    // room in the row.
    CreateWindowState(WindowKind::Button, "Button", b.text, WS_CHILD | WS_TABSTOP | b.style | (b.shown ? WS_VISIBLE : 0),
                      0, r, h, b.id);
    if (b.shown) left += kButtonWidth + kButtonGap;
  }
  SendMessageToDescendants(WM_SETFONT, reinterpret_cast<WPARAM>(h->font), FALSE, FALSE);
  CRect before = h->rect;
  LRESULT focusDefault = SendMessage(WM_INITDIALOG);
  // The handler may have closed the sheet.
  if (!IsWindow(h)) return FALSE;
  // Centred only if the handler left the rectangle as it was, so a derived sheet can choose its
  // own position.
  if (!(style & WS_CHILD) && h->rect == before) CenterWindow();
  if (focusDefault)
    if (HWND first = NextTabStop(h, nullptr, false)) FocusControl(first);
  return TRUE;
}

LRESULT CPropertySheet::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CPropertySheet::OnInitDialog() {
  // A start page past the end becomes the last one; without pages this is -1 and nothing is shown.
  int start = std::min(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
  if (start >= 0) ShowPage(start);
  return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK;
  return RunModalWindow(*this, m_pParentWnd, [&](HWND owner) { return CreateSheet(owner, style, 0); });
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle) {
  if (dwStyle == static_cast<DWORD>(-1)) dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : GetActiveWindowHandle();
  // A child sheet sits directly in the given window, while a popup is owned by that window's
  // top-level one.
  if (!CreateSheet((dwStyle & WS_CHILD) ? owner : TopLevelOf(owner), dwStyle, dwExStyle)) return FALSE;
  if (dwStyle & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

// Ctrl+Tab and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp
// to the one before, round the end, as a click on its tab would.
BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg) {
  UINT vk = static_cast<UINT>(pMsg->wParam);
  if (pMsg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && (vk == VK_TAB || vk == VK_NEXT || vk == VK_PRIOR)) {
    TurnPage(vk == VK_PRIOR || (vk == VK_TAB && GetKeyState(VK_SHIFT) < 0) ? -1 : 1);
    return TRUE;
  }
  return IsDialogMessage(m_hWnd, pMsg);
}

// Adding the count before the remainder keeps the index from going negative: from page 0 of 3, a
// step of -1 gives 2.
void CPropertySheet::TurnPage(int step) {
  int count = GetPageCount();
  if (count < 2) return;
  CPropertyPage* old = GetPage(m_nActive);
  HWND focus = GetFocusWindow();
  bool inPage = false;
  // Looks up the parent chain before the turn, while the old page is still in front. Focus on a
  // tab or button stays where it is.
  for (HWND w = focus; old && IsWindow(w) && !inPage; w = w->parent) inPage = w == old->m_hWnd;
  if (!SetActivePage((m_nActive + step + count) % count)) return;
  // The focus left on the hidden page moves to the first field of the new one.
  CPropertyPage* page = GetPage(m_nActive);
  if (inPage && page != old && IsWindow(page->m_hWnd))
    if (CWnd* first = page->GetNextDlgTabItem(nullptr)) first->SetFocus();
}

// Only the current page is validated here, as the others were asked when they were left. Pages
// never opened have no window and are skipped. If a page refuses, it is brought to the front and
// the sheet stays open, with the pages before it already applied.
bool CPropertySheet::ApplyAll() {
  if (CPropertyPage* current = GetPage(m_nActive))
    if (!current->OnKillActive()) return false;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = m_pages[static_cast<size_t>(i)];
    if (IsWindow(page->m_hWnd) && !page->OnApply()) {
      ShowPage(i);
      return false;
    }
  }
  return true;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The derived sheet's own handlers first.
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      if (ApplyAll()) EndDialog(IDOK);
      return TRUE;
    case IDCANCEL: {
      CPropertyPage* current = GetPage(m_nActive);
      // Only the page in front can stop a cancel, but each page that has been opened is then
      // reset.
      if (current && !current->OnQueryCancel()) return TRUE;
      for (CPropertyPage* page : m_pages)
        if (IsWindow(page->m_hWnd)) page->OnReset();
      EndDialog(IDCANCEL);
      return TRUE;
    }
    case ID_APPLY_NOW:
      if (ApplyAll()) ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), FALSE);
      return TRUE;
    case IDHELP:
      if (CPropertyPage* current = GetPage(m_nActive)) current->SendMessage(WM_COMMAND, ID_HELP);
      return TRUE;
  }
  return FALSE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (CWnd::OnNotify(wParam, lParam, pResult)) return TRUE;
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr || hdr->idFrom != AFX_IDC_TAB_CONTROL) return FALSE;
  if (hdr->code == TCN_SELCHANGING) {
    CPropertyPage* current = GetPage(m_nActive);
    *pResult = current && !current->OnKillActive();  // nonzero keeps the page
    return TRUE;
  }
  if (hdr->code == TCN_SELCHANGE) {
    // ShowPage rather than SetActivePage, because the old page already agreed during
    // TCN_SELCHANGING and would otherwise be validated twice.
    ShowPage(GetTabControl()->GetCurSel());
    return TRUE;
  }
  return FALSE;
}
