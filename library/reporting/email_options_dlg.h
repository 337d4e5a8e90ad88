// "Email Options": whether a set of individual member reports is mailed as
// one message per member or as one message with the whole report.
#pragma once
#include "platform/afxwin.h"

class CEmailOptionsDlg : public CDialog {
public:
  enum { IDD = 16103 };
  static constexpr UINT IDC_SEPARATE = 16105, IDC_SINGLE = 16104;

  explicit CEmailOptionsDlg(CWnd* parent = nullptr);

  // 0 separate messages (the start), 1 a single message; read on OK.
  int m_Choice = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
