// The leadership positions of one scout or adult: the positions held now and
// the leadership history. Changing a current position and entering the new
// position's start date moves the old position into the history, ended on
// that date. The dialog works on the current member of the scout or adult
// index and edits the global ScoutData or AdultData record.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

enum LeadershipMode { LEADERSHIP_ADULT = 0, LEADERSHIP_SCOUT = 1 };

class CLeadershipDlg : public CDialog {
 public:
  enum { IDD = 223 };
  static constexpr int kSlots = 4;
  // mode: LEADERSHIP_SCOUT or LEADERSHIP_ADULT; selection: the member-list
  // selection code the dialog was opened from (-1 all members).
  CLeadershipDlg(int mode, int selection, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnNext();
  afx_msg void OnPrevious();
  afx_msg void OnCancelButton();
  afx_msg void OnOKButton();
  afx_msg void OnDefinePositions();
  afx_msg void OnHelp();
  afx_msg void OnHistoryPositionChange();
  afx_msg void OnPositionChange(UINT id);
  afx_msg void OnPositionDateChange(UINT id);
  afx_msg void OnPositionDateKillFocus(UINT id);
  afx_msg void OnHistoryCredit();
  afx_msg void OnCredit1();
  afx_msg void OnCredit2();
  DECLARE_MESSAGE_MAP()

 private:
  bool Scout() const { return m_mode == LEADERSHIP_SCOUT; }
  bool SlotUsed(int k) const { return !Scout() || k == 0 || k == 2; }
  int Area() const;
  CComboBox& Combo(int k);
  CComboBox& HistoryCombo();
  CListBox& HistoryList();
  static int Position(CComboBox& box);
  int CreditOf(int position) const;

  void LoadMember();
  void FillPositionLists();
  void AddPatrolAdvisorItems();
  void FillHistoryList();
  bool AddToHistory();
  bool ValidatePositionDates();
  void SavePositions();
  void UpdateRemoveButton();
  bool Leave();
  bool Save();
  void Step(bool forward);
  void OnCredit(int k);

  int m_mode;
  int m_selection;
  CDate8 m_dateCtrl[kSlots];
  CString m_date[kSlots];
  int m_loadedPosition[kSlots] = {};
  CString m_loadedDate[kSlots];
  int m_patrol[kSlots] = {};
  int m_credit[kSlots] = {};  // slots 1 and 3 of a scout
  CDate8 m_fromCtrl, m_toCtrl;
  CString m_from, m_to;
  int m_historyCredit = 0;
  bool m_modified = false;
  bool m_navigating = false;
};
