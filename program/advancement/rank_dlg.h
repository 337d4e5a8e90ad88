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

constexpr int RANK_MOST_REQUIREMENTS = 25;

// The control ids of a rank dialog's template: requirement k has date edit
// date[k] and label strip label[k].
struct RANK_CONTROLS {
  int date[RANK_MOST_REQUIREMENTS];
  int label[RANK_MOST_REQUIREMENTS];
  int reported, presented, rpHeading;
  int previous, next;
};

// The numbering of the templates drawn for this design.
constexpr RANK_CONTROLS NumberedRankControls() {
  RANK_CONTROLS c{};
  for (int k = 0; k < RANK_MOST_REQUIREMENTS; ++k) {
    c.date[k] = 1001 + k;
    c.label[k] = 1101 + k;
  }
  c.reported = 1201;
  c.presented = 1202;
  c.rpHeading = 1203;
  c.previous = 1204;
  c.next = 1205;
  return c;
}
inline constexpr RANK_CONTROLS kNumberedRankControls = NumberedRankControls();

struct RANK_DIALOG {
  UINT templateId;
  int slot;            // rank slot 1-6
  const char* caption;  // with the scout's name
  const char* helpTopic;
  bool activityTotals;  // the rank's updates reach ActivityTotals
  // Requirements (1 up) whose date may also read "N/A"; 0 ends the list.
  int notApplicable[12];
  const RANK_CONTROLS* controls = &kNumberedRankControls;
};

class CRankDlg : public CDialog {
 public:
  static constexpr int kMostRequirements = RANK_MOST_REQUIREMENTS;
  static constexpr int kPrevious = 10, kNext = 11;

  CRankDlg(const RANK_DIALOG& rank, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnHelpTopic();
  DECLARE_MESSAGE_MAP()

  // A notification of one of the row's controls; false when none is.
  virtual bool OnRowControl(int id, int code);
  // Requirement k whose date edit is id, -1 when none.
  int DateIndex(int id) const;
  const RANK_CONTROLS& Ids() const { return *m_Rank.controls; }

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
  bool WriteRecords();
  // Sets changed and keeps P only with R (and R with P).
  void PairChecks(int reported, int presented, bool presentedClicked);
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
