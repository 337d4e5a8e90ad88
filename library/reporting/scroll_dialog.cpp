/*
 * Shows a finished report on screen and handles paging, scrolling, zooming and the commands around
 * it. Keystrokes go to an edit control moved out of sight, which normally holds the focus and
 * calls the viewer's methods. The zoom choice gives a scale; the scale and the size of the display
 * decide the scroll bars and their ranges, kept in hundredths of an inch. A change of zoom, window
 * size or bars therefore has to pass through ResetScrollBars, or the ranges no longer fit the
 * page. Timers delay the first layout, the return of the focus and further line scrolling after a
 * page turn.
 */
#include "library/reporting/scroll_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "library/foundation/messages.h"
#include "library/foundation/window_layout.h"
#include "library/reporting/report_layouts.h"
#include "library/reporting/report_settings.h"
#include "library/reporting/report_units.h"
#include "platform/cursor.h"
#include "platform/files.h"

namespace {

// The four named zoom choices, then the percentages.
struct NamedZoom {
  const char* text;
  int value;
};
// The value is stored as the item data of the zoom box. GetScale takes a positive value as a
// percentage, so a named choice has to be zero or below.
constexpr NamedZoom kNamedZooms[] = {{"Two  Pages", CScrollDialog::kTwoPages},
                                     {"Whole  Page", CScrollDialog::kWholePage},
                                     {"Page  Width", CScrollDialog::kPageWidth},
                                     {"Text  Width", CScrollDialog::kTextWidth}};

// Bitmaps in the order of the members: Close, First, First greyed, Prev,
// Prev greyed, Next, Next greyed, Last, Last greyed, Save, Email, Settings,
// Print, corner box.
enum Picture { kClose, kFirst, kFirstGrey, kPrev, kPrevGrey, kNext, kNextGrey, kLast, kLastGrey, kSave,
               kEmail, kSettings, kPrint, kCorner };
// Indexed by Picture, as m_bitmaps is, so the order must match the enumeration, and the loading
// loop in OnInitDialog must cover the same 14 entries.
constexpr UINT kPictureIds[] = {16033, 16157, 16158, 16036, 16040, 16037, 16039,
                                16159, 16161, 16035, 16101, 16119, 16034, 16038};
constexpr UINT kCornerWithImages = 16155;
constexpr UINT kZoomCursor = 16048;

struct Tip {
  UINT id;
  const char* text;
};
constexpr Tip kTips[] = {
    {CScrollDialog::IDC_CLOSE, "Close Report (Esc)"},
    {CScrollDialog::IDC_FIRST, "First Page (Ctrl+Home)"},
    {CScrollDialog::IDC_PREV, "Previous Page (PgUp)"},
    {CScrollDialog::IDC_NEXT, "Next Page (PgDn)"},
    {CScrollDialog::IDC_LAST, "Last Page (Ctrl+End)"},
    {CScrollDialog::IDC_SAVE, "Save Report To Disk (Ctrl+S)"},
    {CScrollDialog::IDC_EMAIL, "Send Report via Email (Ctrl+E)"},
    {CScrollDialog::IDC_SETTINGS, "Modify page/font settings for this report (Ctrl+T)"},
    {CScrollDialog::IDC_PRINT, "Print Report (Ctrl+P)"},
    {CScrollDialog::IDC_ZOOM, "Zoom to selected scale"},
};

constexpr int kMinWidth = 450, kMinHeight = 250;

HBITMAP LoadPicture(UINT id) {
  // Without LR_SHARED the bitmap belongs to the caller: the viewer keeps it in m_bitmaps and
  // deletes it in its destructor.
  return static_cast<HBITMAP>(LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0,
                                        LR_LOADMAP3DCOLORS | LR_CREATEDIBSECTION));
}


}  // namespace

// ---------------------------------------------------------------------------
// The key trap.

BEGIN_MESSAGE_MAP(CKeyTrap, CEdit)
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

bool CKeyTrap::SubclassEdit(UINT id, CWnd* parent) {
  if (id == 0 || !parent || !parent->IsKindOf(RUNTIME_CLASS(CDialog))) return false;
  if (!SubclassDlgItem(id, parent)) return false;
  // The text is of no use here; it is cleared after each key, and the limit bounds what can pile
  // up in between.
  LimitText(10);
  // Right edge on the client area's left edge: out of sight, still focusable.
  CRect r;
  GetWindowRect(&r);
  parent->ScreenToClient(&r);
  MoveWindow(-r.Width(), r.top, r.Width(), r.Height());
  return true;
}

// The cast relies on the trap being a direct child of a CScrollDialog.
CScrollDialog* CKeyTrap::Viewer() const { return static_cast<CScrollDialog*>(GetParent()); }

