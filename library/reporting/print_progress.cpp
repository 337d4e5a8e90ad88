/*
 * Puts the product and the report's name into the window when it is made, then swaps one line of
 * text as pages are printed.
 */
#include "library/reporting/print_progress.h"

#include "library/reporting/report_layouts.h"

CPrintProgress::CPrintProgress(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CPrintProgress::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow(m_pParentWnd);
  CString title;
  title.Format("%s Report", Report.ProductName);
  SetWindowText(title);
  SetDlgItemText(IDC_REPORT_NAME, Report.Name);
  return TRUE;
}

void CPrintProgress::SetProgress(const CString& text) {
  SetDlgItemText(IDC_PROGRESS, text);
  // Shown while the pages are made, before any loop turns.
  UpdateWindow();
}

void CPrintProgress::Close() {
  // Without a window there is nothing to do, so a second Close is harmless.
  if (!IsWindow(m_hWnd)) return;
  ShowWindow(SW_HIDE);
  DestroyWindow();
}
