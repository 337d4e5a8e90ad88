// "Database Management/Passwords": the administrator's own password and those
// of profiles 1 to 10, the areas each may update and the protected fields each
// may see. Nothing reaches the access record before OK; Close reads it again.
// The printed list is the administrator's written record of the passwords.
#pragma once
#include "platform/afxwin.h"
#include "program/records/db_access.h"

class CDatabaseManagementDlg : public CDialog {
 public:
  enum { IDD = 177 };
  static constexpr int kRows = ACCESS_PROFILES, kAreas = 9, kFields = 6;
  // The first of each run of the grid; the template lists the grid row by row.
  static constexpr UINT IDC_NOTE = 3070, IDC_PASSWORD = 3201, IDC_AREA = 3220, IDC_FIELD = 3320,
                        IDC_LINKS_ACTIVE = 3390, IDC_LINKS_DISABLED = 3391, IDC_PRINT = 3392,
                        IDC_ENCRYPTION_PASSWORD = 1607, IDC_HELP_TOPIC = 16000, IDC_AREA_CAPTION = 3400,
                        IDC_MOS_CAPTION = 3409, IDC_FIELD_CAPTION = 3410;
  static constexpr UINT kLastArea = IDC_AREA + kRows * kAreas - 1, kLastField = IDC_FIELD + kRows * kFields - 1;
  // Area columns 5 to 8 (adults, counselors, contacts, scouts) hold the personal data.
  static constexpr int kFirstPersonalArea = ACCESS_ADULTS - 1, kLastPersonalArea = ACCESS_SCOUTS - 1;
  static constexpr int kPasswordChars = 19;
  enum { LINKS_ACTIVE = 0, LINKS_DISABLED = 1 };

  static constexpr UINT PasswordId(int row) { return IDC_PASSWORD + static_cast<UINT>(row); }
  static constexpr UINT AreaId(int row, int area) { return IDC_AREA + static_cast<UINT>(row * kAreas + area); }
  static constexpr UINT FieldId(int row, int field) { return IDC_FIELD + static_cast<UINT>(row * kFields + field); }

  explicit CDatabaseManagementDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnPasswordChange(UINT id);
  afx_msg void OnAreaClicked(UINT id);
  afx_msg void OnFieldClicked(UINT id);
  afx_msg void OnLinksActive();
  afx_msg void OnEncryptionPassword();
  afx_msg void OnPrint();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

  void LoadProfiles();
  void OnPersonalAreaClicked(int row, int area);
  // Trims the passwords and checks the rows in order; false after telling
  // the user, with the focus on the row to mend.
  bool ValidateProfiles();
  // Puts the rows into DBAccess (in memory).
  void SaveProfiles();
  // Builds and shows the printed settings; false when nothing was shown.
  bool PrintProfileSettings();

 private:
  // Shows the members in the controls without counting it as an edit.
  void ShowValues();
  bool Refuse(int row, const char* text);

  CString m_Note;
  CString m_Password[kRows];
  int m_Area[kRows][kAreas] = {};
  int m_Field[kRows][kFields] = {};
  int m_Links = LINKS_DISABLED;
  bool m_bChanged = false;
  bool m_bShowing = false;
  // As they were at opening: the entries (stored form) with their texts, the
  // current data access password and its entry.
  char m_Stored[kRows][sizeof DBAccess.Password[0]] = {};
  CString m_Loaded[kRows];
  char m_CurrentPassword[sizeof DBAccess.Password[0]] = {};
  int m_CurrentEntry = -1;
  CToolTipCtrl m_ToolTip;
  CButton m_OK;
  CEdit m_PasswordEdit[kRows];
  CButton m_AreaBox[kRows][kAreas];
};

// File > Database Management/Passwords once its guard and the administrator
// password have let the user in: the dialog, then the online service logged
// on again for the new rights.
void DatabaseManagement();