void CKeyTrap::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  CScrollDialog* viewer = Viewer();
  if (key == VK_SHIFT) m_shift = true;
  if (key == VK_CONTROL) m_ctrl = true;
  // A Ctrl or Shift pressed while another window had the focus counts too.
  const bool ctrl = m_ctrl || GetKeyState(VK_CONTROL) < 0, shift = m_shift || GetKeyState(VK_SHIFT) < 0;
  switch (key) {
    // Ctrl goes to the end of the report; Shift turns two pages, the second call doing nothing
    // when the first reached the last possible page.
    case VK_PRIOR:
      if (ctrl) viewer->OnFirstPage();
      else {
        viewer->OnPageUp();
        if (shift) viewer->OnPageUp();
      }
      break;
    case VK_NEXT:
      if (ctrl) viewer->OnLastPage();
      else {
        viewer->OnPageDown();
        if (shift) viewer->OnPageDown();
      }
      break;
    case VK_HOME: ctrl ? viewer->OnFirstPage() : viewer->Home(); break;
    case VK_END: ctrl ? viewer->OnLastPage() : viewer->End(); break;
    case VK_LEFT: viewer->LineLeft(); break;
    case VK_RIGHT: viewer->LineRight(); break;
    case VK_UP:
    case VK_DOWN: {
      // The line step is borrowed for one call and put back below. With a normal step of 17 units,
      // Shift moves 34, Ctrl 3 for fine positioning, and both together 6.
      const int normal = viewer->m_vLine;
      if (ctrl) viewer->m_vLine = shift ? 6 : 3;
      else if (shift) viewer->m_vLine = normal * 2;
      key == VK_UP ? viewer->LineUp(false, 0) : viewer->LineDown(false, 0);
      viewer->m_vLine = normal;
      break;
    }
    case VK_ADD:
    case VK_OEM_PLUS: ctrl ? viewer->SetNewScale(CScrollDialog::kTextWidth) : void(viewer->ZoomIn()); break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: ctrl ? viewer->SetNewScale(CScrollDialog::kPageWidth) : void(viewer->ZoomOut()); break;
    case VK_MULTIPLY:
    case '8':
      if (ctrl) viewer->SetNewScale(CScrollDialog::kWholePage);
      break;
    case VK_DIVIDE:
    case VK_OEM_2:
      if (ctrl) viewer->SetNewScale(CScrollDialog::kTwoPages);
      break;
    case 'E':
      if (ctrl) viewer->OnEmail();
      break;
    case 'P':
      if (ctrl) viewer->OnPrint();
      break;
    case 'S':
      if (ctrl) viewer->OnSave();
      break;
    case 'T':
      if (ctrl) viewer->OnSettings();
      break;
    default: break;
  }
  // The command may have closed the viewer.
  if (!IsWindow(m_hWnd)) return;
  // The character of a key arrives after its key-down message, so the box is emptied here and
  // again in OnKeyUp.
  CEdit::OnKeyDown(key, repeat, flags);
  SetWindowText("");
}

void CKeyTrap::OnKeyUp(UINT key, UINT repeat, UINT flags) {
  if (key == VK_SHIFT) m_shift = false;
  // Releasing Ctrl forgets Shift too; if Shift is still held, GetKeyState reports it at the next
  // key.
  if (key == VK_CONTROL) m_ctrl = m_shift = false;
  CEdit::OnKeyUp(key, repeat, flags);
  SetWindowText("");
}

void CKeyTrap::OnSetFocus(CWnd* old) {
  CEdit::OnSetFocus(old);
  // Keys released while another window had the focus sent their key-up there, so remembered states
  // could be stale.
  m_ctrl = m_shift = false;
}

// ---------------------------------------------------------------------------
// The viewer window.

IMPLEMENT_DYNCREATE(CScrollDialog, CDialog)

BEGIN_MESSAGE_MAP(CScrollDialog, CDialog)
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_SIZE()
ON_WM_TIMER()
ON_WM_MOUSEWHEEL()
ON_WM_MOUSEHWHEEL()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONDBLCLK()
ON_WM_SYSCOMMAND()
ON_CBN_SELCHANGE(16056, OnSelchangeScale)
ON_CBN_CLOSEUP(16056, OnCloseupScale)
ON_EN_KILLFOCUS(16058, OnKillfocusDLLKeyTrap)
ON_BN_CLICKED(16052, OnPageUp)
ON_BN_DOUBLECLICKED(16052, OnPageUp)
ON_BN_CLICKED(16053, OnPageDown)
ON_BN_DOUBLECLICKED(16053, OnPageDown)
ON_BN_CLICKED(16154, OnFirstPage)
ON_BN_CLICKED(16156, OnLastPage)
ON_BN_CLICKED(16051, OnClose)
ON_COMMAND(IDOK, OnClose)
ON_COMMAND(IDCANCEL, OnClose)
ON_BN_CLICKED(16120, OnSettings)
ON_COMMAND(16090, OnSaveasScoutNET)
ON_COMMAND(16071, OnZoomIn)
ON_COMMAND(16072, OnZoomOut)
END_MESSAGE_MAP()

CScrollDialog::CScrollDialog(bool settingsAllowed, bool mailAndSettingsDisabled, CWnd* parent)
    : CDialog(IDD, parent), m_settingsAllowed(settingsAllowed), m_mailAndSettingsDisabled(mailAndSettingsDisabled) {}

CScrollDialog::~CScrollDialog() {
  for (HBITMAP& bitmap : m_bitmaps)
    if (bitmap) DeleteObject(bitmap);
  // The zoom cursor is a shared resource cursor: nothing to destroy.
}

void CScrollDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 16156, m_last);
  DDX_Control(pDX, 16154, m_first);
  DDX_Control(pDX, 16120, m_settings);
  DDX_Control(pDX, 16054, m_save);
  DDX_Control(pDX, 16053, m_next);
  DDX_Control(pDX, 16055, m_print);
  DDX_Control(pDX, 16052, m_prev);
  DDX_Control(pDX, 16102, m_email);
  DDX_Control(pDX, 16051, m_close);
  DDX_Control(pDX, 16057, m_corner);
  DDX_Control(pDX, 16056, m_zoom);
  DDX_Control(pDX, 16061, m_display);
  DDX_Control(pDX, 16050, m_vbar);
  DDX_Control(pDX, 16049, m_hbar);
}

