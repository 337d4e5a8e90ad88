// The wait for the handheld's own sync software.
#pragma once
#include "platform/afxwin.h"

// Waits for the handheld's sync: a Palm user clicks when HotSync is done; a
// Pocket PC's sync program is started and the dialog ends once it has
// removed "SyncInfo.txt".
class CHikoraSyncDlg : public CDialog {
 public:
  enum { IDD = 345 };
  static constexpr int IDC_WAIT_TEXT = 3061, IDC_TRADEMARK = 3017;
  static constexpr UINT_PTR kPollTimer = 1;

  CHikoraSyncDlg(int handheldType, const CString& folder, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  int m_Type;
  CString m_Folder;
};

// The program started from the handheld folder, empty when it is not there.
CString HandheldProgram(const char* name);
