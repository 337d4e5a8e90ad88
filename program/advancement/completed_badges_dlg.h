// Every merit badge the scout has earned, under the rank or palm the rules
// engine placed it in. Add, Remove and a new date re-place the badges in the
// global Advancement record at once; only OK writes it, and leaving without
// saving reads it back. DoModal ends with 0, 10 (Previous) or 11 (Partial MBs).
#pragma once
#include "library/foundation/date8.h"
#include "platform/afxwin.h"

class CCompletedBadgesDlg : public CDialog {
 public:
  enum { IDD = 149 };
  static constexpr int kPrevious = 10, kPartialBadges = 11;

  // previous: the caption of the button back to the award before this one.
  CCompletedBadgesDlg(const CString& previous, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnChangeBadgeDate();
  afx_msg void OnPrevious();
  afx_msg void OnPartialBadges();
  afx_msg void OnHelpTopic();
  DECLARE_MESSAGE_MAP()

 private:
  static int Scout();
  bool WriteBadges();
  // The ranks from Star to the last palm, each followed by its badges.
  void FillRanks();
  void ShowRank(const char* format, int slot);
  // The selected badge line's item data, 0 after telling the user.
  int SelectedBadgeLine();
  bool RefusedInManualMode();
  void LeaveWithResult(int result);

  CString m_PreviousCaption;
  CDate8 m_DateCtrl;
  CString m_Date;
  CListBox m_Ranks;
  CListBox m_Badges;
  bool m_Changed = false;
  int m_Result = 0;
};