BOOL CScrollDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_keyTrap.SubclassEdit(IDC_KEYTRAP, this);

  // The item data is attached through the index that AddString returns, so the choices stay right
  // even if the box sorts its texts.
  for (const NamedZoom& zoom : kNamedZooms)
    m_zoom.SetItemData(m_zoom.AddString(zoom.text), static_cast<DWORD_PTR>(zoom.value));
  for (int percent : m_zoomSteps) {
    CString text;
    text.Format("%d%%", percent);
    m_zoom.SetItemData(m_zoom.AddString(text), static_cast<DWORD_PTR>(percent));
  }

  for (int i = 0; i < 14; ++i)
    m_bitmaps[i] = LoadPicture(i == kCorner && Report.ButtonImages ? kCornerWithImages : kPictureIds[i]);
  m_close.SetBitmap(m_bitmaps[kClose]);
  m_first.SetBitmap(m_bitmaps[kFirst]);
  m_prev.SetBitmap(m_bitmaps[kPrev]);
  m_next.SetBitmap(m_bitmaps[kNext]);
  m_last.SetBitmap(m_bitmaps[kLast]);
  m_save.SetBitmap(m_bitmaps[kSave]);
  m_email.SetBitmap(m_bitmaps[kEmail]);
  m_settings.SetBitmap(m_bitmaps[kSettings]);
  m_print.SetBitmap(m_bitmaps[kPrint]);
  m_corner.SetBitmap(m_bitmaps[kCorner]);

  {
    CClientDC dc(this);
    // Divides in DisplayUnits, so it must not be zero.
    m_dpi = std::max(1, dc.GetDeviceCaps(LOGPIXELSY));
  }
  CRect r;
  GetWindowRect(&r);
  m_windowWidth = r.Width();
  m_windowHeight = r.Height();
  m_vbar.GetWindowRect(&r);
  // The strip the display gives up to a bar. ResetScrollBars uses this one figure for both bars,
  // the horizontal one included.
  m_barRoom = r.Width() + 2;
  m_zoom.GetWindowRect(&r);
  m_zoomWidth = r.Width();

  InitializeDisplay();
  // The first layout waits for the timer, since the window is not visible yet while the dialog is
  // being initialized.
  SetTimer(kLayoutTimer, 1);

  m_toolTip.Create(this);
  for (const Tip& tip : kTips) m_toolTip.AddTool(GetDlgItem(static_cast<int>(tip.id)), tip.text);
  m_toolTip.Activate(TRUE);

  if (m_mailAndSettingsDisabled) {
    m_email.EnableWindow(FALSE);
    m_settings.EnableWindow(FALSE);
  }
  return TRUE;
}

