// "Delete Activities": many activities removed at once by date range, types
// and levels, to make room under the table's limit. What each one credited
// its members is added to their prior totals first, so no total shrinks.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CDeleteActivitiesDlg : public CDialog {
 public:
  enum { IDD = 143 };
  explicit CDeleteActivitiesDlg(CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnInstructions();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillLists();
  bool ValidateForm();
  bool Confirmed();
  // Whether the activity's level is one of the selected levels.
  bool LevelSelected(int slot);
  CListBox& Types();
  CListBox& Levels();

  CDate8 m_StartBox, m_EndBox;
  CString m_Start, m_End;
};

// Adds what the activity at the position credited each attending member to
// the members' prior totals of its type, clears its attendance and
// description and takes it out of the table. False, leaving it, when its
// type has no totals category or a write fails. The caller writes the table.
bool FoldActivityIntoPriorTotals(int position);

// The menu command's road to the dialog, without a parent.
void DeleteActivities();
