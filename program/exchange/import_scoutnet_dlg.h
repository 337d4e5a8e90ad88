// "Import From ScoutNET": the unit type that names the roster proposed,
// then the roster and, when the council sent one, its advancement file.
#pragma once
#include "platform/afxwin.h"

class CImportScoutNetDlg : public CDialog {
 public:
  enum { IDD = 220 };
  static constexpr UINT IDC_UNIT_TYPE = 1940, IDC_DESCRIPTION = 3070, IDC_HELP_TOPIC = 16000;

  explicit CImportScoutNetDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // "Continue...": the import; the dialog closes once it ran.
  void OnOK() override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_unitType;
  CString m_description;
};

// File > Import > From ScoutNET.
void ImportFromScoutNet();
