// "Define List": one of the unit's user-definable lists of the user-lists
// record (adult and scout special awards, scout training courses, activity
// levels, contact skills and interests), written at OK.
#pragma once
#include "platform/afxwin.h"

enum DefineListKind {
  LIST_ADULT_AWARDS = 0,
  LIST_SCOUT_AWARDS = 1,
  LIST_SCOUT_TRAINING = 2,
  LIST_ACTIVITY_LEVELS = 3,
  LIST_POC_SKILLS = 4,
};

class CDefineListDlg : public CDialog {
 public:
  enum { IDD = 180 };
  CDefineListDlg(int kind, CWnd* parent);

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
  void UpdateButtons();
  CListBox& List();

  int m_kind;
  int m_capacity = 0;
  bool m_changed = false;
  CString m_newItem;
  CString m_capacityText;
};

// The menu commands' road to the dialog: the command guard (not in an
// archive, any user, not with damaged data), then the dialog without a parent.
void DefineList(int kind);
