// "Create New Empty Data Files", from the repair: chosen record files of the
// active data, of an archive or of both replaced by empty ones, and the data
// location saved. The caller reads the data files again afterwards.
#pragma once
#include "library/foundation/auto_complete.h"
#include "platform/afxwin.h"
#include "program/shared/browse_picture.h"

constexpr int DATA_FILE_LINES = 32;

class CNewDataFilesDlg : public CDialog {
public:
  enum { IDD = 175 };
  static constexpr UINT IDC_ACTIVE = 1001, IDC_ACTIVE_FOLDER = 1002, IDC_ARCHIVE = 1141, IDC_ARCHIVE_FOLDER = 1143,
                        IDC_ACTIVE_BROWSE = 1224, IDC_ARCHIVE_BROWSE = 1225, IDC_FILES = 1648,
                        IDC_SELECT_FILES = 2609, IDC_PATH = 2215, IDC_DELETE = 1497, IDC_WARNING = 3167;

  explicit CNewDataFilesDlg(CWnd* parent = nullptr);

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnSelectFiles();
  afx_msg void OnActiveBrowse();
  afx_msg void OnArchiveBrowse();
  afx_msg void OnPath();
  afx_msg void OnDelete();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

private:
  bool Validate();
  bool CreateIn(int set, CString& folder, const int (&selected)[DATA_FILE_LINES]);

  CBrowsePicture m_ArchiveBrowse, m_ActiveBrowse;
  CAutoComplete m_ArchiveEdit, m_ActiveEdit;
  CString m_ActiveFolder, m_ArchiveFolder;
  int m_Active = 0, m_Archive = 0;
};

// Creates the chosen lines' files (selected is indexed by line) empty in
// folder; line 0, the preferences, always in the program folder. False when
// the folder cannot be made.
bool CreateSelectedFiles(CString folder, const int (&selected)[DATA_FILE_LINES]);
// Erases the user-defined layout files and the program folder's notes,
// all at once or group by group as the user answers.
void DeleteUserFiles();