BOOL CScrollDialog::PreTranslateMessage(MSG* pMsg) {
  if (IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(pMsg);
  return CDialog::PreTranslateMessage(pMsg);
}

// The viewer covers the main window unless it has a placement of its own.
void CScrollDialog::InitializeDisplay() {
  CRect before;
  GetWindowRect(&before);
  // A zero length means that no placement has been stored; KeepChoiceAndPlacement sets it.
  if (m_restorePlacement && m_placement.length != 0) {
    SetWindowPlacement(&m_placement);
  } else if (CWnd* main = AfxGetMainWnd(); main && main != this) {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof wp;
    main->GetWindowPlacement(&wp);
    SetWindowPlacement(&wp);
  }
  CRect after;
  GetWindowRect(&after);
  // The controls still stand where the dialog template put them, so they are moved or stretched by
  // the change in window size.
  const int dx = after.Width() - before.Width(), dy = after.Height() - before.Height();
  MoveControl(&m_vbar, dx, 0, false);
  MoveControl(&m_vbar, 0, dy, true);
  MoveControl(&m_hbar, 0, dy, false);
  MoveControl(&m_hbar, dx, 0, true);
  MoveControl(&m_corner, dx, dy, false);
  MoveControl(&m_display, dx, dy, true);
  m_windowWidth = after.Width();
  m_windowHeight = after.Height();
}

// ---------------------------------------------------------------------------
// Scale and scroll bars.

CRect CScrollDialog::DisplayRect() {
  CRect r;
  m_display.GetWindowRect(&r);
  ScreenToClient(&r);
  return r;
}

CSize CScrollDialog::DisplayUnits() {
  const CRect r = DisplayRect();
  // Pixels to hundredths of an inch: 960 pixels at 96 dpi are 1000 units.
  return CSize(r.Width() * 100 / m_dpi, r.Height() * 100 / m_dpi);
}

int CScrollDialog::GetScale() {
  const CSize d = DisplayUnits();
  const int sel = m_zoom.GetCurSel();
  // Stored as well as used: SheetInset reads m_zoomChoice, so GetScale has to run before it. With
  // nothing selected in the box the last choice stays in force.
  if (sel != CB_ERR) m_zoomChoice = static_cast<int>(m_zoom.GetItemData(sel));
  const int v = m_zoomChoice;
  const int pageWidth = std::max(1, GetPageWidth(100, false)), pageHeight = std::max(1, GetPageHeight(100, false));
  if (v > 0) return v;
  int scale;
  // A fitted scale is the display size as a percentage of the page, less a little slack. On a
  // display 800 units wide, a page of 850 gives 94 - 2 = 92 for the page width; printable text of
  // 750 gives 80000 / 755 - 2 = 103 for the text width; two pages side by side give 47 - 2 = 45.
  // On the last page the two-page choice has no right-hand page, so it is scaled as a whole single
  // page.
  if (v == kPageWidth) {
    scale = d.cx * 100 / pageWidth - 2;
  } else if (v == kTextWidth) {
    scale = d.cx * 100 / (GetPageWidth(100, true) + 5) - 2;
  } else if (v == kTwoPages && m_currentPage < m_pageCount) {
    scale = std::min(d.cx * 100 / (2 * pageWidth) - 2, d.cy * 100 / pageHeight - 1);
  } else {
    scale = std::min(d.cx * 100 / pageWidth - 2, d.cy * 100 / pageHeight - 1);
  }
  // A window squeezed to nothing still draws at some size.
  return std::max(1, scale);
}

CSize CScrollDialog::SheetInset(int scale) const {
  // A fitted side pushed in by the margin would lose the sheet's far edge.
  const bool fitsBoth = m_zoomChoice == kWholePage || m_zoomChoice == kTwoPages;
  const bool fitsWidth = fitsBoth || m_zoomChoice == kPageWidth;
  // The inset is the margin less 10 units, at the current scale: a left margin of 50 gives 40 at
  // 100% and 20 at 50%. The page-width choice drops only the sideways inset, the whole-page and
  // two-page choices drop both.
  return CSize(fitsWidth ? 0 : std::max(0, scale * (Report.LeftMargin - 10) / 100),
               fitsBoth ? 0 : std::max(0, scale * (Report.TopMargin - 10) / 100));
}

void CScrollDialog::ResetScrollBars() {
  if (!m_layoutReady) return;
  // A bar taken or given back changes the room a fitted choice scales to,
  // so the bars are decided once more on the display that results.
  for (int pass = 0; pass < 2; ++pass) {
    const CSize d = DisplayUnits();
    const int s = GetScale();
    // A sheet that fits only without its inset sits at the inset and needs
    // the bar to show its far edge.
    const CSize inset = SheetInset(s);
    // The scale serves as the percentage: a page 850 units wide counts as 425 at 50%.
    const bool wantV = d.cy < GetPageHeight(s, false) + 2 * inset.cy;
    const bool wantH = d.cx < GetPageWidth(s, false) + 2 * inset.cx;
    // Reads the bar's own style bit, which does not depend on whether the dialog itself is
    // visible.
    const bool hasV = (m_vbar.GetStyle() & WS_VISIBLE) != 0, hasH = (m_hbar.GetStyle() & WS_VISIBLE) != 0;
    // A bar that appears takes its room from the display and from the other bar, which would
    // otherwise overlap it; one that goes gives the same room back. Its position returns to 0,
    // because a hidden bar could no longer scroll the page back.
    if (wantV != hasV) {
      const int room = wantV ? -m_barRoom : m_barRoom;
      MoveControl(&m_display, room, 0, true);
      MoveControl(&m_hbar, room, 0, true);
      if (!wantV) m_vbar.SetScrollPos(0);
    }
    if (wantH != hasH) {
      const int room = wantH ? -m_barRoom : m_barRoom;
      MoveControl(&m_display, 0, room, true);
      MoveControl(&m_vbar, 0, room, true);
      if (!wantH) m_hbar.SetScrollPos(0);
    }
    m_vbar.ShowWindow(wantV ? SW_SHOW : SW_HIDE);
    m_hbar.ShowWindow(wantH ? SW_SHOW : SW_HIDE);
    m_corner.ShowWindow(wantV && wantH && !IsZoomed() ? SW_SHOW : SW_HIDE);
    // Nothing moved in this pass, so a second one would measure the same display.
    if (wantV == hasV && wantH == hasH) break;
  }

  // Measured afresh, since the last pass may have resized the display and with it a fitted scale.
  const CSize d = DisplayUnits();
  const int s = GetScale();
  const CSize inset = SheetInset(s);
  // Positions are hundredths of an inch, as the page is drawn; the range
  // leaves the sheet's inset on both sides, so that its far edge can be seen.
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  // SIF_POS is left out, so the positions survive a new range as far as they fit into it.
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMax = GetPageHeight(s, false) + 2 * inset.cy;
  info.nPage = static_cast<UINT>(std::max<LONG>(0, d.cy));
  m_vbar.SetScrollInfo(&info);
  info.nMax = GetPageWidth(s, false) + 2 * inset.cx;
  info.nPage = static_cast<UINT>(std::max<LONG>(0, d.cx));
  m_hbar.SetScrollInfo(&info);

  // Font height and spacing are negative, hence the sign: -14 and -3 give 17 units, or 25 at 150%.
  // The minimum of 1 keeps the arrows working at small scales.
  m_vLine = std::max(1, -(Report.Font[BODY_FONT].lfHeight + Report.LineSpacing) * s / 100);
  m_vPage = d.cy;
  m_hLine = std::max(1, CharsToInches(5) * s / 100);
  m_hPage = d.cx;
}

void CScrollDialog::UpdateDisplay(bool erase) {
  const int v = m_vbar.GetScrollPos(), h = m_hbar.GetScrollPos();
  CRect area = DisplayRect();
  if (erase) {
    InvalidateRect(&area, FALSE);
  } else {
    // Only the inside of the display is shifted; its frame would otherwise be dragged along with
    // the page.
    const CSize border = GetBorderSize(&m_display, 1);
    area.DeflateRect(border.cx, border.cy);
    // The shift is the way back from the new position to the old, in pixels: going from 100 to 150
    // at 96 dpi moves the picture up by 48. ScrollWindow invalidates just the uncovered strip, and
    // UpdateWindow paints it at once.
    ScrollWindow(0, (m_lastVPos - v) * m_dpi / 100, &area, &area);
    ScrollWindow((m_lastHPos - h) * m_dpi / 100, 0, &area, &area);
    UpdateWindow();
  }
  // Has to happen in both branches, or the next shift would be measured from a position that is no
  // longer on the screen.
  m_lastVPos = v;
  m_lastHPos = h;
  m_vbar.Invalidate();
  m_hbar.Invalidate();
}

// ---------------------------------------------------------------------------
// Scrolling.

void CScrollDialog::MoveBar(CScrollBar& bar, int delta, bool erase) {
  // The scroll bar clips the sum to its range, so callers may ask for more than is left.
  bar.SetScrollPos(bar.GetScrollPos() + delta);
  UpdateDisplay(erase);
}

void CScrollDialog::PageUp() { MoveBar(m_vbar, -m_vPage, true); }

void CScrollDialog::PageDown() { MoveBar(m_vbar, m_vPage, true); }

void CScrollDialog::PageLeft() { MoveBar(m_hbar, -m_hPage, true); }

void CScrollDialog::PageRight() { MoveBar(m_hbar, m_hPage, true); }

void CScrollDialog::LineLeft() {
  // Without a bar the page has no sideways travel, and the key does nothing.
  if (m_hbar.GetStyle() & WS_VISIBLE) MoveBar(m_hbar, -m_hLine, false);
}

void CScrollDialog::LineRight() {
  if (m_hbar.GetStyle() & WS_VISIBLE) MoveBar(m_hbar, m_hLine, false);
}

void CScrollDialog::Home() {
  m_vbar.SetScrollPos(0);
  UpdateDisplay(true);
}

void CScrollDialog::End() {
  // The scroll limit allows for the page size, so the sheet's end comes to the bottom of the
  // display and not to its top. Like Home, this stays on the current page.
  m_vbar.SetScrollPos(m_vbar.GetScrollLimit());
  UpdateDisplay(true);
}

void CScrollDialog::HoldOffLineTurns(bool wheel) {
  // While this is false LineUp and LineDown return at once, so a held arrow key or a spinning
  // wheel cannot race through the pages. OnTimer sets it again after 100 ms for the wheel or 200
  // ms otherwise.
  m_lineTurnsPages = false;
  SetTimer(kHoldOffTimer, wheel ? 100 : 200);
}

bool CScrollDialog::LineUp(bool wheel, int pass) {
  if (!(m_vbar.GetStyle() & WS_VISIBLE) || !m_lineTurnsPages) return false;
  const int asked = m_vbar.GetScrollPos() - m_vLine;
  m_vbar.SetScrollPos(asked);
  // The bar has already clipped its position to 0, so only the requested value shows that the line
  // went past the top.
  if (asked < 0 && m_currentPage > 1) {
    // Only the first step of a wheel notch may arm or make a page turn; true tells OnMouseWheel to
    // drop the remaining steps.
    if (wheel && pass != 0) {
      UpdateDisplay(false);
      return true;
    }
    // Going back takes two attempts: the first past the top only arms the turn and starts the
    // hold-off, the next one turns the page. OnPageUp leaves the new page at its top, so the bar
    // is then sent to the bottom, where upward reading goes on.
    if (!m_turnArmed) {
      m_turnArmed = true;
      HoldOffLineTurns(wheel);
    } else {
      m_turnArmed = false;
      OnPageUp();
      m_vbar.SetScrollPos(m_vbar.GetScrollLimit());
    }
  }
  UpdateDisplay(false);
  return false;
}

bool CScrollDialog::LineDown(bool wheel, int pass) {
  if (!(m_vbar.GetStyle() & WS_VISIBLE) || !m_lineTurnsPages) return false;
  const int asked = m_vbar.GetScrollPos() + m_vLine;
  m_vbar.SetScrollPos(asked);
  // A position short of the one requested means the bar was clipped at the bottom. From 480 with a
  // step of 17 and a limit of 490, 497 is asked for and 490 reached, so the next page is due.
  if (m_vbar.GetScrollPos() < asked && NextPageExists()) {
    if (wheel && pass != 0) {
      UpdateDisplay(false);
      return true;
    }
    // Turns at the first attempt, unlike LineUp; the hold-off then keeps the following steps from
    // scrolling the new page away from its top.
    OnPageDown();
    HoldOffLineTurns(wheel);
  }
  UpdateDisplay(false);
  return false;
}

void CScrollDialog::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  switch (code) {
    case SB_LINEUP: LineUp(false, 0); break;
    case SB_LINEDOWN: LineDown(false, 0); break;
    case SB_PAGEUP: PageUp(); break;
    case SB_PAGEDOWN: PageDown(); break;
    case SB_TOP: Home(); break;
    case SB_BOTTOM: End(); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_vbar.SetScrollPos(static_cast<int>(pos)); break;
    default: break;
  }
  // Needed for the thumb, which has only set the position. After the other cases it finds the
  // positions unchanged and shifts by zero.
  UpdateDisplay(false);
  CDialog::OnVScroll(code, pos, bar);
}

