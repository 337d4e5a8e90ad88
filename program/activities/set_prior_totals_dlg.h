// "Set Prior Totals": what members earned before the unit recorded its
// activities, per activity category, and each scout's cabin-camping nights.
// Apply changes the totals in memory; OK writes them, Cancel rereads them.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"

class CSetPriorTotalsDlg : public CDialog {
 public:
  enum { IDD = 145 };
  explicit CSetPriorTotalsDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnSelectionChanged();
  afx_msg void OnApply();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillCategories();
  void FillMembers();
  int SelectedCategory();
  // The prior value the dialog shows for the member in the category.
  int& Prior(int slot, int category);
  CListBox& Categories();
  CListBox& Members();

  int m_kind = 0;     // 0 scouts, 1 adults
  int m_nights = -1;  // Camping of scouts: 0 total nights, 1 cabin camping; -1 otherwise
  CString m_amount;  // as shown: an empty box is refused, not taken as 0
  CEditBox m_amountBox;
  bool m_changed = false;
};

// The menu command's road to the dialog, without a parent.
void SetPriorTotals();
