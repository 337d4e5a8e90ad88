// "Define Leadership": one of the two lists of leadership positions, the
// scouts' or the adults'. Built-in positions stay; the unit's own can be
// added and removed. Changes go into the user lists at once and reach the
// file at OK.
#pragma once
#include "platform/afxwin.h"

enum LeadershipListKind { POSITIONS_SCOUT = 0, POSITIONS_ADULT = 1 };

class CDefineLeadershipDlg : public CDialog {
 public:
  enum { IDD = 224 };
  CDefineLeadershipDlg(int kind, CWnd* parent);

  // Read by the opener after DoModal: the list was changed.
  bool m_changed = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillList();
  CListBox& List();
  bool ScoutList() const { return m_kind == POSITIONS_SCOUT; }
  int Area() const;

  int m_kind;
  CString m_position;
  int m_credit = 0;
};

// The menu commands' road to the dialog: the command guard, then the dialog.
void DefineLeadership(int kind);
