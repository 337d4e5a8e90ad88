// "Council Recharter": the charter data of an annual recharter (unit,
// expiry dates, term, meetings, the unit's flags and the four fees); its
// "Next >>" stores them and goes on to the member selection.
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CRecharterDlg : public CDialog {
 public:
  enum { IDD = 242 };
  static constexpr UINT IDC_UNIT_LEVEL = 1940, IDC_MEETING_DAY = 2060, IDC_MEETING_FREQUENCY = 2062,
                        IDC_REPORT_BY = 2425, IDC_UNIT_NUMBER = 3301, IDC_TERM = 3303, IDC_MEETING_TIME = 2066,
                        IDC_LEADER_TRAINED = 1937, IDC_QUALITY_UNIT = 2383, IDC_FULL_BOYS_LIFE = 1214,
                        IDC_BULK_DELIVERY = 1227, IDC_PRINT_TRANSMITTAL = 3252, IDC_HOME_ADDRESS = 1019,
                        IDC_MAILING_ADDRESS = 2392, IDC_FEE_REGISTRATION = 1682, IDC_FEE_TRANSFER = 3251,
                        IDC_FEE_BOYS_LIFE = 1215, IDC_FEE_UNIT = 1279, IDC_OLD_EXPIRE = 2148,
                        IDC_NEW_EXPIRE = 2100, IDC_START_NEW = 3436, IDC_HELP_TOPIC = 16000;

  explicit CRecharterDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnStartNewCharter();
  afx_msg void OnFieldChanged();
  afx_msg void OnUnitLevelChanged();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillCombos();
  void LoadRecharterFields();
  bool ValidateRecharter();
  void StoreRecharterFields();
  CComboBox& Combo(UINT id);
  CEdit& Edit(UINT id);

  int m_unitLevel = 0;
  CString m_unitNumber, m_term, m_meetingTime;
  BOOL m_leaderTrained = FALSE, m_qualityUnit = FALSE, m_fullBoysLife = FALSE, m_bulkDelivery = FALSE,
       m_printTransmittal = FALSE;
  int m_addressChoice = 0;
  CEditBox m_feeBoxes[4];
  int m_fees[4] = {};
  CDate8 m_oldExpireCtrl, m_newExpireCtrl;
  CString m_oldExpire, m_newExpire;
  bool m_changed = false;
  // Filling the controls is no change of the user's.
  bool m_loading = false;
};
