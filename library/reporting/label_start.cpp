/*
 * Lets the user choose the label at which printing starts, by typing its number or clicking it on
 * a picture of the sheet. Both ways meet in m_Position and the edit box. OnPaint stores where the
 * picture lies, and PositionAt uses that to turn a click into a number. OnOK then fills the places
 * before the chosen one with blank labels.
 */
#include "library/reporting/label_start.h"

#include "library/reporting/labels.h"
#include "library/reporting/report_layouts.h"

BEGIN_MESSAGE_MAP(CLabelStart, CDialog)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CLabelStart::CLabelStart(int labelsDown, int labelsAcross, bool awardCards, CWnd* parent)
    : CDialog(IDD, parent), m_Down(labelsDown), m_Across(labelsAcross), m_AwardCards(awardCards) {}

UINT CLabelStart::SheetBitmap(int labelsPerSheet) {
  switch (labelsPerSheet) {
    case 20: return 16043;
    case 32: return 16153;
    case 40: return 16098;
    case 80: return 16041;
    default: return 16042;
  }
}

void CLabelStart::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  if (pDX->m_bSaveAndValidate) m_PositionBox.GetData(m_Position);
  else m_PositionBox.SetData(m_Position);
}

BOOL CLabelStart::OnInitDialog() {
  m_PerSheet = m_Across * m_Down;
  // Must come before the base call, whose data exchange already writes m_Position into this box.
  // The limits keep the number between 1 and the labels on a sheet.
  m_PositionBox.SubclassEdit(IDC_POSITION, this, CEditBox::kNumber, 1, m_PerSheet, 0, "", "");
  CDialog::OnInitDialog();
  // The frame only marks the area; the dialog draws its edge under the
  // picture, which a frame window in front would hide.
  GetDlgItem(IDC_SHEET)->ShowWindow(SW_HIDE);
  return TRUE;
}

void CLabelStart::OnPaint() {
  CPaintDC dc(this);
  CRect frame;
  GetDlgItem(IDC_SHEET)->GetWindowRect(&frame);
  ScreenToClient(&frame);
  dc.DrawEdge(&frame, EDGE_SUNKEN, BF_RECT);
  const CPoint corner(frame.left + (frame.Width() - kSheetWidth) / 2, frame.top + (frame.Height() - kSheetHeight) / 2);
  // Stored before the bitmap is loaded, so clicks are still matched to labels if the picture
  // cannot be drawn.
  m_Sheet = CRect(corner, CSize(kSheetWidth, kSheetHeight));
  CBitmap sheet;
  CDC memory;
  if (!sheet.LoadBitmap(SheetBitmap(m_PerSheet)) || !memory.CreateCompatibleDC(&dc)) return;
  CBitmap* old = memory.SelectObject(&sheet);
  dc.BitBlt(corner.x, corner.y, kSheetWidth, kSheetHeight, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

int CLabelStart::PositionAt(CPoint point) const {
  // Also gives 0 before the first painting, while m_Sheet is empty. PtInRect leaves out the right
  // and bottom edges, so row and column stay below m_Down and m_Across.
  if (!m_Sheet.PtInRect(point) || m_Across <= 0 || m_Down <= 0) return 0;
  const int row = (point.y - m_Sheet.top) * m_Down / kSheetHeight;
  const int column = (point.x - m_Sheet.left) * m_Across / kSheetWidth;
  // Counts from 1, along each row and then down: with 3 across, row 2 and column 1 (both from 0)
  // give 8.
  return row * m_Across + column + 1;
}

void CLabelStart::OnLButtonDown(UINT flags, CPoint point) {
  const int position = PositionAt(point);
  if (position == 0) return CDialog::OnLButtonDown(flags, point);
  m_Position = position;
  m_PositionBox.SetData(m_Position);
}

// The first click of a double click has already chosen the label.
void CLabelStart::OnLButtonDblClk(UINT, CPoint) { OnOK(); }

void CLabelStart::OnOK() {
  // A number that is not accepted leaves the dialog open with nothing printed.
  if (!m_PositionBox.Valid("Starting Position", true)) return;
  UpdateData(TRUE);
  char blank[LABEL_LINES][LABEL_LINE_CHARS] = {};
  // Position 4 prints three blanks, position 1 none.
  for (int i = 1; i < m_Position; ++i) PrintLabel(blank, true, false, m_AwardCards);
  Report.FirstLabel = m_Position;
  EndDialog(IDOK);
}
