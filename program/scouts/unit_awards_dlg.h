// "Unit/Patrol Awards": the awards earned by the unit as a whole or by one
// patrol, each with its date. The list is the working copy; the unit record
// changes only at OK.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

constexpr int UNIT_AWARDS_OF_UNIT = -1;

class CUnitPatrolAwardsDlg : public CDialog {
 public:
  enum { IDD = 350 };
  // patrol: UNIT_AWARDS_OF_UNIT or a patrol 0-23.
  CUnitPatrolAwardsDlg(int patrol, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnChangeDate();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillList();
  void UpdateButtons();
  void AddRow(const CString& name, const CString& date, bool select);
  CListBox& List();

  int m_patrol;
  CString m_award;
  CString m_date;
  CDate8 m_dateCtrl;
  bool m_changed = false;
};

// The menu commands' roads to the dialog: the command guard, then the unit's
// awards, or the patrol chosen from the named patrols.
void UnitAwards();
void PatrolAwards();
