/*
 * Shows from one to twelve months in a grid and resizes itself when another number is picked from
 * the list. The kLayouts table feeds both the list entries and the grid. OnInitDialog fills the
 * list, selects the caller's number and calls OnSelectCount, which does the sizing and placing.
 * OnCancel writes the choice back through the caller's pointer, which must stay valid as long as
 * the dialog does.
 */
#include "library/foundation/calendar_months_dlg.h"

#include <algorithm>

#include "library/foundation/calendar_dlg.h"

namespace {

struct Layout {
  int months, columns, rows;
};
// Columns times rows must equal months: 6 is 3 across and 2 down. The first row is also the
// fallback for a number not found here.
const Layout kLayouts[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 2, 2}, {6, 3, 2}, {9, 3, 3}, {12, 4, 3}};

// Around the calendar: the list above it, the frame and the caption.
constexpr int kExtraWidth = 11, kExtraHeight = 49;

}  // namespace

BEGIN_MESSAGE_MAP(CCalendarDlg, CDialog)
  ON_CBN_SELCHANGE(CCalendarDlg::IDC_COUNT, OnSelectCount)
END_MESSAGE_MAP()

CCalendarDlg::CCalendarDlg(int* months, CWnd* parent) : CDialog(IDD, parent), m_Months(months) {}

void CCalendarDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COUNT, m_Count);
  DDX_Control(pDX, IDC_MONTHS, m_Calendar);
}

BOOL CCalendarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ColourCalendar(m_Calendar);
  for (const Layout& layout : kLayouts) {
    CString text;
    text.Format("%d", layout.months);
    // The number travels as item data at the index AddString returns, so it stays right even if
    // the list sorts its texts, where "12" comes before "2".
    m_Count.SetItemData(m_Count.AddString(text), static_cast<DWORD_PTR>(layout.months));
  }
  for (int i = 0; i < m_Count.GetCount(); ++i)
    if (m_Months && static_cast<int>(m_Count.GetItemData(i)) == *m_Months) m_Count.SetCurSel(i);
  // Setting the selection from code sends no CBN_SELCHANGE, so the first layout has to be asked
  // for here. With nothing selected it shows one month.
  OnSelectCount();
  return TRUE;
}

// The calendar grows to the months chosen; the window follows and stays
// centred, never above the top of the window it belongs to.
void CCalendarDlg::OnSelectCount() {
  int chosen = m_Count.GetCurSel() >= 0 ? static_cast<int>(m_Count.GetItemData(m_Count.GetCurSel())) : 1;
  const Layout* layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                      [chosen](const Layout& l) { return l.months == chosen; });
  if (layout == std::end(kLayouts)) layout = kLayouts;
  CRect month, placed;
  m_Calendar.GetMinReqRect(&month);
  m_Calendar.GetWindowRect(&placed);
  ScreenToClient(&placed);
  m_Calendar.MoveWindow(placed.left, placed.top, month.Width() * layout->columns, month.Height() * layout->rows);
  // If one month needs 180 by 160, six months make a calendar of 540 by 320 and a window of 551 by
  // 369.
  SetWindowPos(nullptr, 0, 0, month.Width() * layout->columns + kExtraWidth,
               month.Height() * layout->rows + kExtraHeight, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow();
  CWnd* owner = GetOwner();
  if (owner) {
    CRect mine, theirs;
    GetWindowRect(&mine);
    owner->GetWindowRect(&theirs);
    // Checked after CenterWindow, which can push a tall window's caption above its owner's top.
    if (mine.top < theirs.top) SetWindowPos(nullptr, mine.left, theirs.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
}

void CCalendarDlg::OnCancel() {
  // Without a selection the caller's number is left as it was.
  if (m_Months && m_Count.GetCurSel() >= 0) *m_Months = static_cast<int>(m_Count.GetItemData(m_Count.GetCurSel()));
  CDialog::OnCancel();
}
