// The rank dialogs from Scout to Life: one design driven by a row of
// RANK_DIALOG. Each records the requirement dates of one rank slot for the
// scout at the scout index's current position, with the rank's reported and
// presented flags. DoModal ends with 0, or with 10 / 11 when the previous- or
// next-rank button closed it (Individual Advancement opens that neighbour).
#pragma once
#include "library/foundation/date8.h"
#include "library/foundation/static_reqt_details.h"
#include "platform/afxwin.h"
#include "platform/commctl.h"

struct RANK_DIALOG {
  UINT templateId;
  int slot;            // rank slot 1-6
  const char* caption;  // with the scout's name
  const char* helpTopic;
  bool activityTotals;  // the rank's updates reach ActivityTotals
  // Requirements (1 up) whose date may also read "N/A"; 0 ends the list.
  int notApplicable[12];
};

class CRankDlg : public CDialog {
 public:
  static constexpr int kMostRequirements = 25;
  static constexpr int kPrevious = 10, kNext = 11;

  CRankDlg(const RANK_DIALOG& rank, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnDateChange(UINT id);
  afx_msg void OnReported();
  afx_msg void OnPresented();
  afx_msg void OnPreviousRank();
  afx_msg void OnNextRank();
  afx_msg void OnHelpTopic();
  DECLARE_MESSAGE_MAP()

  // The rank's own check before anything is stored; false keeps the dialog open.
  virtual bool RankCheck() { return true; }
  // The rank's own update after the placement, before the writes.
  virtual void RankUpdate() {}
  // The letters a requirement's date accepts besides a date.
  virtual CString AllowedLetters(int k) const;

  // The scout's record number.
  static int Scout();
  int First() const;       // the rank's first requirement entry
  int Last() const { return m_Count - 1; }  // the completion date's index
  CString Stored(int k) const;  // requirement k's entry in the record
  // The full text of requirement k (0 up), and the rank's merit badge text.
  CString RequirementText(int k) const;
  CString BadgeRequirementText() const;
  void AddRPTip(int id);
  // The texts and R/P into the controls without counting as an edit.
  void ShowValues();
  // Reads the controls; false after telling the user of the first invalid date.
  bool ReadValidDates();
  // The rank's reported and presented flags from R and P.
  void StoreRankFlags();
  // Marks the scout's reports, sets the rank date of the slot, recomputes his
  // rank and stores it in the scout index.
  void StoreRank();
  // Empties the service hours counted toward the next rank.
  static void RestartService();
  void WriteRecords();
  // Sets changed and keeps P only with R (and R with P).
  void PairChecks(UINT reported, UINT presented, bool presentedClicked);
  // Ends, or after a Yes to "Save changes?" runs OK.
  void LeaveWithResult(int result);

  const RANK_DIALOG& m_Rank;
  int m_Count = 0;
  CDate8 m_DateCtrl[kMostRequirements];
  CStaticReqtDetails m_Label[kMostRequirements];
  CString m_Date[kMostRequirements];
  int m_Reported = 0;
  int m_Presented = 0;
  bool m_Changed = false;
  bool m_Filling = false;
  int m_Result = 0;
  int m_HighestAtOpening = 0;
  int m_NextAtOpening = 0;
  CToolTipCtrl m_ToolTip;
};
