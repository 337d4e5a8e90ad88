// "Swimming Levels": the swimming classification of many scouts or adults at
// once. Every Assign writes the chosen members' records and the index at
// once, so Close has nothing to save.
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

enum SwimmingLevel { SWIM_NON_SWIMMER = 0, SWIM_BEGINNER = 1, SWIM_SWIMMER = 2 };

// The scout and adult dialogs differ only in their members; both are this
// class with their own template.
class CSwimmingLevelsDlg : public CDialog {
 protected:
  CSwimmingLevelsDlg(UINT idd, bool adults, CWnd* parent);

  BOOL OnInitDialog() override;
  afx_msg void OnAssign();
  afx_msg void FillMemberList();
  afx_msg void OnHelp();
  DECLARE_MESSAGE_MAP()

 private:
  void FillFilters();
  CListBox& Members();
  CComboBox& Filter();
  CListBox& Levels();
  bool Passes(int slot, int code) const;
  bool ReadMember(int slot);
  int MemberLevel() const;
  CString MemberDate() const;

  bool m_adults;
  CDate8 m_date;
};

class CScoutSwimmingLevelsDlg : public CSwimmingLevelsDlg {
 public:
  enum { IDD = 343 };
  explicit CScoutSwimmingLevelsDlg(CWnd* parent) : CSwimmingLevelsDlg(IDD, false, parent) {}
};

class CAdultSwimmingLevelsDlg : public CSwimmingLevelsDlg {
 public:
  enum { IDD = 3427 };
  explicit CAdultSwimmingLevelsDlg(CWnd* parent) : CSwimmingLevelsDlg(IDD, true, parent) {}
};

// The menu commands' roads to the dialogs: the command guard, then the dialog.
void ScoutSwimmingLevels();
void AdultSwimmingLevels();
