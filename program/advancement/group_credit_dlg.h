// "Group Credit": one special award or training course, with one date, for
// many adults or scouts at once (the plainest group-credit dialog).
#pragma once
#include "program/advancement/awards_training_dlg.h"
#include "program/advancement/group_credit_base.h"

// The lists of the awards and training dialog, with their definitions.
enum GroupCreditMode {
  GROUP_ADULT_AWARDS = ADULT_AWARDS_MODE,
  GROUP_ADULT_TRAINING = ADULT_TRAINING_MODE,
  GROUP_SCOUT_AWARDS = SCOUT_AWARDS_MODE,
  GROUP_SCOUT_TRAINING = SCOUT_TRAINING_MODE,
};

class CGroupCreditDlg : public CGroupCreditBase {
 public:
  enum { IDD = 152 };
  CGroupCreditDlg(int mode, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnSortByCode();
  afx_msg void OnOtherChange();
  afx_msg void OnItemSelChange();
  afx_msg void OnDefine();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillItems();
  CListBox& Items();
  // The item to credit: the "Other:" text or the chosen row (a course code
  // in adult training); empty after telling the user nothing was chosen.
  CString ChosenItem();
  // The member's record as the mode keeps it: the "has" test matches the
  // item without regard to case and the date exactly; Add is false when the
  // member's list is full.
  bool ReadMember(int slot);
  bool Has(const CString& item, const CString& date) const;
  bool Add(const CString& item, const CString& date);
  bool WriteMember(int slot);

  int m_mode;
  CString m_other;
  BOOL m_sortByCode = FALSE;
};

// The menu commands' road: the dialog in the mode, without a parent.
void GroupCredit(int mode);
