// "Eagle Honor Roll": the unit's list of its Eagle Scouts (names and Eagle
// dates, no link to the scout records), edited in the global EagleHonorRoll.
// OK writes the roll, Cancel without saving reads it back.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CEagleHonorRollDlg : public CDialog {
 public:
  enum { IDD = 186 };
  explicit CEagleHonorRollDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnSortChange();
  afx_msg void OnDblclkList();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  CListBox& List();
  void FillList();
  void Refresh();
  // Adds the typed entry; false (with the user told) when it is incomplete.
  bool AddEntry();

  CButton m_OK;
  CDate8 m_DateCtrl;
  CString m_Last, m_First, m_Date, m_Count;
  int m_SortBy = 1;  // 0 by name, 1 by Eagle date
  bool m_Changed = false;
};

// The Advancement menu's "Eagle Honor Roll...".
void OpenEagleHonorRoll();
