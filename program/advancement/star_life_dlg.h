// Star and Life: the rank dialog with the rank's merit badge positions. These
// dialogs place badges in the global Advancement record while they are open
// (so the lists always show the placement); only OK writes the file and
// Cancel after a change reads it back.
#pragma once
#include <vector>

#include "program/advancement/rank_dlg.h"

struct BADGE_RANK_DIALOG {
  RANK_DIALOG rank;
  int participationMonths;  // after the previous rank
  const char* earlierRulesRefused;
};

class CStarLifeDlg : public CRankDlg {
 public:
  static constexpr int kMostPositions = 6;

  CStarLifeDlg(const BADGE_RANK_DIALOG& rank, CWnd* parent);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnOK() override;
  CString AllowedLetters(int k) const override;
  afx_msg void OnDateKillFocus(UINT id);
  afx_msg void OnBadgeReported(UINT id);
  afx_msg void OnBadgePresented(UINT id);
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnChangeBadgeDate();
  afx_msg void OnCategories();
  DECLARE_MESSAGE_MAP()

  // The rank's own step after the service restart (Life: the Bugler split).
  virtual void RankCompleted() {}

  int FirstPosition() const;
  // Flags and both lists from the record (with texts, the six dates too),
  // then the controls.
  void Load(bool texts);
  void EnableBadgeButtons();
  void ShowProgress();
  // The R/P flags of the rank and of each row's badge into the record.
  void StoreFlags();
  // The Board of Review with earlier rules, at most two passes over work.
  bool BoardOfReviewAccepted(char work[][9]);

  const BADGE_RANK_DIALOG& m_BadgeRank;
  int m_Positions = 0;
  int m_BadgeReported[kMostPositions] = {};
  int m_BadgePresented[kMostPositions] = {};
  // The badge position each row of the earned list shows: with manual
  // placement a rank's filled positions need not run from its first.
  std::vector<int> m_RowPosition;
  CStaticReqtDetails m_Progress[3];
  CStaticReqtDetails m_EarnedHeading;
  CListBox m_Earned;
  CListBox m_Badges;
};
