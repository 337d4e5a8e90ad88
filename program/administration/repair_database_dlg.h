// "Repair Database": the warnings before the repair of the open data set
// (database_repair.h), and the hidden way to new empty data files.
#pragma once
#include "platform/afxwin.h"

class CRepairDatabaseDlg : public CDialog {
public:
  enum { IDD = 195 };
  static constexpr UINT IDC_NOTE = 3167, IDC_NEW = 2101, IDC_HELP_TOPIC = 16000;

  explicit CRepairDatabaseDlg(CWnd* parent = nullptr);

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnNew();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()
};

// File > Repair Database: the dialog, then the data set opened again,
// however the dialog ended; the program ends when that fails.
void RepairDatabase();
