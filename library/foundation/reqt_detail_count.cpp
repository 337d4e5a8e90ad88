/*
 * Runs the dialog that edits one count per sub-item of a requirement. OnInitDialog attaches the
 * number fields and spins, lets AdjustWindowSize split the sub-items into labels and fit the
 * window, and then loads the caller's counts. From then on OnChange marks edits in the dialog and
 * in the caller's flag. OK and Cancel both end in OnOK, which writes the counts back, and the
 * total too if something changed.
 */
#include "library/foundation/reqt_detail_count.h"

#include <algorithm>

#include "library/foundation/parsers.h"
#include "library/foundation/reqt_details.h"
#include "library/foundation/window_layout.h"

namespace {

// Even 24 rows of 99 sum to 2376, which fits the short total.
constexpr int kMaxCount = 99;
constexpr int kBottomMargin = 6;
constexpr int kLabelSize = 10;

}  // namespace

// The three tables are read by the same row index; the ids follow no fixed spacing, so they cannot
// be computed from the row.
const UINT CReqtDetailCount::kNumberIds[kRows] = {16265, 16266, 16269, 16271, 16273, 16275, 16279, 16281,
                                                  16316, 16318, 16320, 16322, 16324, 16326, 16328, 16330,
                                                  16332, 16334, 16336, 16338, 16340, 16342, 16344, 16346};
const UINT CReqtDetailCount::kSpinIds[kRows] = {16267, 16268, 16270, 16272, 16274, 16276, 16280, 16282,
                                                16317, 16319, 16321, 16323, 16325, 16327, 16329, 16331,
                                                16333, 16335, 16337, 16339, 16341, 16343, 16345, 16347};
const UINT CReqtDetailCount::kLabelIds[kRows] = {16277, 16278, 16283, 16284, 16285, 16286, 16287, 16288,
                                                 16289, 16290, 16291, 16292, 16264, 16294, 16295, 16296,
                                                 16297, 16298, 16299, 16300, 16301, 16302, 16303, 16304};

// The range also covers spin and label ids, but EN_CHANGE comes from edit controls.
BEGIN_MESSAGE_MAP(CReqtDetailCount, CDialog)
  ON_CONTROL_RANGE(EN_CHANGE, 16265, 16346, OnChange)
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

CReqtDetailCount::CReqtDetailCount(CString caption, CString requirement, CString subItems, short* counts,
                                   short* total, bool* changed, CWnd* parent)
    : CDialog(IDD, parent), m_Caption(caption), m_Requirement(requirement), m_SubItems(subItems),
      m_pCounts(counts), m_pTotal(total), m_pChanged(changed) {}

void CReqtDetailCount::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < kRows; ++i) DDX_EditBox(pDX, m_Numbers[i], m_Values[i]);
}

BOOL CReqtDetailCount::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < kRows; ++i) {
    // The fields and spins must be attached before AdjustWindowSize, which moves, shows and hides
    // them through these members.
    m_Numbers[i].SubclassEdit(kNumberIds[i], this, CEditBox::kNumber, 0, kMaxCount, 0, "", "");
    m_Spins[i].SubclassDlgItem(kSpinIds[i], this);
  }
  // Sets m_nItems, which the text and the loading of counts below depend on.
  AdjustWindowSize();
  CenterWindow();
  SetWindowText(m_Caption);
  CString text = m_Requirement;
  if (m_nItems == 0) text.Format("%s   (No subrequirements)", m_Requirement.GetString());
  SetDlgItemText(kText, text);
  // Rows past the last sub-item, or all rows when the caller passed no counts, start at 0.
  for (int i = 0; i < kRows; ++i) m_Values[i] = m_pCounts && i < m_nItems ? m_pCounts[i] : 0;
  UpdateData(FALSE);
  // Filling the fields raises EN_CHANGE as well, so OnChange must ignore changes up to here.
  m_bInitialised = true;
  return TRUE;
}

void CReqtDetailCount::AdjustWindowSize() {
  CWnd* text = GetDlgItem(kText);
  CWnd* frame = GetDlgItem(kFrame);
  CRect textRect;
  text->GetClientRect(&textRect);
  // The extra height the text needs: 52 pixels in a field of 20 gives 32, and a negative value
  // shrinks the field. The rows below move by the same amount.
  int dh = MeasureWrappedText(text, m_Requirement).cy - textRect.Height();
  ResizeControl(frame, 0, dh, false, false);
  ResizeControl(text, 0, dh, false, false);

  char labels[kRows][kLabelSize];
  m_nItems = ParseString(kRows, kLabelSize, m_SubItems, labels, ",", false);
  // Without sub-items the frame stays the last control, and the window ends below it.
  CWnd* last = frame;
  for (int i = 0; i < kRows; ++i) {
    bool shown = i < m_nItems;
    CWnd* label = GetDlgItem(kLabelIds[i]);
    MoveControl(label, 0, dh);
    MoveControl(&m_Numbers[i], 0, dh);
    MoveControl(&m_Spins[i], 0, dh);
    label->SetWindowText(shown ? labels[i] : "");
    if (shown) m_Spins[i].SetRange32(0, kMaxCount);
    for (CWnd* part : {label, static_cast<CWnd*>(&m_Numbers[i]), static_cast<CWnd*>(&m_Spins[i])})
      part->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (shown) last = &m_Numbers[i];
  }
  CRect below, window;
  last->GetWindowRect(&below);
  GetWindowRect(&window);
  // Both rectangles are in screen coordinates: a last field ending at 340 in a window starting at
  // 100 gives a height of 340 + 6 - 100 = 246.
  MoveWindow(window.left, window.top, window.Width(), below.bottom + kBottomMargin - window.top);
}

void CReqtDetailCount::OnChange(UINT) {
  if (!m_bInitialised) return;
  m_bChangedSinceOpen = true;
  // The caller's flag is set at the change itself, not on closing.
  if (m_pChanged) *m_pChanged = true;
}

void CReqtDetailCount::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  // Scrolling a spin counts as a change in its own right.
  OnChange(0);
  CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CReqtDetailCount::OnOK() {
  if (m_pCounts) {
    UpdateData(TRUE);
    int sum = 0;
    for (int i = 0; i < kRows; ++i) {
      // Writes all 24 entries, zeros past the last sub-item, so the caller's array must be that
      // long. Numbers outside 0 to 99 are brought to the nearer limit.
      m_pCounts[i] = static_cast<short>(i < m_nItems ? std::clamp(m_Values[i], 0, kMaxCount) : 0);
      sum += m_pCounts[i];
    }
    // Without a change the caller's total stays as it was, even if it differs from the sum of the
    // counts.
    if (m_bChangedSinceOpen && m_pTotal) *m_pTotal = static_cast<short>(sum);
  }
  EndDialog(IDCANCEL);
}

void CReqtDetailCount::OnCancel() { OnOK(); }
