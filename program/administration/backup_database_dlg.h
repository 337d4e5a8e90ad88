// "Backup Database": writes the backup set into a folder or, when the folder
// lies on a disc writer, through a per-run folder onto the disc.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CBackupSetSwitch;

class CBackupDatabaseDlg : public CDialog {
public:
  enum { IDD = 192 };
  static constexpr UINT IDC_BROWSE = 1219, IDC_PHOTOS = 2302, IDC_TARGET = 1975, IDC_STATUS = 2992;

  explicit CBackupDatabaseDlg(CWnd* parent = nullptr);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  // The steps into target, switched in as one set; false after "Backup terminated".
  bool WriteSet(CBackupSetSwitch& set, const CString& target);
  bool BackupToFolder(const CString& target);
  void BackupToDisc(const CString& discPath);
  void Terminate(bool switchFailed);
  void Remember();

  CBrowsePicture m_BrowsePicture;
  CAutoComplete m_TargetEdit;
  CString m_Target;
  int m_IncludePhotos = 0;
};
