// "Quorvane Sembrix": the online service's FTP account and contact data, how
// start-up and exit treat the shared copy, and the shared copy's management
// (put it on the service, release a lock left behind, remove it, see who
// used it). Changes the preferences in memory as its buttons run; OK writes
// them.
#pragma once
#include "library/foundation/edit_box.h"
#include "library/foundation/static_link.h"
#include "platform/afxwin.h"

class CSembrix;

class CSembrixSettingsDlg : public CDialog {
 public:
  enum { IDD = 184 };
  static constexpr int IDC_ACTIVATE = 1000, IDC_SERVER = 2618, IDC_PORT = 2327, IDC_USER = 3317,
                       IDC_PASSWORD = 2202, IDC_PATH = 1975, IDC_PASSIVE = 2201, IDC_NAME = 2097,
                       IDC_EMAIL = 1579, IDC_PHONE = 2280, IDC_ALWAYS_DOWNLOAD = 2383, IDC_PROMPT_DOWNLOAD = 2384,
                       IDC_NO_READ_ONLY_PROMPT = 2379, IDC_READ_ONLY_PROMPT = 2380, IDC_ALWAYS_UPLOAD = 2381,
                       IDC_PROMPT_UPLOAD = 2382, IDC_DOWNLOAD_PHOTOS_ALWAYS = 1535, IDC_DOWNLOAD_PHOTOS_PROMPT = 1536,
                       IDC_DOWNLOAD_PHOTOS_NEVER = 1537, IDC_UPLOAD_PHOTOS_ALWAYS = 3309,
                       IDC_UPLOAD_PHOTOS_PROMPT = 3310, IDC_UPLOAD_PHOTOS_NEVER = 3311, IDC_INITIALIZE = 1803,
                       IDC_UNLOCK = 3306, IDC_DELETE = 1497, IDC_VIEW_LOG = 3351, IDC_PRINT = 3487,
                       IDC_GUIDE_LINK = 3483, IDC_TROUBLESHOOTING_LINK = 3485, IDC_ENCRYPTION_PASSWORD = 1607,
                       IDC_ACCESS_PASSWORD = 1608;

  explicit CSembrixSettingsDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnActivate();
  afx_msg void OnAlwaysPhotos();
  afx_msg void OnChanged();
  afx_msg void OnServerKillFocus();
  afx_msg void OnPrintSettings();
  afx_msg void OnViewLog();
  afx_msg void OnDeleteDatabase();
  afx_msg void OnInitializeDatabase();
  afx_msg void OnUnlockDatabase();
  afx_msg void OnEncryptionPassword();
  afx_msg void OnAccessPassword();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

  bool ValidateSettings();
  void StoreSettings();
  void UpdateControls();
  CString GetPrintablePassword();

 private:
  // The contact data rewritten in the lock record this leader holds.
  bool UpdateContact();
  // The shared copy downloaded for a new activation; false keeps the dialog.
  bool Activate();
  bool Deactivate(int wasActive);
  // Uploads the work since the download and releases the lock as the exit
  // does; false keeps the dialog open, still active.
  bool UploadBeforeDeactivating(int wasActive);
  bool BuildSettingsReport();

  int m_Active = 0, m_Port = 0, m_Passive = 0;
  CString m_Server, m_User, m_Password, m_Path, m_Name, m_Email, m_Phone;
  int m_DownloadPrompt = 0, m_ReadOnlyPrompt = 0, m_ExitMode = 0, m_DownloadPhotos = 0, m_UploadPhotos = 0;
  int m_DistrictUpload = 0;
  bool m_bChanged = false;
  // The work went up from this dialog but the lock could not be given back:
  // another OK gives it back without asking about an upload again.
  bool m_UploadedUnreleased = false;
  CString m_LastServer;
  CEditBox m_PortBox;
  CStaticLink m_GuideLink, m_TroubleshootingLink;
};

// The shared copy's files of one edition (prefix "QV4", "QV05"), with their
// ".new" and ".old" copies, the lock record and a replacement's lists.
void RemoveSembrixFiles(CSembrix& sembrix, CString prefix);
// What earlier editions left in the unit's folder.
void RemoveOldSembrixFiles(CSembrix& sembrix);

// The server and web data path as the settings keep them.
CString SembrixServerSetting(CString server);
CString SembrixPathSetting(CString server, CString path);
bool IsSembrixServiceHost(const CString& server);

// File > Quorvane Sembrix...
void SembrixSettings();

// What the dialog opens of the administration, handed in by the main
// window's ConnectProgramParts: the passwords and profiles of the data.
struct SEMBRIX_SETTINGS_CALLS {
  void (*manageDatabase)(CWnd* parent) = nullptr;
};
SEMBRIX_SETTINGS_CALLS& SembrixSettingsCalls();
