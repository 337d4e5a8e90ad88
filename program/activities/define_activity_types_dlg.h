// "Define Activity Types": the unit's 24 activity types with their amount
// labels, colours, minimum attendance percent and rank credit. Members' totals
// are kept by type position, so OK also decides what becomes of the totals and
// activities of a renamed or removed type.
#pragma once
#include "library/foundation/edit_box.h"
#include "platform/afxwin.h"
#include "program/records/user_list.h"

class CDefineActivityTypesDlg : public CDialog {
 public:
  enum { IDD = 147 };
  explicit CDefineActivityTypesDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnPaint();
  afx_msg void OnNameChanged(UINT id);
  afx_msg void OnEdited(UINT id);
  afx_msg void OnColorBox(UINT id);
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void LoadRows();
  void UpdateRows();
  bool ValidateRows();
  void ApplyRenames(bool& activitiesChanged);
  void ApplyRemovals();
  bool Named(int row) const;

  CString m_name[ACTIVITY_TYPES];
  CString m_unit[ACTIVITY_TYPES];
  int m_credit[ACTIVITY_TYPES] = {};
  int m_percent[ACTIVITY_TYPES] = {};
  COLORREF m_color[ACTIVITY_TYPES] = {};
  CEditBox m_percentBox[ACTIVITY_TYPES];
  bool m_changed = false;
  bool m_filling = true;  // our own writes to the fields are no edits
};

// The menu command's road to the dialog, without a parent.
void DefineActivityTypes();
