// "Delete Activities": many activities removed at once by date range, types
// and levels, to make room under the table's limit. What each one credited
// its members is added to their prior totals first, so no total shrinks.
#pragma once
#include <vector>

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
  CListBox& Types();
  CListBox& Levels();

  CDate8 m_StartBox, m_EndBox;
  CString m_Start, m_End;
};

// Adds what the activity at the position credited each attending member to
// the members' prior totals of its type, clears its attendance and
// description and takes it out of the table. False, leaving it, when its
// type has no totals category or a write fails. The caller notes the place
// freed for the handheld first, and writes the table.
bool FoldActivityIntoPriorTotals(int position);

// What goes: dates (yyyymmdd, either empty for no bound), the types (exact)
// and the chosen levels (without regard to case). An activity whose level is
// empty or none of the chosen stays.
struct ACTIVITY_DELETION {
  CString start, end;
  std::vector<CString> types, levels;
};
// Folds every qualifying activity into the prior totals and removes it, writes
// the table and recomputes the members' totals, all in one save. The number
// deleted; -1, with every file and record as it was, when a write failed.
int DeleteQualifyingActivities(const ACTIVITY_DELETION& what);

// The menu command's road to the dialog, without a parent.
void DeleteActivities();
