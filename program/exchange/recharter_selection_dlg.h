// "Recharter Selection": the charter code (Paid, Transfer, Multiple,
// Non-Registering) of each scout and each adult position and the members'
// Boys' Life for this charter, kept in RecharterInfo as they are chosen. OK
// checks the adults' positions and writes the council's file; "<< Back"
// ends with IDCANCEL and leaves the choices in memory.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"

class CRecharterSelectionDlg : public CDialog {
 public:
  enum { IDD = 244 };
  static constexpr UINT IDC_MEMBERS = 1962, IDC_DISPLAY = 1508, IDC_SCOUTS = 1970, IDC_ADULTS = 1972,
                        IDC_NAME_HEADING = 3042, IDC_SECOND_HEADING = 2904, IDC_TOTALS = 3044,
                        IDC_PAID_COUNT = 3074, IDC_TRANSFER_COUNT = 3131, IDC_MULTIPLE_COUNT = 3065,
                        IDC_NON_REG_COUNT = 3068, IDC_NON_REG_LABEL = 3069, IDC_BOYS_LIFE_COUNT = 2924,
                        IDC_REGISTRATION = 3092, IDC_REGISTRATION_LABEL = 3093, IDC_BOYS_LIFE_AMOUNT = 2925,
                        IDC_BOYS_LIFE_LABEL = 2926, IDC_AMOUNTS_LINE = 2979, IDC_PAID = 2164, IDC_TRANSFER = 3251,
                        IDC_MULTIPLE = 2096, IDC_NON_REGISTERING = 2110, IDC_CLEAR = 1291, IDC_BOYS_LIFE = 1214,
                        IDC_HELP_TOPIC = 16000;

  // mode 0 an annual recharter, 1 an additional enrollment.
  CRecharterSelectionDlg(int mode, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  afx_msg void OnMemberKindChanged();
  afx_msg void OnDisplayChanged();
  afx_msg void OnPaid();
  afx_msg void OnTransfer();
  afx_msg void OnMultiple();
  afx_msg void OnNonRegistering();
  afx_msg void OnClearCharterCode();
  afx_msg void OnBoysLife();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillMemberList();
  // The list again, scrolled as it was.
  void RefillMemberList();
  void CountScouts();
  void CountAdults();
  void SetCharterCode(int code);
  bool ListHasEntry(const CListBox& list, const CString& text, int adultRecord) const;
  // Step through the adults' chosen positions; false when a message stopped OK.
  bool AdultsChartered();
  CListBox& Members();
  std::vector<int> SelectedEntries();

  int m_mode;
  int m_memberKind = 0;  // 0 scouts, 1 adults
  CEditBox m_registrationBox, m_boysLifeBox;
  int m_registration = 0, m_boysLifeAmount = 0;
  int m_scoutsPaid = 0, m_scoutsTransfer = 0, m_scoutsMultiple = 0, m_scoutsBoysLife = 0;
  int m_adultsPaid = 0, m_adultsNonRegistering = 0, m_adultsTransfer = 0, m_adultsMultiple = 0,
      m_adultsBoysLife = 0;
  CToolTipCtrl m_toolTip;
  bool m_askNonRegistering = true;
};
