// "Group Credit - Merit Badges": one merit badge for many scouts at once,
// either earned ("Completed": the rules place it in each scout's ranks) or
// in progress ("Partial": the ticked requirements join the scout's partial
// badge). Scouts in manual badge placement are asked about once.
#pragma once
#include <functional>
#include <memory>

#include "library/foundation/check_list_control.h"
#include "program/advancement/group_credit_base.h"

class CGroupCreditMeritBadgeDlg : public CGroupCreditBase {
 public:
  enum { IDD = 154 };
  enum { KIND_COMPLETED = 0, KIND_PARTIAL = 1 };
  explicit CGroupCreditMeritBadgeDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnBadgeChange();
  afx_msg void OnKindChange();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CComboBox& Badges();
  int ChosenBadge();
  void NewCheckList();
  // Scouts skip leaves alone (not written) after listing them; the others
  // are duplicates when the badge is placed already, else credit is tried.
  using SKIP = std::function<bool(const CString& name, CGroupResults& results)>;
  void CreditScouts(int badge, const SKIP& skip, const std::function<bool()>& credit);
  // The "Completed" walk; the badge's date and counselor are asked once.
  void CreditCompleted(int badge, const CString& date);
  void CreditPartial(int badge, const CString& date);

  int m_Kind = KIND_COMPLETED;
  CString m_Remarks;
  std::unique_ptr<CCheckListControl> m_Requirements;
};

// The menu command's road.
void GroupCreditMeritBadges();
