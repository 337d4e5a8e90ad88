// "Activity Management": the unit's activities listed by level and type, the
// door to adding, editing, deleting and scheduling them. Closing it recomputes
// every member's activity totals.
#pragma once
#include "platform/afxwin.h"

class CActivityManagementDlg : public CDialog {
 public:
  enum { IDD = 144 };
  // date (yyyymmdd or empty) selects the first activity on or before it and
  // presets Add New; type (or empty) narrows that first selection.
  CActivityManagementDlg(CString date, CString type, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override { OnEditReview(); }
  void OnCancel() override;

  afx_msg void OnFilterChanged();
  afx_msg void OnDisplayRemarks();
  afx_msg void OnAddNew();
  afx_msg void OnEditReview();
  afx_msg void OnDelete();
  afx_msg void OnGenerateSchedule();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillTypeFilter();
  void FillList();
  void UpdateButtons();
  // False, after telling the user, when no line is selected; else Activity's
  // current position becomes the selected line's.
  bool TakeSelection();
  CString FilterText(CComboBox& box) const;
  CComboBox& LevelBox();
  CComboBox& TypeBox();
  CListBox& List();

  CString m_Date, m_Type, m_TargetDate;
  BOOL m_DisplayRemarks = FALSE;
};

// Runs the dialog without a parent: the menu passes empty texts, a calendar
// day its date and, when the day holds one activity, that activity's type.
void ActivityManagement(CString date = "", CString type = "");