void CScrollDialog::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  switch (code) {
    case SB_LINELEFT: LineLeft(); break;
    case SB_LINERIGHT: LineRight(); break;
    case SB_PAGELEFT: PageLeft(); break;
    case SB_PAGERIGHT: PageRight(); break;
    case SB_LEFT: m_hbar.SetScrollPos(0); break;
    case SB_RIGHT: m_hbar.SetScrollPos(m_hbar.GetScrollLimit()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: m_hbar.SetScrollPos(static_cast<int>(pos)); break;
    default: break;
  }
  // Draws the thumb and SB_LEFT and SB_RIGHT cases, which have only set the bar's position.
  UpdateDisplay(false);
  CDialog::OnHScroll(code, pos, bar);
}

BOOL CScrollDialog::OnMouseWheel(UINT keys, short delta, CPoint) {
  // With Ctrl held, each message zooms by one step, whatever the size of the delta.
  if (keys & MK_CONTROL) return delta < 0 ? ZoomOut() : ZoomIn();
  const int normal = m_vLine;
  // One message scrolls in three steps, of which the later ones are longer: with a line of 17
  // units, 17 + 34 + 34 = 85, or 17 + 68 + 68 = 153 with a key or mouse button held. The plain
  // first step is the one that may turn the page.
  for (int pass = 0; pass < 3; ++pass) {
    if (pass > 0) m_vLine = normal * (keys ? 4 : 2);
    if (delta < 0 ? LineDown(true, pass) : LineUp(true, pass)) break;
  }
  m_vLine = normal;
  return TRUE;
}

