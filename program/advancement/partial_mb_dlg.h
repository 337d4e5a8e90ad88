// "Partial Merit Badges": the merit badges the current scout has started,
// each with its requirement check list, dates and remark. Ends with 10
// ("Completed MBs"), 11 ("Adv Remarks") or 0.
#pragma once
#include <memory>

#include "library/foundation/check_list_control.h"
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CPartialMBDlg : public CDialog {
 public:
  enum { IDD = 158 };
  explicit CPartialMBDlg(CWnd* parent);
  ~CPartialMBDlg() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnAddBadge();
  afx_msg void OnRemoveBadge();
  afx_msg void OnCreditBadge();
  afx_msg void OnModifyRequirements();
  afx_msg void OnSelectBadge();
  afx_msg void OnChangeField();
  afx_msg void OnCompletedBadges();
  afx_msg void OnRemarks();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& Badges();
  CComboBox& NewBadge();
  int SelectedBadge();
  void FillBadges(int selectLine);
  // Selects the badge's line without showing it.
  void SelectBadgeLine(int badge);
  void RefreshButtons();
  // False, with the user told, when a date is invalid: nothing is stored.
  bool StoreShownBadge();
  void ShowSelectedBadge();
  void NewCheckList();

  CButton m_OK;
  std::unique_ptr<CCheckListControl> m_Requirements;
  CDate8 m_StartCtrl, m_ProgressCtrl;
  CString m_Start, m_Progress, m_Remark;
  int m_Shown = 0;  // badge whose data the controls hold, 0 none
  bool m_Changed = false;
  bool m_Filling = false;  // putting a badge into the fields is no edit
  int m_Result = 0;
};
