// "Create New Archive": the next free archive folder ("Archive n", n up to
// 100) with an empty archive set, made the current archive.
#pragma once
#include "platform/afxwin.h"

class CCreateArchiveDlg : public CDialog {
public:
  enum { IDD = 174 };
  static constexpr UINT IDC_LABEL = 1141, IDC_HELP_TOPIC = 16000;
  static constexpr int kMaxArchives = 100;

  // createAtOnce makes the archive without waiting for "Create".
  explicit CCreateArchiveDlg(bool createAtOnce, CWnd* parent = nullptr);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

private:
  CString m_Label;
  int m_Number = 0;
  bool m_CreateAtOnce;
};

// The first archive number without a folder; 0 when all 100 are taken.
int FirstFreeArchiveNumber();
// File > Create New Archive.
void CreateNewArchive();
