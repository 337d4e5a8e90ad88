// "Import From MIS System": fills an LDS unit's scouts and families from
// its ward's MIS or MLS membership export, replacing those it had.
#pragma once
#include "platform/afxwin.h"

class CImportMISDlg : public CDialog {
 public:
  enum { IDD = 218 };
  static constexpr UINT IDC_MIS = 3481, IDC_MLS = 2392, IDC_HELP_TOPIC = 16000;

  explicit CImportMISDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  int m_ExportType = 1;  // 0 MIS, 1 MLS
};

// File > Import > From LDS MIS Export File.
void ImportFromMIS();
