// "ScoutNET Transfer File": copies a written ScoutNET file from the folder it
// was written in to a folder the user names, or onto a disc in a writer.
// DoModal gives IDOK when the file was copied, IDCANCEL (2) for "<< Back"
// and -1 for "Cancel".
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

// What DoModal gives: the run that wrote the file goes back a step on
// SCOUTNET_TRANSFER_BACK and ends on SCOUTNET_TRANSFER_CANCELLED.
enum ScoutNetTransferResult {
  SCOUTNET_TRANSFERRED = IDOK,
  SCOUTNET_TRANSFER_BACK = IDCANCEL,
  SCOUTNET_TRANSFER_CANCELLED = -1
};

class CScoutNetTransferDlg : public CDialog {
 public:
  enum { IDD = 339 };
  static constexpr UINT IDC_PATH = 1975, IDC_BROWSE = 1219, IDC_BACK = 1175, IDC_CANCEL_RUN = 2388;

  // fileName without a folder, in sourceFolder.
  CScoutNetTransferDlg(CString fileName, CString sourceFolder, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnBack();
  afx_msg void OnCancelRun();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // False, after telling the user, when the dialog stays open.
  bool CopyToFolder();

  CString m_path;
  CString m_fileName;
  CString m_sourceFolder;
  CBrowsePicture m_browse;
  CAutoComplete m_pathEdit;
};
