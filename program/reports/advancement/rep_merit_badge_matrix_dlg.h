// "Merit Badge Matrix": the chosen scouts against up to 65 chosen merit
// badges, "X" for a badge earned, "*" for one in progress, with the count of
// scouts still needing each badge; alphabetically or by patrol.
#pragma once
#include <cstdint>
#include <vector>

#include "program/reports/advancement/badge_choices.h"
#include "program/reports/advancement/report_matrix.h"
#include "program/reports/report_dialog.h"

constexpr int MATRIX_MAX_BADGES = 65;

struct MERIT_BADGE_MATRIX_CHOICES {
  std::vector<int> badges;  // the columns in order
  bool eagleSet = false;    // the Eagle set: its column groups are ruled apart
  int sortMode = 0;         // 0 alphabetically, 1 by patrol
  int patrol = -1;          // by patrol: the patrol, -1 all
  int separatePages = 0;
  int includeRank = 0;
  int shortHeads = 1;
  MATRIX_HEADS heads = HEADS_VERTICAL;
  int portraitOnly = 0;
};

// Lays the report out; false when it did not start or, by patrol, no scout
// qualified (the user was told).
bool BuildMeritBadgeMatrix(const MERIT_BADGE_MATRIX_CHOICES& choices);

class CRepMeritBadgeMatrix : public CReportDialog {
 public:
  enum { IDD = 267 };
  explicit CRepMeritBadgeMatrix(CWnd* parent);

  bool BuildReport() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSelectEagleBadges();
  afx_msg void OnBadgeSelectionChanged();
  afx_msg void OnSortClicked(UINT id);
  void OnSortMode();
  DECLARE_MESSAGE_MAP()

 private:
  // The columns as chosen; false after telling the user what to change.
  bool ChooseColumns(std::vector<int>& badges);
  CListBox& BadgeList();

  int m_sortMode = 0;
  int m_separatePages = 0;
  int m_includeRank = 0;
  int m_shortHeads = 0;
  int m_heads = HEADS_VERTICAL;
  int m_portraitOnly = 0;
  bool m_eagleSet = false;
  int m_badgeFlags[BADGE_ABBREVIATIONS] = {};
};