// The sideways wheel (or tilt) moves the page as the arrows of the bar do.
void CScrollDialog::OnMouseHWheel(UINT, short delta, CPoint) {
  if (delta > 0) LineRight();
  else if (delta < 0) LineLeft();
  UpdateDisplay(false);
}

// ---------------------------------------------------------------------------
// Pages.

bool CScrollDialog::RightPageShown() const { return TwoPageView() && m_currentPage < m_pageCount; }

bool CScrollDialog::NextPageExists() const {
  // With two pages showing, the last view starts one page before the end: of 5 pages, page 4
  // already shows 4 and 5. Paging still advances by one page, not by two.
  return TwoPageView() ? m_currentPage + 1 < m_pageCount : m_currentPage < m_pageCount;
}

void CScrollDialog::PageChanged() {
  // m_currentPage must already hold the new page, since the title and the button pictures are made
  // from it. The new page starts at its top, while the sideways position is kept.
  SetButtons();
  m_vbar.SetScrollPos(0);
  UpdateDisplay(true);
}

void CScrollDialog::OnPageUp() {
  if (m_currentPage > 1) {
    --m_currentPage;
    PageChanged();
  }
  // A click on a button takes the focus with it; without this the keyboard commands would stop
  // working. The other page commands end the same way, even when no page was turned.
  m_keyTrap.SetFocus();
}

void CScrollDialog::OnPageDown() {
  if (NextPageExists()) {
    ++m_currentPage;
    PageChanged();
  }
  m_keyTrap.SetFocus();
}

void CScrollDialog::OnFirstPage() {
  if (m_currentPage != 1) {
    m_currentPage = 1;
    PageChanged();
  }
  m_keyTrap.SetFocus();
}

void CScrollDialog::OnLastPage() {
  // Of 5 pages this is 4 in two-page view and 5 otherwise; a report of one page, or of none, stays
  // at 1.
  const int last = TwoPageView() ? std::max(1, m_pageCount - 1) : std::max(1, m_pageCount);
  if (m_currentPage != last) {
    m_currentPage = last;
    PageChanged();
  }
  m_keyTrap.SetFocus();
}

void CScrollDialog::SetButtons() {
  const bool next = NextPageExists(), first = m_currentPage == 1;
  // Only the pictures turn grey: the buttons stay enabled, and the handlers check for themselves
  // whether there is a page to go to.
  m_next.SetBitmap(m_bitmaps[next ? kNext : kNextGrey]);
  m_last.SetBitmap(m_bitmaps[next ? kLast : kLastGrey]);
  m_first.SetBitmap(m_bitmaps[first ? kFirstGrey : kFirst]);
  m_prev.SetBitmap(m_bitmaps[first ? kPrevGrey : kPrev]);
  CString title;
  if (RightPageShown())
    title.Format("%s  (Pages %d-%d of %d)", Report.Name, m_currentPage, m_currentPage + 1, m_pageCount);
  else
    title.Format("%s  (Page %d of %d)", Report.Name, m_currentPage, m_pageCount);
  SetWindowText(title);
}

// ---------------------------------------------------------------------------
// Zoom.

void CScrollDialog::SelectZoom(int value) {
  // Selecting from code sends no CBN_SELCHANGE, so the caller has to redo the layout. A value not
  // in the list leaves nothing selected, and GetScale then goes on with the last stored choice.
  m_zoom.SetCurSel(-1);
  for (int i = 0; i < m_zoom.GetCount(); ++i)
    if (static_cast<int>(m_zoom.GetItemData(i)) == value) m_zoom.SetCurSel(i);
}

