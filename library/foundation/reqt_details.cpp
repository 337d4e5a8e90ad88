/*
 * Shows a requirement's text in a pop-up below a given strip, with a check box for each sub-item.
 * OnInitDialog first has AdjustWindowSize place the window, split the sub-items and fit the size,
 * and then loads the caller's flags into the boxes. Both OK and Cancel write the flags back
 * through OnOK. MeasureWrappedText, which gives the size for the text, also serves the count
 * dialog.
 */
#include "library/foundation/reqt_details.h"

#include <algorithm>

#include "library/foundation/parsers.h"
#include "library/foundation/window_layout.h"
#include "platform/gdi.h"

namespace {

// Space kept under the last shown box (or the frame).
constexpr int kBottomMargin = 6;
constexpr int kBelowStrip = 2;
constexpr int kLabelSize = 10;

}  // namespace

// Wraps at the control's present width and draws nothing. The width returned can be smaller than
// the control's when the text is short, which AdjustWindowSize uses to narrow the pop-up.
CSize MeasureWrappedText(CWnd* control, const CString& text) {
  CRect client;
  control->GetClientRect(&client);
  CClientDC dc(control);
  // A new device context starts with the system font, which would give the wrong size.
  dc.SelectObject(control->GetFont());
  CRect needed(0, 0, client.Width(), 0);
  dc.DrawText(text, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return needed.Size();
}

BEGIN_MESSAGE_MAP(CReqtDetails, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstBox, kFirstBox + kMaxItems - 1, OnChange)
END_MESSAGE_MAP()

CReqtDetails::CReqtDetails(CString caption, CString requirement, RECT strip, CString subItems, bool* flags,
                           bool* changed, CWnd* parent)
    : CDialog(IDD, parent), m_Caption(caption), m_Requirement(requirement), m_Strip(strip), m_SubItems(subItems),
      m_pFlags(flags), m_pChanged(changed) {}

void CReqtDetails::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < kMaxItems; ++i) DDX_Check(pDX, static_cast<int>(kFirstBox) + i, m_Checks[i]);
}

BOOL CReqtDetails::OnInitDialog() {
  CDialog::OnInitDialog();
  AdjustWindowSize();
  SetWindowText(m_Caption);
  SetDlgItemText(kText, m_Requirement);
  // Needs m_nItems from AdjustWindowSize; without caller flags the boxes start unchecked.
  for (int i = 0; i < kMaxItems; ++i) m_Checks[i] = m_pFlags && i < m_nItems && m_pFlags[i] ? BST_CHECKED : BST_UNCHECKED;
  UpdateData(FALSE);
  return TRUE;
}

void CReqtDetails::AdjustWindowSize() {
  CWnd* text = GetDlgItem(kText);
  CWnd* frame = GetDlgItem(kFrame);
  CRect textRect;
  text->GetClientRect(&textRect);
  CSize needed = MeasureWrappedText(text, m_Requirement);
  // Height to add and, below, width to take away: text needing 180 of 300 pixels makes the pop-up
  // 120 narrower.
  int dh = needed.cy - textRect.Height();
  // Without sub-items the pop-up narrows to its text.
  int dw = m_SubItems.IsEmpty() ? textRect.Width() - needed.cx : 0;

  CRect window;
  GetWindowRect(&window);
  int width = window.Width() - dw;
  // Keeps the right edge on the screen: at 1920 pixels wide, a 400-pixel pop-up for a strip at
  // 1700 starts at 1520.
  int left = std::min<int>(m_Strip.left, GetSystemMetrics(SM_CXFULLSCREEN) - width);
  MoveWindow(left, m_Strip.bottom + kBelowStrip, width, window.Height());
  ResizeControl(frame, -dw, dh, false, false);
  ResizeControl(text, -dw, dh, false, false);

  char labels[kMaxItems][kLabelSize];
  m_nItems = ParseString(kMaxItems, kLabelSize, m_SubItems, labels, ",", false);
  CWnd* last = frame;
  for (int i = 0; i < kMaxItems; ++i) {
    CWnd* box = GetDlgItem(kFirstBox + static_cast<UINT>(i));
    MoveControl(box, 0, dh);
    box->SetWindowText(i < m_nItems ? labels[i] : "");
    box->ShowWindow(i < m_nItems ? SW_SHOW : SW_HIDE);
    if (i < m_nItems) last = box;
  }
  CRect below;
  last->GetWindowRect(&below);
  // Read again because the window has moved since; the old rectangle would put it back.
  GetWindowRect(&window);
  MoveWindow(window.left, window.top, window.Width(), below.bottom + kBottomMargin - window.top);
}

void CReqtDetails::OnChange(UINT) {
  // Setting the boxes from code sends no BN_CLICKED, so loading the flags does not count as a
  // change.
  if (m_pChanged) *m_pChanged = true;
}

void CReqtDetails::OnOK() {
  if (m_pFlags) {
    UpdateData(TRUE);
    // Writes kMaxItems entries, false past the last sub-item, so the caller's array must be that
    // long.
    for (int i = 0; i < kMaxItems; ++i) m_pFlags[i] = i < m_nItems && m_Checks[i] == BST_CHECKED;
  }
  // The result is IDCANCEL for OK too, so the caller learns of edits from the changed flag.
  EndDialog(IDCANCEL);
}

// Closing with Escape therefore keeps the edits.
void CReqtDetails::OnCancel() { OnOK(); }
