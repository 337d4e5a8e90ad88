// "Promote Grade": moves every scout with a school grade up one grade, as
// leaders do once at the end of the school year.
#pragma once
#include "platform/afxwin.h"

class CPromoteGradeDlg : public CDialog {
 public:
  enum { IDD = 241 };
  explicit CPromoteGradeDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CString m_text;
};

// The menu command's road to the dialog: the command guard, then the dialog.
void PromoteGrade();
