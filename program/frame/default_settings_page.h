// The Preferences sheet's first page: the program's general options of this
// computer (preferences record) and the unit's location and phone
// conventions (unit record, which only the database administrator changes).
#pragma once
#include "library/foundation/edit_box.h"
#include "program/frame/preferences_page.h"

class CDefaultSettings : public CPreferencesPage {
  DECLARE_DYNCREATE(CDefaultSettings)
 public:
  enum { IDD = 125 };
  CDefaultSettings();

  bool SaveSettings() override;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnUSFormat();
  afx_msg void OnReactivateMessages();
  afx_msg void OnChange(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  void FillPhoneTypes();
  void LoadSettings();
  bool ValidateSettings();

  CString m_City, m_State, m_AreaCode;
  CString m_Zip;
  CEditBox m_ZipBox{CEditBox::kZip};
  BOOL m_IncludeAreaCode = FALSE, m_USFormat = FALSE;
  BOOL m_ShowTips = FALSE, m_LargeToolbar = FALSE, m_Highlight = FALSE, m_OmitCompletedBadges = FALSE,
       m_PromptForCounselor = FALSE, m_PromptBackupOnExit = FALSE, m_SaveReportWindow = FALSE,
       m_FormalName = FALSE, m_PromptForPassword = FALSE, m_IncludeMicOSay = FALSE, m_CheckForUpdates = FALSE,
       m_MonitorLDSGroups = FALSE;
  bool m_bResetMessages = false;
  CToolTipCtrl m_ToolTip;
};
