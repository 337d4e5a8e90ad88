// "Import From Orvella": adds one merit badge counselor per line of the
// counselor program's delimited export, normally in place of every
// counselor the unit has.
#pragma once
#include "platform/afxwin.h"

class CImportOrvellaDlg : public CDialog {
 public:
  enum { IDD = 215 };
  static constexpr UINT IDC_FORMAT = 1500, IDC_REPLACE = 1498, IDC_HELP_TOPIC = 16000;

  explicit CImportOrvellaDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_Format;
  BOOL m_Replace = TRUE;
};

// File > Import > Counselors > From Orvella.
void ImportOrvellaCounselors();
