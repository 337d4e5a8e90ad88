// The modeless window that tells which page of a report is printing.
#pragma once
#include "platform/afxwin.h"

class CPrintProgress : public CDialog {
public:
  enum { IDD = 16114 };
  static constexpr UINT IDC_REPORT_NAME = 16117, IDC_PROGRESS = 16013;

  explicit CPrintProgress(CWnd* parent = nullptr);

  void SetProgress(const CString& text);
  void Close();

protected:
  BOOL OnInitDialog() override;
};