void CScrollDialog::OnSelchangeScale() {
  ResetScrollBars();
  // On page 5 of 5 the two-page view would show one page alone, so it steps back to show 4 and 5.
  // GetScale fits two pages only when a page follows, which is why the bars are worked out again.
  if (TwoPageView() && m_currentPage == m_pageCount && m_pageCount > 1) {
    --m_currentPage;
    ResetScrollBars();
  }
  SetButtons();
  UpdateDisplay(true);
  m_keyTrap.SetFocus();
}

void CScrollDialog::OnCloseupScale() { m_keyTrap.SetFocus(); }

bool CScrollDialog::ZoomIn() {
  const int s = GetScale();
  // Finds the smallest step above the scale in use, whatever the order of the list. From a fitted
  // 92%, steps of 75, 100 and 150 lead to 100; above the largest step nothing happens.
  int chosen = 0;
  for (int percent : m_zoomSteps)
    if (percent > s && (chosen == 0 || percent < chosen)) chosen = percent;
  if (chosen == 0) return false;
  ZoomTo(chosen);
  return true;
}

bool CScrollDialog::ZoomOut() {
  const int s = GetScale();
  // The counterpart picks the largest step below the scale, so 0 can stand for none found.
  int chosen = 0;
  for (int percent : m_zoomSteps)
    if (percent < s && percent > chosen) chosen = percent;
  if (chosen == 0) return false;
  ZoomTo(chosen);
  return true;
}

// A zoom step from two-page view shows one page: the title and the page
// buttons follow.
void CScrollDialog::ZoomTo(int percent) {
  // The selection comes first because the layout reads the scale from the zoom box. With the
  // window size unchanged, RepositionControls serves here for its redraw.
  SelectZoom(percent);
  ResetScrollBars();
  RepositionControls();
  SetButtons();
}

void CScrollDialog::SetNewScale(int choice) {
  SelectZoom(choice);
  OnSelchangeScale();
}

bool CScrollDialog::InDisplay(CPoint point) { return DisplayRect().PtInRect(point) != FALSE; }

void CScrollDialog::OnLButtonDown(UINT keys, CPoint point) {
  if (InDisplay(point)) ZoomIn();
  else CDialog::OnLButtonDown(keys, point);
}

void CScrollDialog::OnLButtonDblClk(UINT keys, CPoint point) {
  // The second of two quick clicks arrives as a double-click; handled alike, each click counts as
  // a zoom step.
  if (InDisplay(point)) ZoomIn();
  else CDialog::OnLButtonDblClk(keys, point);
}

void CScrollDialog::OnRButtonDown(UINT keys, CPoint point) {
  if (InDisplay(point)) ZoomOut();
  else CDialog::OnRButtonDown(keys, point);
}

void CScrollDialog::OnRButtonDblClk(UINT keys, CPoint point) {
  if (InDisplay(point)) ZoomOut();
  else CDialog::OnRButtonDblClk(keys, point);
}

BOOL CScrollDialog::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
  CPoint point;
  GetCursorPos(&point);
  ScreenToClient(&point);
  if (hitTest == HTCLIENT && InDisplay(point)) {
    // Loaded at first use. If that fails, the base class sets the usual cursor and the load is
    // tried again next time.
    if (!m_zoomCursor) m_zoomCursor = LoadCursorResource(kZoomCursor);
    if (m_zoomCursor) {
      SetCursor(m_zoomCursor);
      return TRUE;
    }
  }
  return CDialog::OnSetCursor(wnd, hitTest, message);
}

// ---------------------------------------------------------------------------
// Layout.

void CScrollDialog::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  WINDOWPLACEMENT wp = {};
  wp.length = sizeof wp;
  GetWindowPlacement(&wp);
  CRect& r = *reinterpret_cast<CRect*>(&wp.rcNormalPosition);
  // The minimum is applied to the restored rectangle, not to the current one, so minimizing the
  // window does not trigger it. A restored size of 400 × 300 becomes 450 × 300.
  if (r.Width() < kMinWidth || r.Height() < kMinHeight) {
    r.right = r.left + std::max<int>(r.Width(), kMinWidth);
    r.bottom = r.top + std::max<int>(r.Height(), kMinHeight);
    SetWindowPlacement(&wp);
  }
  // The controls follow the window first, because ResetScrollBars decides on the bars from the new
  // size of the display.
  RepositionControls();
  ResetScrollBars();
}

void CScrollDialog::RepositionControls() {
  if (!m_layoutReady) return;
  CRect r;
  GetWindowRect(&r);
  // Only the change since the last recorded size is applied; the new size is recorded right away,
  // so the same change is not added twice.
  const int dx = r.Width() - m_windowWidth, dy = r.Height() - m_windowHeight;
  m_windowWidth = r.Width();
  m_windowHeight = r.Height();
  MoveControl(&m_vbar, dx, 0, false);
  MoveControl(&m_vbar, 0, dy, true);
  MoveControl(&m_hbar, dx, 0, true);
  MoveControl(&m_hbar, 0, dy, false);
  MoveControl(&m_display, dx, dy, true);
  MoveControl(&m_corner, dx, dy, false);
  CRect client;
  GetClientRect(&client);
  RepositionButtons(client.Width());
  UpdateDisplay(true);
}

