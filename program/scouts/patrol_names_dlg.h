// "Patrol Names": the names of the unit's 24 patrols. A scout's patrol is
// kept by number, so renaming or moving a name never moves its scouts.
#pragma once
#include "platform/afxwin.h"
#include "program/records/unit_info.h"

class CPatrolNamesDlg : public CDialog {
 public:
  enum { IDD = 236 };
  explicit CPatrolNamesDlg(CWnd* parent);

  // Every indexed scout whose patrol has no name any more belongs to none.
  static void UnassignOrphans();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnNameChange(UINT id);
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadNames();
  void StoreNames();

  CString m_name[UNIT_PATROLS];
  bool m_changed = false;
};

// The menu command's road to the dialog: the command guard, then the dialog.
void PatrolNames();

// The unit record is shared by every computer of the unit: only the
// administrator changes its patrols.
bool MayChangePatrols(bool ask);
