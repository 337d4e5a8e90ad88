// The Eagle palms (rank slots 8-30), one shown at a time: a grid of buttons
// chooses the palm, the rest edits it as the Eagle dialog edits Eagle. Badge
// changes go into the global Advancement record at once; the shown palm's
// dates and R/P marks when it is stored (before another palm is shown,
// before every badge change and on OK). Only OK writes the file; leaving
// without saving reads it back. DoModal ends with 0, 10 (Eagle) or 11
// (Completed MBs).
#pragma once
#include <vector>

#include "library/foundation/date8.h"
#include "library/foundation/static_reqt_details.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"

class CPalmsDlg : public CDialog {
 public:
  enum { IDD = 157 };
  static constexpr int kEagle = 10, kCompletedBadges = 11;
  static constexpr int kPalms = 23, kDates = 5, kPositions = 5;

  explicit CPalmsDlg(CWnd* parent = nullptr);
  // The palm (1-23) a grid button chooses; 0 for any other control.
  static int PalmOfButton(int id);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  static int Scout();
  int Slot() const;
  int Entry(int k) const;  // the shown palm's requirement entry k
  int Position(int row) const;  // the badge position a row of the list shows
  bool OnControl(int id, int code);
  // False when the shown palm was edited and cannot be stored.
  bool SelectPalm(int palm);
  void LoadPalm();
  void ShowValues();
  // The dates must be valid and allowed; a refused Board of Review is emptied.
  bool ValidatePalm();
  // The shown palm's dates and R/P marks into the record, the scout's rank
  // recomputed and the badges placed again.
  void StorePalm();
  // A badge change stores the palm without the checks of leaving it; a new
  // Board of Review that went in so is still checked before the palm is left.
  // True when that Board of Review is new.
  bool StoreBeforeBadgeChange();
  void AfterBadgeChange(bool unchecked);
  void OnAdd();
  void OnRemove();
  void OnChangeBadgeDate();
  void LeaveWithResult(int result);

  int m_Palm = 0;
  CDate8 m_DateCtrl[kDates];
  CString m_Date[kDates];
  int m_Reported = 0, m_Presented = 0;
  int m_LineReported[kPositions] = {}, m_LinePresented[kPositions] = {};
  std::vector<int> m_RowPosition;  // position within the palm, 0-4
  CStaticReqtDetails m_Label[kDates];
  CStaticReqtDetails m_BadgesHeading;
  CListBox m_Earned;
  CListBox m_Badges;
  CFont m_Normal, m_Bold;
  CToolTipCtrl m_ToolTip;
  bool m_Changed = false;
  bool m_PalmDirty = false;
  bool m_Filling = false;
  int m_Result = 0;
};