void CScrollDialog::MoveControl(CWnd* control, int dx, int dy, bool grow) {
  if (dx == 0 && dy == 0) return;
  CRect r;
  control->GetWindowRect(&r);
  ScreenToClient(&r);
  // Growing moves the right and bottom edges and leaves the top left corner in place; otherwise
  // the whole rectangle shifts.
  if (grow) {
    r.right += dx;
    r.bottom += dy;
  } else {
    r.OffsetRect(dx, dy);
  }
  // Keeps the control's visibility: only its rectangle changes.
  control->MoveWindow(&r);
}

void CScrollDialog::RepositionButtons(int windowWidth) {
  const int z = m_zoomWidth;
  // Nine buttons and the zoom box share the width, no button being wider than the box. With a box
  // of 90, a window of 1000 gives buttons of 90. At 600 a tenth is only 60, so the buttons get
  // (600 - 90) / 9 = 56, and the box starts at 504 with 600 - 504 - 10 = 86 left for it.
  int b = windowWidth / 10;
  if (b < z) b = (windowWidth - z) / 9;
  b = std::max(1, std::min(b, z));
  CButton* buttons[] = {&m_close, &m_first, &m_prev, &m_next, &m_last, &m_save, &m_email, &m_settings, &m_print};
  for (int i = 0; i < 9; ++i) MoveButton(buttons[i], b, i * b);
  CRect r;
  m_zoom.GetWindowRect(&r);
  ScreenToClient(&r);
  const int width = std::max(1, std::min(z, windowWidth - 9 * b - 10));
  m_zoom.MoveWindow(9 * b, r.top, width, r.Height());
}

void CScrollDialog::MoveButton(CWnd* button, int width, int left) {
  CRect r;
  button->GetWindowRect(&r);
  ScreenToClient(&r);
  button->MoveWindow(left, r.top, width, r.Height());
}

// ---------------------------------------------------------------------------
// Timers, focus, closing and settings.

void CScrollDialog::OnTimer(UINT_PTR id) {
  switch (id) {
    case kLayoutTimer:
      // The timer is left running, so the layout is tried again at the next tick until the window
      // is visible.
      if (!IsWindowVisible()) return;
      KillTimer(kLayoutTimer);
      ResetScrollBars();
      RepositionControls();
      UpdateDisplay(true);
      SetButtons();
      m_keyTrap.SetFocus();
      break;
    case kFocusTimer:
      KillTimer(kFocusTimer);
      m_keyTrap.SetFocus();
      break;
    case kHoldOffTimer:
      KillTimer(kHoldOffTimer);
      m_lineTurnsPages = true;
      break;
    default: CDialog::OnTimer(id);
  }
}

void CScrollDialog::OnKillfocusDLLKeyTrap() {
  CWnd* focus = GetFocus();
  // The zoom box may keep the focus while a scale is being chosen, and its close-up handler gives
  // it back. From anywhere else the focus returns to the key trap after half a second.
  if (!focus || focus->m_hWnd != m_zoom.m_hWnd) SetTimer(kFocusTimer, 500);
}

void CScrollDialog::OnSysCommand(UINT id, LPARAM param) {
  // Windows uses the low four bits of the command internally, so they are masked off before the
  // comparison. Closing from the title bar thus does the same work as the Close button.
  if ((id & 0xFFF0) == SC_CLOSE) {
    OnClose();
    return;
  }
  CDialog::OnSysCommand(id, param);
}

void CScrollDialog::KeepChoiceAndPlacement() {
  // Has to run before EndDialog, while the zoom box and the window can still be asked.
  const int sel = m_zoom.GetCurSel();
  if (sel != CB_ERR) m_zoomChoice = static_cast<int>(m_zoom.GetItemData(sel));
  // GetWindowPlacement requires the length to be set beforehand; InitializeDisplay also takes it
  // as the sign that a placement is stored.
  m_placement.length = sizeof m_placement;
  GetWindowPlacement(&m_placement);
}

void CScrollDialog::OnClose() {
  KeepChoiceAndPlacement();
  // The file is deleted only if the report was meant for the screen alone; for mail or another
  // output mode it is left in place.
  if (!Report.MailRequested && Report.OutputMode == OUTPUT_SCREEN) CFile::Remove(Report.FilePath);
  EndDialog(IDOK);
}

void CScrollDialog::OnSaveasScoutNET() {
  // Changed before OnClose, which would otherwise delete the report file.
  Report.OutputMode = OUTPUT_SCOUTNET;
  OnClose();
}

void CScrollDialog::OnSettings() {
  if (!m_settingsAllowed) {
    Message("Because of the special nature of this report, settings can only be changed using the File/Preferences "
            "option.",
            "Info");
    return;
  }
  CReportSettings settings(nullptr);
  if (settings.DoModal() == IDOK && settings.m_changed) {
    // The old file no longer matches the new settings, so it is deleted. IDCANCEL lets the caller
    // tell this ending from OnClose, which returns IDOK.
    KeepChoiceAndPlacement();
    CFile::Remove(Report.FilePath);
    EndDialog(IDCANCEL);
    return;
  }
  // Reached when the settings were cancelled or left unchanged: the viewer stays open, takes the
  // keyboard back and repaints.
  m_keyTrap.SetFocus();
  Invalidate();
}
