#include "library/reporting/print_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "library/foundation/file_utils.h"
#include "library/foundation/globals.h"
#include "library/foundation/window_layout.h"
#include "library/reporting/report_layouts.h"

IMPLEMENT_DYNAMIC(CZELPrintDialog, CPrintDialog)

bool DuplexPossible() { return Report.DuplexOffered && Report.BackSides; }

CZELPrintDialog::CZELPrintDialog(int pageCount, int currentPage, bool twoPageView, CWnd* parent)
    : CPrintDialog(FALSE, PD_ALLPAGES | PD_COLLATE | PD_HIDEPRINTTOFILE, parent),
      m_firstPage(currentPage),
      m_lastPage(twoPageView && currentPage < pageCount ? currentPage + 1 : currentPage),
      m_duplex(DuplexPossible()),
      m_color(Report.PrintColors) {
  m_pd.hDevMode = nullptr;
  m_pd.nCopies = 1;
  m_pd.nMinPage = 1;
  m_pd.nMaxPage = static_cast<WORD>(pageCount);
  m_pd.nFromPage = 1;
  m_pd.nToPage = static_cast<WORD>(pageCount);
  m_printFolder = WorkingDir;
}

BOOL CZELPrintDialog::OnInitDialog() {
  CPrintDialog::OnInitDialog();
  CWnd* selection = GetDlgItem(IDC_PRINT_SELECTION);
  CString text;
  if (m_firstPage == m_lastPage)
    text.Format("Current Page  (page %d)", m_firstPage);
  else
    text.Format("Current Pages  (pages %d - %d)", m_firstPage, m_lastPage);
  selection->SetWindowText(text);
  CRect box;
  selection->GetWindowRect(&box);
  ScreenToClient(&box);
  box.right += 85;
  selection->MoveWindow(&box);

  CWnd* collate = GetDlgItem(IDC_PRINT_COLLATE);
  static_cast<CButton*>(collate)->SetCheck(BST_CHECKED);
  collate->ShowWindow(SW_HIDE);
  m_copiesEdit = GetDlgItem(IDC_PRINT_COPIES);
  m_copiesEdit->SetWindowText("1");

  box.OffsetRect(0, 35);
  box.right += 15;
  const DWORD style = WS_CHILD | WS_TABSTOP | BS_AUTOCHECKBOX;
  m_colorBox.Create("Color printing", style, box, this, IDC_COLOR_PRINTING);
  m_colorBox.SetCheck(m_color ? BST_CHECKED : BST_UNCHECKED);
  bool shown = false;
  for (COLORREF colour : Report.FontColor)
    if (colour != 0) shown = true;
  if (shown) {
    m_colorBox.ShowWindow(SW_SHOW);
    box.OffsetRect(0, 20);
  }
  m_duplexBox.Create(Report.TwoPassDuplex ? "Duplex Printing (Non-duplex printer)" : "Duplex Printing", style, box,
                     this, IDC_DUPLEX_PRINTING);
  m_duplexBox.SetCheck(m_duplex ? BST_CHECKED : BST_UNCHECKED);
  if (DuplexPossible()) {
    m_duplexBox.ShowWindow(SW_SHOW);
    shown = true;
  }
  // The boxes made here take the look of the dialog's own controls.
  if (shown) SetNewFont(this, 400, "", 0, false);
  return TRUE;
}

void CZELPrintDialog::OnOK() {
  m_color = m_colorBox.GetCheck() == BST_CHECKED;
  m_duplex = m_duplexBox.GetCheck() == BST_CHECKED;
  CString copies;
  m_copiesEdit->GetWindowText(copies);
  m_copies = std::max(1, std::atoi(copies));
  // The program makes the copies itself; the printer makes one of each page.
  m_copiesEdit->SetWindowText("1");
  // Still the range set up above: a report of one page has no back side.
  if (m_pd.nFromPage == m_pd.nToPage) m_duplex = FALSE;
  CPrintDialog::OnOK();
  // A page range the dialog refused leaves it open with the user's copies.
  if (ContinueModal()) m_copiesEdit->SetWindowText(copies);
  // The folder of a printed file is where the next file dialog opens.
  else if (PrintToFile()) WorkingDir = GetFolderName(GetPrintFile());
}
