// "Restore Database": restores a backup set, or a satellite's distributed
// files, from a folder; the whole set goes in and is opened, or nothing
// changes and the dialog stays open for another try.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

class CRestoreDatabaseDlg : public CDialog {
public:
  enum { IDD = 196 };
  static constexpr UINT IDC_BROWSE = 1219, IDC_FOLDER = 1975, IDC_STATUS = 2992, IDC_NOTE = 3070,
                        IDC_REMOVE_EXISTING = 2415, IDC_RESTORE_FILES = 2486;

  explicit CRestoreDatabaseDlg(CWnd* parent = nullptr);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnBrowse();
  afx_msg void OnRestoreFiles();
  afx_msg void OnHelp();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  // The four steps into one run and its commit; false after "Restore terminated".
  bool Restore();

  CButton m_RemoveExistingButton;
  CBrowsePicture m_BrowsePicture;
  CAutoComplete m_FolderEdit;
  CString m_Folder, m_Note;
  int m_RemoveExisting = 1, m_RestoreFiles = 1;
};

// The File menu's command: the dialog, then the home page refreshed when
// the restore changed whether this user is the administrator.
void RestoreDatabase();
